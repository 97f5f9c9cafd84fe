#include "painting/pixels/flood.h"

#include <array>

namespace kitchen::Frostwick::Brushcraft::Tools {
namespace {

/// Any rule's joining test as four look-ups. Each channel's value gives some flags, and a pixel joins when `fits`
/// is the only one that all four share.
class JoinTest final {
public:
    JoinTest(FillRule::Joins joins, Rgba seed, const Canvas& canvas) {
        const Rgba paint = canvas.paintColor;
        for (int value = 0; value < 256; ++value) {
            const auto flags = [&](uint8_t ofSeed, uint8_t ofPaint) {
                return flagsOf(joins, uint8_t(value), ofSeed, ofPaint, canvas);
            };
            r_[value] = flags(seed.r, paint.r);
            g_[value] = flags(seed.g, paint.g);
            b_[value] = flags(seed.b, paint.b);
            a_[value] = joins == FillRule::Joins::NotWall ? fits | dark | painted : flags(seed.a, paint.a);
        }
    }

    bool operator()(const Rgba& color) const { return (r_[color.r] & g_[color.g] & b_[color.b] & a_[color.a]) == fits; }

private:
    static constexpr uint8_t fits = 1, dark = 2, painted = 4;

    static uint8_t flagsOf(FillRule::Joins joins, uint8_t value, uint8_t seed, uint8_t paint, const Canvas& canvas) {
        using enum FillRule::Joins;
        const auto near = [&](uint8_t other) { return canvas.CompareThreshold(value, other); };
        switch (joins) {
        case Equal: return value == seed ? fits : 0;
        case Near: return near(seed) ? fits : 0;
        case EqualOrPaint: return value == seed || value == paint ? fits : 0;
        case NearOrPaint: return near(seed) || near(paint) ? fits : 0;
        case NotWall: break;
        }
        return fits | (value < canvas.paintThreshold ? dark : 0) | (value == paint ? painted : 0);
    }

    std::array<uint8_t, 256> r_, g_, b_, a_;
};

/// Takes a region in runs: each is as long as it can be, so no two of a row touch, and whether a run was taken
/// already shows in any one of its pixels.
class Flood final {
public:
    Flood(const FillRule& rule, const Pixels& source, Rgba seed, Canvas& canvas)
        : canvas_(canvas),
          source_(source),
          joins_(rule.joins, seed, canvas),
          paints_(rule.writes != FillRule::Writes::Lock),
          locks_(rule.writes != FillRule::Writes::Paint) {
        if (locks_) canvas.lockEverything();
    }

    void spreadFrom(int x, int y) {
        if (!canvas_.contains(x, y) || !isOpen(x, y)) return;
        const Run first = take(x, y);
        lookBeside(first, y, 1);
        lookBeside(first, y, -1);
        while (!pending_.empty()) {
            const Search next = pending_.back();
            pending_.pop_back();
            search(next);
        }
    }

private:
    /// The columns from `begin` up to, but without, `end`.
    struct Run {
        int begin, end;
    };
    /// A stretch of row `y`, which was reached by a step of `dy` from pixels that are taken.
    struct Search {
        Run stretch;
        int y, dy;
    };

    bool isOpen(int x, int y) const {
        const size_t index = canvas_.indexOf(x, y);
        return !(locks_ && canvas_.isUnlocked(index)) && joins_(source_[index]);
    }

    Run take(int x, int y) {
        const Rgba* row = &source_[canvas_.indexOf(0, y)];
        Run run{x, x + 1};
        // Pixels of the very same colour need no test, and are passed over a block at a time.
        const Rgba same[]{row[x], row[x], row[x], row[x]};
        constexpr int block = std::size(same);
        const auto isSame = [&](int first) { return std::memcmp(row + first, same, sizeof same) == 0; };
        while (run.begin >= block && isSame(run.begin - block)) run.begin -= block;
        while (run.end + block <= canvas_.texWidth && isSame(run.end)) run.end += block;
        while (run.begin > 0 && joins_(row[run.begin - 1])) --run.begin;
        while (run.end < canvas_.texWidth && joins_(row[run.end])) ++run.end;

        const size_t first = canvas_.indexOf(run.begin, y), length = size_t(run.end - run.begin);
        if (paints_) fillRun({&canvas_.pixels[first], length}, canvas_.paintColor);
        if (locks_) fillRun({&canvas_.lockMaskPixels[first], length}, Canvas::unlocked);
        return run;
    }

    void lookBeside(Run run, int y, int dy) {
        if (run.begin < run.end && canvas_.contains(run.begin, y + dy)) pending_.push_back({run, y + dy, dy});
    }

    void search(Search where) {
        const auto [stretch, y, dy] = where;
        for (int x = stretch.begin; x < stretch.end; ++x) {
            if (!isOpen(x, y)) continue;
            const Run run = take(x, y);
            lookBeside(run, y, dy);
            // Backwards, only where the run overhangs the pixels that led to it.
            lookBeside({run.begin, stretch.begin}, y, -dy);
            lookBeside({stretch.end, run.end}, y, -dy);
            x = run.end;
        }
    }

    Canvas& canvas_;
    const Pixels& source_;
    const JoinTest joins_;
    const bool paints_, locks_;
    std::vector<Search> pending_;
};

bool mayStart(const FillRule& rule, Rgba seed, const Canvas& canvas) {
    using enum FillRule::Seed;
    using enum FillRule::Fresh;
    const bool seedSuits = rule.seed == NotBlack ? !seed.isOpaqueBlack() : (seed.a == 0) == (rule.seed == Clear);
    const bool mustDiffer =
        rule.fresh == Always || (rule.fresh == UnlessPattern && canvas.brushMode != BrushProperties::Pattern);
    return (seedSuits || canvas.canDrawOnBlack) && !(mustDiffer && seed == canvas.paintColor);
}

} // namespace

void flood(const FillRule& rule, int x, int y, Canvas& canvas) {
    canvas.trace(rule.logText);
    const bool readsMask = rule.source == FillRule::Source::FromMask;
    if (!canvas.contains(x, y) || (readsMask && !canvas.hasMask())) return;
    const Pixels& source = readsMask ? canvas.maskPixels : canvas.pixels;
    const Rgba seed = source[canvas.indexOf(x, y)];
    if (!mayStart(rule, seed, canvas)) return;

    // The seed's neighbours are tried whether or not the seed itself would join.
    Flood region(rule, source, seed, canvas);
    region.spreadFrom(x - 1, y);
    region.spreadFrom(x + 1, y);
    region.spreadFrom(x, y - 1);
    region.spreadFrom(x, y + 1);
}

} // namespace kitchen::Frostwick::Brushcraft::Tools
