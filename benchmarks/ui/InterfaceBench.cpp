/*
 * Measures what a large interface costs when it is drawn, left alone, changed in one place and
 * rebuilt. Each benchmark builds its own Crowd in the program's shared world and destroys it
 * afterwards. The first two step whole frames and report counts, while the last two call the
 * layout directly and are compared by time.
 */
#include "engine/render/DrawStatistics.h"
#include "engine/ui/panels/InterfaceLayout.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/widgets/Label.h"
#include "support/Bench.h"
#include "support/interface/TestInterface.h"

using namespace vantor;

namespace {

constexpr int kSprites = 1000;

/// A thousand sprites of one atlas, at several depths, in one clipping panel.
struct Crowd {
    Crowd() {
        const auto panel = ui.AddClippingPanel({}, {300, 170});
        panel->Owner()->Add<ScrollView>();
        for (int i = 0; i < kSprites; ++i) {
            // The whole-number division gives 25 rows of 40, spaced 7 apart. Sprite 999 is in
            // column 39 and row 24, at 133, 83, so the crowd about fills the panel.
            const Vector2 place{i % 40 * 7.0f - 140, i / 40 * 7.0f - 85};
            sprites.push_back(ui.AddSprite(i % 2 ? "red" : "green", place, {6, 6}, panel));
            sprites.back()->SetDepth(i % 7);
        }
        // These frames do the first-time building before a benchmark starts to measure.
        world.Step(3);
    }
    // The world outlives the crowd, so its objects must go at once or the next benchmark would
    // step them too.
    ~Crowd() { DestroyNow(ui.root->Owner()); }

    // Declared before `ui`, which is initialised from it.
    TestWorld& world = bench::World([](TestWorld& world) {
        world.options.draws = true;
        world.options.width = 320;
        world.options.height = 180;
    });
    TestInterface ui{world};
    std::vector<Ref<Sprite>> sprites;
};

void SpriteFrames(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) crowd.world.Step();
    state.counters["drawCalls"] = DrawStatistics::Current().drawCalls;
}

void UnchangedFrames(benchmark::State& state) {
    Crowd crowd;
    for (int i = 0; i < 20; ++i) crowd.ui.Add<Label>({0, i * 8.0f - 80})->SetText("Level 12 等级");
    crowd.world.Step(3);

    // The statistic is a running total, so the benchmark reports its growth. Summed over the
    // iterations, a single frame that rebuilds still shows.
    const std::uint64_t written = InterfaceLayout::statistics.quadsWritten;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::Allocations();
        crowd.world.Step();
        allocations += bench::Allocations() - before;
    }
    state.counters["allocations"] = allocations;
    state.counters["quads"] = InterfaceLayout::statistics.quadsWritten - written;
}

// These two leave the drawing out, which costs the same for both and would drown the difference.

void MoveOne(benchmark::State& state) {
    Crowd crowd;
    float x = 0;
    for (auto _ : state) {
        // `x` alternates between 1 and 0, so each iteration sets a position that differs from the
        // one before.
        crowd.sprites[kSprites / 2]->GetTransform()->SetLocalPosition({x = 1 - x, 0, 0});
        InterfaceLayout::Run();
    }
}

void RebuildAll(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        // The layout call is the same as in MoveOne; what differs is that 1,000 sprites are marked
        // instead of one moved.
        for (const Ref<Sprite> sprite : crowd.sprites) sprite->MarkChanged();
        InterfaceLayout::Run();
    }
}

BENCHMARK(SpriteFrames)->Apply(bench::SteadyFrames);
BENCHMARK(UnchangedFrames)->Apply(bench::SteadyFrames);
BENCHMARK(MoveOne);
BENCHMARK(RebuildAll);

const bench::Target kTargets[] = {
    bench::Count("Draw calls for 1,000 sprites of one atlas", "SpriteFrames", "drawCalls", 1),
    bench::Count("Quads that an unchanged interface rebuilds", "UnchangedFrames", "quads", 0),
    bench::Count("Allocations of an unchanged interface", "UnchangedFrames", "allocations", 0),
    bench::Ratio("Moving one widget of 1,000 against rebuilding all", "MoveOne", "RebuildAll", 0.2),
};

}  // namespace
