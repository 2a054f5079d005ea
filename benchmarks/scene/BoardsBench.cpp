/*
 * Counts the allocations in a frame in which 1,000 moving objects each carry a board. The scene is
 * built once, on the first call of Get, and is kept for later runs of the benchmark. Each
 * iteration moves the walkers, updates their boards by direct calls and then steps the shared
 * world.
 */
#include "SceneWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "scene/objects/BillBoard.h"
#include "support/Bench.h"

using namespace vantor;

namespace {

constexpr int kBoards = 1000;

/// 1,000 head-top boards over objects that walk, each stepped by the script's call every frame.
struct Boards {
    static Boards& Get() {
        static Boards boards;
        return boards;
    }

    Boards() {
        const auto eye = SceneObject::Create("Eye");
        eye->SetTag("MainCamera");
        eye->Add<Camera>()->GetTransform()->SetPosition({0, 5, -20});
        for (int i = 0; i < kBoards; ++i) {
            const auto walker = SceneObject::Create("Walker");
            // Lays the walkers out in rows of 40 along x, so that i = 83 stands at x = 3, z = 2.
            walker->GetTransform()->SetPosition({static_cast<float>(i % 40), 0, static_cast<float>(i / 40)});
            const auto board = SceneObject::Create("Board")->Add<BillBoard>();
            board->SetBindObj(walker);
            board->SetfDeltaHeight(2);
            boards.push_back(board);
            walkers.push_back(walker);
        }
        // Three frames before any measuring keep first-frame work out of the count.
        for (int i = 0; i < 3; ++i) Step();
    }

    void Step() {
        for (const Ref<SceneObject>& walker : walkers) {
            const Ref<Transform> transform = walker->GetTransform();
            transform->SetPosition(transform->Position() + Vector3{0, 0.01f, 0.01f});
        }
        // Runs after every walker has moved and before the world steps.
        for (const Ref<BillBoard>& board : boards) board->RunUpdate();
        world.Step();
    }

    TestWorld& world = SceneWorld();
    std::vector<Ref<BillBoard>> boards;
    std::vector<Ref<SceneObject>> walkers;
};

void FrameOfSteppedBoards(benchmark::State& state) {
    Boards& boards = Boards::Get();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = bench::Allocations();
        boards.Step();
        allocations += bench::Allocations() - before;
    }
    // The sum is divided by the iterations, so 500 allocations in 100 frames read as 5.
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}
BENCHMARK(FrameOfSteppedBoards)->Apply(bench::SteadyFrames);

const bench::Target kTargets[] = {
    bench::Count("Allocations in a frame of 1,000 boards stepped", "FrameOfSteppedBoards", "allocations", 0),
};

}  // namespace
