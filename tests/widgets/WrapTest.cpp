#include "WidgetTest.h"
#include "engine/physics/Collider.h"
#include "engine/ui/scrolling/DragForwarder.h"
#include "host/GfxUtils.h"
#include "widgets/lists/WrapLists.h"

using namespace vantor;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

/// A vertical view of 300 x 180 with three rows of 60 that wrap, from its top down.
class WrapTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        panel = ui->AddClippingPanel({}, {300, 180});
        view = panel->Owner()->Add<ScrollView>();
        view->movement = Movement::Vertical;
        wrap = ui->Add<UICustomWrapContent>({0, 60}, panel);
        wrap->itemSize = 60;
        for (int i = 0; i < 3; ++i) {
            const auto row = ui->AddSprite("white", {0, -60.0f * i}, {300, 56}, wrap);
            row->Owner()->Add<DragForwarder>();
            rows.push_back(row->Owner());
        }
    }
    /// Renders into `rendered`, which it clears.
    std::shared_ptr<UIWrapContentHelper> MakeHelper() {
        auto helper = UIWrapContentHelper::Create(wrap);
        helper->OnRenderEvent = [this](Ref<SceneObject>, int index) { rendered.push_back(index); };
        world.Step();
        return helper;
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& row : rows) shown.push_back(row->IsActiveSelf());
        return shown;
    }
    float Scrolled() const { return panel->GetTransform()->LocalPosition().y; }

    Ref<Panel> panel;
    Ref<ScrollView> view;
    Ref<UICustomWrapContent> wrap;
    std::vector<Ref<SceneObject>> rows;
    std::vector<int> rendered;
};

TEST_F(WrapTest, TheCountDecidesWhichRowsShowAndHowTheViewMayMove) {
    const struct {
        int count;
        std::vector<bool> shown;
        bool restricts, isFixedWhenItFits;
    } cases[] = {{0, {false, false, false}, false, true},
                 {1, {true, false, false}, false, true},
                 {2, {true, true, false}, false, true},
                 {3, {true, true, true}, true, false},
                 {7, {true, true, true}, true, false}};
    const auto helper = MakeHelper();
    for (const auto& [count, shown, restricts, isFixedWhenItFits] : cases) {
        rows[1]->SetActive(true);
        rows[2]->SetActive(true);
        rendered.clear();
        helper->Refresh(count);
        EXPECT_EQ(Shown(), shown) << count;
        EXPECT_EQ(rendered.size(), static_cast<size_t>(std::min(count, 3))) << count;
        EXPECT_EQ(std::pair(view->restrictWithinPanel, view->disableDragIfFits),
                  std::pair(restricts, isFixedWhenItFits))
            << count;
        EXPECT_EQ(std::pair(wrap->minIndex, wrap->maxIndex), std::pair(1 - count, 0)) << count;
    }
}

TEST_F(WrapTest, AnIndexBelowZeroRendersItsItemWhileTheCountReachesIt) {
    const auto helper = MakeHelper();
    helper->Refresh(6);
    rendered.clear();
    wrap->onInitializeItem(rows[0], 0, -5);
    EXPECT_THAT(rendered, ElementsAre(5));
    helper->Refresh(5);
    EXPECT_FALSE(rows[0]->IsActiveSelf());
}

TEST_F(WrapTest, RefreshRendersTheRowsInTheOrderFirstMetAndForgetsDestroyedOnes) {
    // Sorted from the top, the rows are met last made first.
    rows[0]->GetTransform()->SetLocalPosition({0, -120, 0});
    rows[2]->GetTransform()->SetLocalPosition({0, 0, 0});
    const auto helper = MakeHelper();
    helper->Refresh(3);
    EXPECT_THAT(rendered, ElementsAre(0, 1, 2));

    DestroyNow(rows[1]);
    const auto added = ui->AddSprite("white", {0, -60}, {300, 56}, wrap)->Owner();
    wrap->onInitializeItem(added, 0, -1);
    rendered.clear();
    helper->Refresh(3);
    EXPECT_THAT(rendered, ElementsAre(0, 2, 1));
}

TEST_F(WrapTest, DraggingMovesRowsToTheFarEndAndRendersTheirNewItems) {
    const auto helper = MakeHelper();
    helper->Refresh(10);
    rendered.clear();
    view->iOSDragEmulation = false;  // The wrapped rows are all the content there is.
    ui->Press({0, 0});
    ui->Move({0, 20}, 7);
    EXPECT_NEAR(Scrolled(), 120, 0.01);
    EXPECT_THAT(rendered, ElementsAre(3, 4));
    ui->Release();
}

TEST_F(WrapTest, AShortListSpringsBackOnceItHasStopped) {
    const struct {
        int count;
        float offset;
        bool springs;
    } cases[] = {{0, 30, false}, {1, 30, true}, {2, 60, false}, {2, 90, true}, {3, 90, false}};
    const auto helper = MakeHelper();
    for (const auto& [count, offset, springs] : cases) {
        helper->Refresh(count);
        GfxUtils::SetScrollViewOffset(view, offset);
        view->onStoppedMoving();
        world.StepFor(3);
        EXPECT_NEAR(Scrolled(), springs ? 0 : offset, 0.5) << count << " at " << offset;
        helper->ResetScroll();
        world.StepFor(1);
    }
}

TEST_F(WrapTest, AViewThatLeansToTheTopKeepsItsFlags) {
    view->isLeanTop = true;
    view->restrictWithinPanel = false;
    view->disableDragIfFits = false;
    const auto helper = MakeHelper();
    helper->Refresh(3);
    helper->CanDragScrollview(true);
    helper->ResetDrag();
    helper->SetRestrictWithinPanel(true);
    helper->ResetScroll();
    EXPECT_EQ(std::pair(view->restrictWithinPanel, view->disableDragIfFits), std::pair(false, false));
}

TEST_F(WrapTest, WithoutAScrollViewTheHelperIsEmpty) {
    DestroyNow(view);
    const auto helper = UIWrapContentHelper::Create(wrap);
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("has no scroll view")));
    log.Clear();
    helper->Refresh(1);
    helper->ResetScroll();
    world.Step();
    EXPECT_EQ(wrap->maxIndex, 0);
}

TEST_F(WrapTest, AListWithLimitsOpensAtItsCurrentRow) {
    const auto custom = ui->Add<CustomUIWrapContent>({0, 60}, panel);
    custom->itemSize = 60;
    std::vector<Ref<SceneObject>> own;
    for (int i = 0; i < 3; ++i) own.push_back(ui->AddSprite("white", {}, {300, 56}, custom)->Owner());
    std::vector<int> realIndices;
    custom->onInitializeItem = [&](Ref<SceneObject>, int, int real) { realIndices.push_back(real); };
    DestroyNow(wrap->Owner());
    custom->SetLimit(1, 81, 5);
    world.Step();
    EXPECT_NEAR(Scrolled(), 240, 0.01);
    EXPECT_NEAR(panel->ClipOffset().y, -240, 0.01);
    EXPECT_EQ(own[0]->GetTransform()->LocalPosition().y, -240);
    EXPECT_THAT(std::vector(realIndices.begin(), realIndices.begin() + 3), ElementsAre(-4, -5, -6));
}

TEST_F(WrapTest, AnItemBeyondAnEdgeIsBroughtIntoViewAndOneInsideStays) {
    view->movement = Movement::Horizontal;
    const auto inside = ui->AddSprite("red", {0, 0}, {40, 40}, panel)->Owner();
    const auto beyond = ui->AddSprite("red", {200, 0}, {40, 40}, panel)->Owner();
    world.Step();  // Their colliders take their size.
    inside->Add<ScrollviewItemFit>();
    beyond->Add<ScrollviewItemFit>();
    world.Step();
    inside->Get<ScrollviewItemFit>()->MoveToCenter(0);
    world.StepFor(1);
    EXPECT_EQ(panel->GetTransform()->LocalPosition().x, 0);

    // Its middle may lie up to 150 - 20.25 right of the view's; the panel eases by the difference, to the
    // left, and stops once it creeps by less than a unit a frame.
    beyond->Get<ScrollviewItemFit>()->MoveToCenter(0);
    world.StepFor(2);
    const float eased = panel->GetTransform()->LocalPosition().x;
    EXPECT_THAT(eased, testing::AllOf(testing::Gt(-(200 - 129.75)), testing::Lt(-55)));
    EXPECT_NEAR(panel->ClipOffset().x, -eased, 0.01);
    world.StepFor(1);
    EXPECT_EQ(panel->GetTransform()->LocalPosition().x, eased);
}

}  // namespace
