/*
 * Builds the cutting board, its knife and the fruits. `cuttingBoard` comes first; each
 * `addCuttable` then appends one fruit, in the order of the calls. A fruit's cuts are animation
 * states made in advance: "Default" shows it whole, and "cut1", "cut2" and so on each take off one
 * slab. The strokes in `lines` stand in the same order as the cuts.
 */
#include "common/cutting/board_layout.h"

#include "baked/art/common/cutting.h"
#include "baked/art/ui/effects.h"
#include "framework/widgets/widgets.h"

namespace kitchen {
namespace {

namespace cutting = art::common::cutting;

/// From the board to where fruits wait and where they go.
constexpr float offStage = 900;

/// One fruit's nodes, and the states that take it apart. What is left of it is its picture, filled from the left up
/// to the last cut and capped with a cut face.
class FruitBuilder final {
public:
    FruitBuilder(Node& root, const CuttableDef& def)
        : def_(def),
          root_(root),
          body_(root.addChild({.name = "Body", .art = def.whole})),
          face_(root.addChild({.name = "Face", .art = def.slice, .size = Vec2{}})) {}

    // At least one cut is needed, since the maximum and minimum of an empty list are undefined.
    CuttingBoard::Cuttable build() {
        Clip whole{{keys::fill(body_, {{0, 1}}), keys::size(face_, {{0, Vec2{}}})}};
        std::vector<Clip> cuts;
        for (size_t i = 0; i < def_.cuts.size(); ++i) cuts.push_back(addCut(i, whole));

        // `addCut` has added tracks to `whole` for each cut, so the state can only be registered
        // now.
        CuttingBoard::Cuttable made{root_.add<Animator>().state("Default", whole)};
        // All strokes are as long as the longest cut.
        const float top = std::ranges::max(def_.cuts, {}, &Cut::top).top + 16;
        // Cuts with tops 120 and 150 and bottoms -100 and -140 all get strokes from 166 to -164.
        const float bottom = std::ranges::min(def_.cuts, {}, &Cut::bottom).bottom - 24;
        for (size_t i = 0; i < cuts.size(); ++i) {
            const std::string number = std::to_string(i + 1);
            made.animFruit->state("cut" + number, cuts[i]);
            made.lines.push_back({marker(root_, {def_.cuts[i].x, top}, "KnifeStartPos" + number),
                                  marker(root_, {def_.cuts[i].x, bottom}, "KnifeEndPos" + number)});
        }
        return made;
    }

private:
    using Cut = CuttableDef::Cut;

    static Vec2 middle(Cut cut) { return {cut.x, (cut.top + cut.bottom) / 2}; }
    Vec2 sliceSize(float height) const { return def_.slice.bounds.size() * height / def_.slice.bounds.height; }
    Vec2 faceSize(Cut cut) const { return sliceSize(cut.top - cut.bottom) * Vec2{def_.faceShown, 1}; }

    /// The slab slides off, turns its face up and drops into the row of slices. `whole` learns to undo it.
    Clip addCut(size_t index, Clip& whole) {
        const Rect bounds = def_.whole.bounds;
        const Cut cut = def_.cuts[index];
        // Cuts have to run from right to left, since the slab reaches from this cut to the one
        // before, or to the fruit's right edge for the first. With the edge at 200 and cuts at 120
        // and 40, both slabs are 80 wide.
        const Cut outer = index > 0 ? def_.cuts[index - 1] : Cut{bounds.high().x, cut.top, cut.bottom};
        // The slices come to rest 180 apart round the centre: for three cuts at x 180, 0 and -180.
        const Vec2 from = middle(cut), rest{float(def_.cuts.size() - 1) * 90 - float(index) * 180, -326};

        Node& dashes = root_.addChild(
            {.name = "Line", .art = cutting::dashes, .at = from, .size = Vec2{16, cut.top - cut.bottom + 20}});
        Node& slice = root_.addChild({.name = "Slice", .active = false});
        // The window's left edge stands at the cut. It is twice as high as the fruit, so it still
        // holds the full height when the cut's middle is not the picture's.
        Node& skin = slice.addChild({.name = "Skin",
                                     .size = Vec2{outer.x - cut.x, 2 * bounds.height},
                                     .pivot = Vec2{0, 0.5f},
                                     .clip = Clipping::Rectangle});
        // Undoes the slice's offset, so the slab first shows just where it was on the fruit.
        skin.addChild({.art = def_.whole, .at = -from});
        Node& flesh = slice.addChild({.name = "Flesh", .art = def_.slice, .size = Vec2{}});
        auto& drops = marker(root_, {cut.x, cut.bottom + 60}, "Drops")
                          .add<Particles>(ParticlesDef{.art = {art::ui::effects::dot},
                                                       .colors = {def_.juice},
                                                       .burst = 14,
                                                       .area = {10, 120},
                                                       .life = {0.4f, 0.7f},
                                                       .speed = {300, 700},
                                                       .direction = {20, 160},
                                                       .gravity = 1800,
                                                       .scale = {0.6f, 1.3f}});
        // Without these, a fruit back in "Default" would still show its slices and lack its
        // dashes.
        whole.tracks.insert(whole.tracks.end(), {keys::active(dashes, {{0, true}}), keys::active(slice, {{0, false}})});

        // Up to `slid` the slab moves right; up to `turned` its skin narrows to nothing while the
        // flesh widens to a full slice; up to `landed` it drops into the row.
        constexpr float slid = 0.2f, turned = 0.45f, landed = 0.8f;
        // The first slab has no cut on its outer side, so its flesh starts with no width.
        const Vec2 onSlab = faceSize(outer) * Vec2{index > 0 ? 1 : 0, 1};
        // With a fruit from -200 to 200, a cut at 40 leaves (40 + 200) / 400 = 0.6 of the body.
        return {{keys::fill(body_, {{0, (cut.x - bounds.x) / bounds.width}}), keys::position(face_, {{0, from}}),
                 keys::size(face_, {{0, faceSize(cut)}}), keys::active(dashes, {{0, false}}),
                 keys::active(slice, {{0, true}}), keys::active(skin, {{0, true}, {turned, false}}),
                 keys::position(slice, {{0, from},
                                        {slid, from + Vec2{80, 0}, Ease::Out},
                                        {turned, from + Vec2{130, -20}},
                                        {landed, rest, Ease::Back}}),
                 keys::stretch(skin, {{slid, {1, 1}}, {turned, {0, 0.7f}}}),
                 keys::position(flesh, {{slid, middle(outer) - from}, {turned, {0, 0}}}),
                 keys::size(flesh, {{slid, onSlab}, {turned, sliceSize(std::min(cut.top - cut.bottom, 236.0f))}}),
                 keys::rotation(flesh, {{turned, 0}, {landed, index % 2 ? 9.0f : -11.0f}})},
                {{0, call(drops, &Particles::play)}}};
    }

    const CuttableDef& def_;
    Node &root_, &body_, &face_;
};

} // namespace

CuttingBoard& cuttingBoard(const SceneFrame& frame, Vec2 place) {
    Node& root = frame.play.addChild({.name = "CuttingBoard", .at = place});
    auto& board = root.add<CuttingBoard>();
    board.fruitCutPosition = marker(root, {}, "FruitCutPosition");
    board.fruitHidePosition = marker(root, {offStage, 0}, "FruitHidePosition");

    // The knife is not a child of the board, so the board's place has to be added here.
    Node& knife = frame.activeItems.addChild({.name = "Knife", .at = place + Vec2{230, -200}});
    knife.addChild({.name = "Blade", .art = cutting::knife, .rotation = 5, .touchable = true}).image().touchMargin =
        110;
    board.knife = knife.add<Knife>();
    board.knife->board = board;
    frame.addHint(marker(knife, {-20, 260}, "HintStart"), marker(knife, {-20, -260}, "HintEnd"));
    return board;
}

void addCuttable(CuttingBoard& board, const CuttableDef& def) {
    // Waits inactive at x -900, left of the board, while "FruitHidePosition" is at 900 on the
    // right.
    Node& fruit = board.node().addChild({.name = "Fruit", .at = {-offStage, 0}, .active = false});
    board.Fruits.push_back(FruitBuilder(fruit, def).build());
}

} // namespace kitchen
