/*
 * Measures whether a virtualised list costs the same however long it is, and whether small
 * movements cost anything beyond the frame. ScrolledList builds the panel, the row template and
 * the list in the shared world, and its row callback counts refills. The benchmarks move the
 * content directly and step one frame at a time, with no input involved.
 */
#include "engine/physics/Collider.h"
#include "engine/ui/widgets/Label.h"
#include "support/Bench.h"
#include "support/interface/TestInterface.h"
#include "widgets/lists/DynamicScrollBase.h"

using namespace vantor;

namespace {

/// A virtualised list of rows of 60 in a panel of 300, each row a sprite and a label that its callback fills.
struct ScrolledList {
    explicit ScrolledList(int count) {
        panel = ui.AddClippingPanel({}, {300, 300});
        panel->Owner()->Add<UICustomScrollView>()->movement = Movement::Vertical;
        const auto row = SceneObject::CreateTemplate("Row");
        const auto sprite = row->Add<Sprite>();
        sprite->SetAtlas(ui.atlas);
        sprite->SetSpriteName("white");
        sprite->SetSize(300, 56);
        row->Add<BoxCollider>();
        row->Add<UICustomDragScrollView>();
        ui.Add<Label>({}, sprite)->SetFontSize(20);

        const auto holder = SceneObject::Create("List", panel->GetTransform());
        // The holder stays inactive while the list gets its panel, grid and prefab, so that the
        // list is not active half set up.
        holder->SetActive(false);
        list = holder->Add<UIList>();
        list->panel = panel;
        list->grid = ui.Add<Grid>({0, 120}, panel);
        list->grid->IsNeedAutoResetPos = false;
        list->prefab = row;
        holder->SetActive(true);
        // The callback must be in place before RefreshData, which asks for the rows.
        list->Init({holder,
                    [this](Ref<SceneObject> row, int index) {
                        ++refills;
                        row->GetInChildren<Label>()->SetText(std::to_string(index));
                    }},
                   nullptr);
        list->RefreshData(count);
        world.Step(3);
    }
    ~ScrolledList() {
        // The template does not hang below the interface's root, so it needs its own removal. The
        // world lives on, and leftovers would burden the next list.
        DestroyNow(list->prefab);
        DestroyNow(ui.root->Owner());
    }

    /// Moves the content as a drag would, and runs a frame.
    void ScrollBy(float step) {
        panel->MoveContent({0, step, 0});
        world.Step();
    }

    TestWorld& world = bench::World([](TestWorld& world) {
        world.options.width = 400;
        world.options.height = 400;
    });
    TestInterface ui{world};
    Ref<Panel> panel;
    Ref<UIList> list;
    int refills = 0;
};

/// Down the first 3,000 units and back to the top, a row and a bit at a time, which both lengths have.
void ScrollFrames(benchmark::State& state) {
    ScrolledList scrolled(static_cast<int>(state.range(0)));
    float place = 0;
    for (auto _ : state) {
        // A step is one row of 60 and 7 more, so rows change as it goes. After 45 steps the place
        // is 3015, and the next step returns it to 0. A list of 100 rows is 6,000 long, so both
        // lengths have this stretch.
        const float step = place >= 3000 ? -place : 67;
        place += step;
        scrolled.ScrollBy(step);
    }
}

void ScrollWithinAWindow(benchmark::State& state) {
    ScrolledList scrolled(1'000'000);
    // A first move before the readings lets the list settle. The loop then swings between -15 and
    // 5, far less than a row.
    scrolled.ScrollBy(5);
    const int refills = scrolled.refills;
    std::uint64_t allocations = 0;
    float step = 20;
    for (auto _ : state) {
        const std::uint64_t before = bench::Allocations();
        // The sign flips before the call, so the first step is -20 and the content returns every
        // second frame.
        scrolled.ScrollBy(step = -step);
        allocations += bench::Allocations() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["refills"] = scrolled.refills - refills;
    // A panel of 300 shows five rows of 60, and the target of 6 leaves one more for a row that is
    // partly in view.
    state.counters["rows"] = static_cast<double>(scrolled.list->Rows().size());
}

BENCHMARK(ScrollFrames)->Arg(100)->Arg(1'000'000);
BENCHMARK(ScrollWithinAWindow)->Apply(bench::SteadyFrames);

// The ratio of 1.1 holds scrolling to nearly the same cost for 10,000 times as many items.
const bench::Target kTargets[] = {
    bench::Ratio("Scrolling 1,000,000 items against 100", "ScrollFrames/1000000", "ScrollFrames/100", 1.1),
    bench::Count("Allocations while scrolling within one window", "ScrollWithinAWindow", "allocations", 0),
    bench::Count("Rows refilled while scrolling within one window", "ScrollWithinAWindow", "refills", 0),
    bench::Count("Row objects of a list of 1,000,000", "ScrollWithinAWindow", "rows", 6),
};

}  // namespace
