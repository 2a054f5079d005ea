#include <time.h>

#include <random>

#include "ContentBench.h"
#include "content/tasks/InstanceLoadTasks.h"
#include "engine/render/Image.h"
#include "support/interface/TestInterface.h"

using namespace vantor;

namespace {

constexpr int kDependencies = 20;
constexpr int kResidentSprites = 300;

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// A noisy icon, so that it is a real texture to decode and make.
std::string Icon(int seed) {
    Image image{64, 64, Bytes(64 * 64 * 4)};
    std::mt19937 noise(seed);
    for (auto& byte : image.pixels) byte = static_cast<std::uint8_t>(noise());
    return std::string(AsText(image.ToPng()));
}

/// A row of 40 icons, as a list of a view would hold it.
std::string Row(int icon) {
    std::string children;
    for (int i = 0; i < 40; ++i) {
        children += fmt::format(
            R"({}{{"name": "Cell{}", "position": [{}, 0, 0], "components": [{{"type": "TextureWidget", )"
            R"("MainTexture": "@Assets/BundleData/Icons/{:02}.png", "Width": 6, "Height": 6}}]}})",
            i ? ", " : "", i, i * 7 - 140, icon);
    }
    return fmt::format(R"({{"name": "Row", "children": [{}]}})", children);
}

/// A manager whose app package ships a view with 20 dependencies: ten icons, and ten rows of those icons
/// that a list of the view holds.
Ref<AssetBundleManager> ShelfManager() {
    static const auto manager = [] {
        TestWorld& world = content_bench::World();
        SourceFiles files;
        std::string children, rows;
        for (int i = 0; i < kDependencies / 2; ++i) {
            files.emplace_back(fmt::format("BundleData/Icons/{:02}.png", i), Icon(i));
            files.emplace_back(fmt::format("BundleData/Rows/{:02}.template", i), Row(i));
            children += fmt::format(
                R"({}{{"name": "Icon{}", "position": [{}, 40, 0], "components": [{{"type": "TextureWidget", )"
                R"("MainTexture": "@Assets/BundleData/Icons/{:02}.png", "Width": 14, "Height": 14}}]}})",
                i ? ", " : "", i, i * 15 - 150, i);
            rows += fmt::format(R"({}"@Assets/BundleData/Rows/{:02}")", i ? ", " : "", i);
        }
        files.emplace_back(
            "BundleData/Views/Shelf.template",
            fmt::format(
                R"({{"name": "Shelf", "components": [{{"type": "AttributeList", "m_lstGameObj": [{}]}}], )"
                R"("children": [{}]}})",
                rows, children));
        BuildBundles(ShippedFolder(world), files);
        const auto made = AddBundleManager(world);
        InitBundleManager(world, made);
        return made;
    }();
    return manager;
}

/// That view, opened over an interface of a few hundred sprites that is drawn all the while.
struct Shelf {
    Shelf() {
        for (int i = 0; i < kResidentSprites; ++i) {
            ui.AddSprite(i % 2 ? "red" : "green", {i % 30 * 10.0f - 150, i / 30 * 10.0f - 80}, {8, 8});
        }
        UILoadTask::_actExecute = [this](const std::shared_ptr<UILoadTask>& task) {
            view = task->InstGO;
            if (view) view->GetTransform()->SetParent(ui.root->Owner()->GetTransform(), false);
        };
        world.Step(3);
    }
    ~Shelf() {
        UILoadTask::_actExecute = nullptr;
        DestroyNow(ui.root->Owner());
    }

    /// The CPU time of the main thread in the longest frame from the request until the view has been drawn
    /// twice.
    double Open() {
        manager->AddLoadTask(
            std::make_shared<UILoadTask>("Views/Shelf", nullptr, nullptr, std::vector<Any>()));
        double longest = 0;
        for (int drawn = 0; drawn < 2;) {
            longest = std::max(longest, Frame());
            if (view) ++drawn;
        }
        return longest;
    }

    /// Closes the view and unloads its bundles, as leaving a scene would.
    void Close() {
        manager->Recycle(std::exchange(view, nullptr));
        manager->SetForceUnloadUnUseAB(true);
        world.StepFor(9, 0.25f);
        manager->SetForceUnloadUnUseAB(false);
        if (manager->GetDebugMsg() != "0-0-0") throw Error("bundles stayed: {}", manager->GetDebugMsg());
    }

    double Frame() {
        const double start = ThreadSeconds();
        world.Step();
        return ThreadSeconds() - start;
    }

    Ref<AssetBundleManager> manager = ShelfManager();
    TestWorld& world = content_bench::World();
    TestInterface ui{world};
    Ref<SceneObject> view;
};

void OpenView(benchmark::State& state) {
    Shelf shelf;
    double longest = 0;
    for (auto _ : state) {
        const double frame = shelf.Open();
        state.SetIterationTime(frame);
        longest = std::max(longest, frame);
        shelf.Close();
    }
    state.counters["frame"] = longest * 1e3;
}

void QuietFrame(benchmark::State& state) {
    Shelf shelf;
    shelf.Open();
    shelf.world.Step(10);
    for (auto _ : state) state.SetIterationTime(shelf.Frame());
    shelf.Close();
}

BENCHMARK(OpenView)->UseManualTime()->Iterations(10);
BENCHMARK(QuietFrame)->UseManualTime()->Iterations(200);

const bench::Target kTargets[] = {
    bench::Ratio("The longest frame while a view of 20 bundles opens / a quiet frame", "OpenView",
                 "QuietFrame", 2),
    bench::Counter("The longest frame while it opens, ms of CPU", "OpenView", "frame", 8),
};

}  // namespace
