// Times the fills and the disc on a 512 x 512 canvas, and prints them as ratios to plain work done in the same run.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>

#include "painting/pixels/flood_fill_tools.h"
#include "painting/pixels/vector_brushes_tools.h"
#include "tests/painting/plain_painting.h"

using namespace kitchen;
using namespace Frostwick::Brushcraft;

namespace {

constexpr int side = 512, middle = side / 2;
constexpr Rgba paper{255, 255, 255, 255};

/// Times `paint`. Its colour alternates between red and white, so that a fill always has the whole canvas to do.
template <class Paint>
void measure(const char* name, Paint paint) {
    benchmark::RegisterBenchmark(
        name,
        [paint](benchmark::State& state) {
            Canvas canvas{
                .texWidth = side, .texHeight = side, .pixels = Pixels(side * side, paper), .useAdditiveColors = false};
            Rgba other = paper;
            for (auto _ : state) {
                paint(canvas);
                std::swap(canvas.paintColor, other);
                benchmark::DoNotOptimize(canvas.pixels.data());
                benchmark::ClobberMemory();
            }
        })
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.1)
        ->Repetitions(5);
}

/// Keeps each benchmark's best time, which other work on the machine disturbs least.
class BestTimes final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            double& best = times_.try_emplace(run.run_name.function_name, INFINITY).first->second;
            best = std::min(best, run.GetAdjustedCPUTime());
        }
    }

    void printRatio(const std::string& name, const std::string& base, std::string_view aim) {
        if (!times_.contains(name) || !times_.contains(base)) return;
        fmt::print("{:<24} {:7.1f} us = {:5.1f} times the {} ({:.2f} us); aim: {}\n", name, times_[name],
                   times_[name] / times_[base], base, times_[base], aim);
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    measure("memset", [](Canvas& c) { std::memset(c.pixels.data(), c.paintColor.g, c.pixels.size() * sizeof(Rgba)); });
    measure("exact fill", [](Canvas& c) { Tools::FloodFillTools::FloodFill(middle, middle, c); });
    measure("threshold fill", [](Canvas& c) { Tools::FloodFillTools::FloodFillWithTreshold(middle, middle, c); });
    measure("speckled threshold fill", [](Canvas& c) {
        // A pixel of another shade beside the start of every run, so that no row is of one colour.
        for (int y = 0; y < side; ++y)
            for (int x : {1, middle - 2, middle + 2}) c.pixels[c.indexOf(x, y)].a = 254;
        Tools::FloodFillTools::FloodFillWithTreshold(middle, middle, c);
    });
    measure("disc", [](Canvas& c) { Tools::VectorBrushesTools::DrawCircle(middle, middle, c); });
    measure("pixel-by-pixel disc", [](Canvas& c) { test::plain::disc(c, middle, middle, c.brushSize, nullptr); });

    BestTimes best;
    benchmark::RunSpecifiedBenchmarks(&best);
    best.printRatio("exact fill", "memset", "at most 25");
    best.printRatio("threshold fill", "memset", "at most 40");
    best.printRatio("speckled threshold fill", "memset", "at most 40");
    best.printRatio("pixel-by-pixel disc", "disc", "at least 2");
}
