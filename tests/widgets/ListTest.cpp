#include "WidgetTest.h"
#include "engine/device/Input.h"
#include "engine/physics/Collider.h"
#include "widgets/lists/DynamicScrollBase.h"

using namespace vantor;
using testing::ElementsAre;

namespace {

/// A list in a panel of 300 x 300 whose rows of 60 hang from its top edge, on a screen of 400 x 400.
class ListTest : public WidgetTest {
protected:
    ListTest() : WidgetTest(false, 400, 400) {}

    void SetUp() override {
        WidgetTest::SetUp();
        panel = ui->AddClippingPanel({}, {300, 300});
        view = panel->Owner()->Add<UICustomScrollView>();
        view->movement = Movement::Vertical;
        row = SceneObject::CreateTemplate("Row");
        const auto sprite = row->Add<Sprite>();
        sprite->SetAtlas(ui->atlas);
        sprite->SetSpriteName("white");
        sprite->SetPivot(Pivot::Top);
        sprite->SetSize(300, 60);
        sprite->SetFitsCollider(true);
        row->Add<BoxCollider>();
        row->Add<UICustomDragScrollView>();
    }

    /// Not yet enabled.
    Ref<UIList> MakeList() {
        const auto holder = SceneObject::Create("List", panel->GetTransform());
        holder->SetActive(false);
        const auto grid = ui->Add<Grid>({0, 150}, panel);
        grid->IsNeedAutoResetPos = false;  // The list places the rows.
        const auto list = holder->Add<UIList>();
        list->panel = panel;
        list->grid = grid;
        list->prefab = row;
        return list;
    }
    Ref<UIList> MakeFilledList(int count) {
        const auto list = MakeList();
        list->Owner()->SetActive(true);
        list->Init([&](Ref<SceneObject> row, int index) { filled.emplace_back(row->Name(), index); },
                   [&](Ref<SceneObject> row, int index) { clicked.emplace_back(row->Name(), index); });
        list->RefreshData(count);
        world.Step();
        return list;
    }
    float Scrolled() const { return panel->GetTransform()->LocalPosition().y; }

    Ref<Panel> panel;
    Ref<UICustomScrollView> view;
    Ref<SceneObject> row;
    std::vector<std::pair<std::string, int>> filled, clicked;
};

TEST_F(ListTest, KeepsOneRowMoreThanFitAndParksTheSpareOnes) {
    const auto list = MakeFilledList(3);
    ASSERT_EQ(list->Rows().size(), 6u);
    std::vector<int> items;
    for (const auto& [name, index] : filled) items.push_back(index);
    EXPECT_THAT(items, ElementsAre(0, 1, 2));
    for (int slot = 0; slot < 6; ++slot) {
        const auto row = list->Rows()[slot];
        if (slot < 3) {
            EXPECT_EQ(row->Name(), fmt::format("Item_{}", slot));
        }
        EXPECT_EQ(row->IsActiveSelf(), slot < 3) << slot;
        EXPECT_EQ(row->GetTransform()->LocalPosition().y, slot < 3 ? -60.0f * slot : 60) << slot;
    }
}

TEST_F(ListTest, RefillsRowsOnlyWhenTheWindowOfItemsMoves) {
    const auto list = MakeFilledList(1000);
    filled.clear();
    ui->Press({0, 100});
    ui->Move({0, 10}, 5);  // The first step starts the drag.
    EXPECT_NEAR(Scrolled(), 40, 0.01);
    EXPECT_THAT(filled, testing::IsEmpty());
    EXPECT_EQ(list->Rows()[0]->GetTransform()->LocalPosition().y, 0);

    ui->Move({0, 10}, 3);
    ASSERT_EQ(filled.size(), 6u);
    EXPECT_EQ(filled.front(), std::pair(std::string("Item_0"), 1));
    EXPECT_EQ(filled.back(), std::pair(std::string("Item_5"), 6));
    EXPECT_EQ(list->Rows()[0]->GetTransform()->LocalPosition().y, -60);
    ui->Release();

    // The same count fills every visible row again.
    filled.clear();
    list->RefreshData(1000);
    EXPECT_EQ(filled.size(), 6u);
}

TEST_F(ListTest, AFlickCoastsAndAClickReportsTheItemThatTheRowShows) {
    MakeFilledList(1000);
    ui->Press({0, 100});
    ui->Move({0, 30}, 5);
    ui->Release();
    const float released = Scrolled();
    world.StepFor(1);
    EXPECT_GT(Scrolled(), released + 60);

    world.StepFor(2);
    // Item k lies from 150 - 60 k + scrolled down by 60; this is the middle of the second one in view.
    const int top = static_cast<int>(Scrolled()) / 60;
    ui->Click({0, 150 - 60.0f * (top + 1) - 30 + Scrolled()});
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].second, top + 1);
    EXPECT_EQ(clicked[0].first, "Item_1");
}

TEST_F(ListTest, ContentPulledDownFromTheTopShowsItemZeroAndSpringsBack) {
    MakeFilledList(20);
    filled.clear();
    ui->Press({0, 100});
    ui->Move({0, -20}, 5);
    EXPECT_NEAR(Scrolled(), -20 - 3 * 10, 0.01);  // At half speed once beyond the edge.
    EXPECT_THAT(filled, testing::IsEmpty());
    ui->Release();
    world.StepFor(2);
    EXPECT_NEAR(Scrolled(), 0, 0.5);
}

TEST_F(ListTest, EveryFingersReleaseEndsThePressAndTellsOfTheDragsEnd) {
    MakeFilledList(1000);
    int finished = 0;
    view->onDragFinished = [&] { ++finished; };
    const auto send = [&](InputEvent event) {
        Input::Inject(event);
        world.Step();
    };
    // The second finger lands on another row, or beside the first on its row.
    for (const bool onSameRow : {false, true}) {
        SCOPED_TRACE(onSameRow ? "on the same row" : "on another row");
        finished = 0;
        Vector2 first = TestInterface::ToScreen({0, 100});
        send(InputEvent::TouchDown(first));
        for (int i = 0; i < 3; ++i) send(InputEvent::TouchMove(first += Vector2{0, 10}));
        ASSERT_TRUE(view->isDragging());

        const Vector2 second = onSameRow ? first + Vector2{40, 0} : TestInterface::ToScreen({0, -100});
        send(InputEvent::TouchDown(second, 1));
        EXPECT_TRUE(view->isPressed());
        EXPECT_FALSE(view->isDragging()) << "the second finger's press begins again";
        send(InputEvent::TouchUp(second, 1));
        EXPECT_FALSE(view->isPressed());
        EXPECT_EQ(finished, 1);
        send(InputEvent::TouchUp(first));
        EXPECT_EQ(finished, 2) << "a release with no press under way";
        world.StepFor(2);  // It coasts to a stop.
    }
}

TEST_F(ListTest, ATallerPanelGrowsThePoolWhenTheListIsEnabledAgain) {
    const auto list = MakeFilledList(20);
    list->Owner()->SetActive(false);
    panel->SetBaseClipRegion({0, 0, 300, 400});
    list->Owner()->SetActive(true);
    list->RefreshData(20);
    ASSERT_EQ(list->Rows().size(), 8u);
    EXPECT_EQ(list->Rows()[7]->GetTransform()->LocalPosition().y, -420);
}

TEST_F(ListTest, RefusesANegativeCountAndARowWithoutAForwarder) {
    const auto list = MakeFilledList(3);
    EXPECT_THROW(list->RefreshData(-1), UsageError);
    EXPECT_EQ(list->Rows()[2]->IsActiveSelf(), true);

    const auto other = MakeList();
    other->prefab = SceneObject::CreateTemplate("Bare");
    other->Owner()->SetActive(true);
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("has no UICustomDragScrollView")));
    log.Clear();
}

}  // namespace

namespace {

TEST_F(ListTest, ARowsCallbackMayChangeTheListOrDestroyTheRow) {
    const auto list = MakeList();
    list->Owner()->SetActive(true);
    list->Init(
        [&](Ref<SceneObject> row, int index) {
            filled.emplace_back(row->Name(), index);
            if (index == 1 && filled.size() == 2) list->RefreshData(2);
            if (index == 0 && filled.size() > 2) DestroyNow(row->Get<Sprite>());
        },
        nullptr);
    list->RefreshData(5);
    std::vector<int> items;
    for (const auto& [name, index] : filled) items.push_back(index);
    // The second fill shrank the list to two items, which were filled again.
    EXPECT_THAT(items, ElementsAre(0, 1, 0, 1));
    EXPECT_TRUE(list->Rows()[1]->IsActiveSelf());
    EXPECT_EQ(list->Rows()[2]->GetTransform()->LocalPosition().y, 60);
    EXPECT_FALSE(list->Rows()[0]->Get<Sprite>());
    world.Step();
}

}  // namespace

namespace {

TEST_F(ListTest, ItsBarShowsTheWindowOfAllItems) {
    const auto track = ui->AddSprite("red", {180, 0}, {10, 300});
    const auto bar = track->Owner()->Add<ScrollBar>();
    bar->foreground = track;
    view->verticalScrollBar = bar;
    MakeFilledList(20);
    // The content is the 20 rows and half a unit: 1,200.5 units, of which 300 are in view.
    EXPECT_NEAR(bar->BarSize(), 300 / 1200.5f, 1e-4);
    EXPECT_NEAR(bar->Value(), 0, 1e-4);
    view->MoveRelative({0, 450.25f, 0});
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4);

    view->UpdateScrollbars(bar, 50, 150, 300, 100, false);
    EXPECT_NEAR(bar->Value(), 0.25f, 1e-5);
    EXPECT_NEAR(bar->BarSize(), 1 / 3.0f, 1e-5);
}

}  // namespace
