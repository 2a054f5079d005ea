/*
 * Drives a scroll view with injected touches and wheel turns and checks where its content comes to
 * rest. A press lands on a row, whose forwarder hands it on to the view. The view moves its
 * transform and shifts the panel's clip offset the opposite way, so the window stays put while the
 * rows pass. Drag leaves the finger down, so a test has to call Release before the view can coast
 * or spring back.
 */
#include "InterfaceTest.h"
#include "engine/device/Input.h"
#include "engine/ui/input/EventListener.h"
#include "engine/ui/scrolling/CenterOnChild.h"
#include "engine/ui/scrolling/DragForwarder.h"
#include "engine/ui/scrolling/WrapContent.h"
#include "host/GfxUtils.h"

using namespace vantor;
using testing::ElementsAre;

namespace {

/// A vertical view of 100 x 100, with rows of 50 from its top down.
class ScrollTest : public InterfaceTest {
protected:
    void MakeList(int rowCount) {
        view = ui->AddClippingPanel({}, {100, 100})->Owner()->Add<ScrollView>();
        view->movement = Movement::Vertical;
        // The first row's centre at 25 puts its top on the view's top edge at 50, so a scroll of 0
        // is the start of the list.
        content = ui->Add<Widget>({0, 25}, view);
        content->SetEnabled(false);
        for (int i = 0; i < rowCount; ++i) {
            rows.push_back(
                ui->AddSprite("white", {0, -50.0f * i}, {100, 50}, content)->Owner()->Add<DragForwarder>());
        }
    }
    // Positive values mean that the content has moved up and later rows have come into view.
    float Scrolled() { return view->GetTransform()->LocalPosition().y; }
    /// Drags from the middle; the first step only starts the drag.
    void Drag(float step, int frames) {
        ui->Press({0, 10});
        ui->Move({0, step}, frames + 1);
    }

    Ref<ScrollView> view;
    Ref<Widget> content;
    std::vector<Ref<DragForwarder>> rows;
};

TEST_F(ScrollTest, AFlickCoastsAndIsNoClick) {
    MakeList(20);
    std::string heard;
    view->onDragStarted = [&] { heard += "started "; };
    view->onDragFinished = [&] { heard += "finished "; };
    view->onStoppedMoving = [&] { heard += "stopped"; };
    EventListener::Of(rows[0]->Owner())->onClick = [&](Ref<SceneObject>) { heard += "click "; };

    Drag(10, 3);
    EXPECT_NEAR(Scrolled(), 30, 0.01);
    ui->Release();
    // The three factors are the first powers of 0.86, one for each step of the drag, and the sum
    // below comes to about 65.
    world.StepFor(2);
    // Each step adds 10 x 0.35 x 0.67, of which a frame leaves 86%. That coasts 60 / 9 times as far.
    EXPECT_NEAR(Scrolled(), 30 + 2.345 * (0.86 + 0.74 + 0.64) * 60 / 9, 1);
    EXPECT_NEAR(view->panel()->ClipOffset().y, -Scrolled(), 0.01);
    EXPECT_EQ(heard, "started finished stopped");
}

TEST_F(ScrollTest, BeyondAnEdgeItDragsAtHalfSpeedAndSpringsBack) {
    MakeList(4);
    Drag(-10, 5);
    // The first step begins at the edge and counts in full, the other four by half: -10 - 4 x 5 =
    // -30.
    EXPECT_NEAR(Scrolled(), -30, 0.01);
    ui->Release();
    world.StepFor(2);
    EXPECT_NEAR(Scrolled(), 0, 1);

    Drag(40, 4);
    ui->Release();
    world.StepFor(3);
    // Four rows of 50 in a view of 100 leave 100 units to scroll.
    EXPECT_NEAR(Scrolled(), 100, 1);

    view->dragEffect = DragEffect::Momentum;
    Drag(10, 3);
    EXPECT_NEAR(Scrolled(), 100, 1);
}

TEST_F(ScrollTest, ShortContentStaysWhereItIsLeftUnlessItLeansToTheTop) {
    MakeList(1);
    for (const bool leans : {false, true}) {
        view->isLeanTop = leans;
        view->ResetPosition();
        Drag(-20, 5);
        ui->Release();
        world.StepFor(3);
        // One row of 50 has 50 units of play in the view. Dragged too far, it comes to rest on the
        // bottom edge at -50, unless it leans to the top.
        EXPECT_NEAR(Scrolled(), leans ? 0 : -50, 1);
    }
    EXPECT_FALSE(view->shouldMoveVertically());
    view->disableDragIfFits = true;
    Drag(-20, 2);
    // The finger is still down, so 0 means that the drag had no effect and not that the content
    // sprang back.
    EXPECT_NEAR(Scrolled(), 0, 1);
}

TEST_F(ScrollTest, AForwarderCanRefuseAndAHiddenOneLetsGo) {
    MakeList(10);
    rows[0]->OnPressCall = [](bool) { return false; };
    Drag(10, 3);
    // A refusal keeps the press from the view, while the row itself still counts as pressed.
    EXPECT_TRUE(rows[0]->IsPressed());
    EXPECT_EQ(Scrolled(), 0);
    ui->Release();

    rows[0]->OnPressCall = nullptr;
    Drag(10, 1);
    EXPECT_TRUE(view->isDragging());
    // No release follows here, so the view has to notice by itself that the row holding the press
    // is gone.
    DestroyNow(rows[0]->Owner());
    world.Step();
    EXPECT_FALSE(view->isPressed());
}

TEST_F(ScrollTest, TheWheelScrollsAndCanBeStopped) {
    MakeList(20);
    world.Step();
    Input::Inject(InputEvent::Hover(ui->ToScreen({0, 10})));
    Input::Inject(InputEvent::Wheel(-1));
    world.StepFor(2);
    const float once = Scrolled();
    EXPECT_GT(once, 10);

    int done = 0;
    view->Scroll(-1, [&] { ++done; });
    view->StopScroll();
    world.StepFor(2);
    EXPECT_EQ(std::pair(Scrolled(), done), std::pair(once, 0));
    view->Scroll(-5);
    // This replaces the scroll by -5 instead of adding to it: one notch back from where the wheel
    // left the list ends at 0.
    view->Scroll(1, [&] { ++done; });
    world.StepFor(2);
    EXPECT_NEAR(Scrolled(), 0, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(ScrollTest, AViewAndItsBarFollowEachOther) {
    MakeList(8);
    const auto track = ui->AddSprite("red", {80, 0}, {10, 100});
    const auto bar = track->Owner()->Add<ScrollBar>();
    bar->foreground = track;
    bar->direction = BarDirection::TopToBottom;
    view->verticalScrollBar = bar;
    world.Step();
    EXPECT_EQ(std::pair(bar->Value(), bar->BarSize()), std::pair(0.0f, 0.25f));

    view->MoveRelative({0, 150, 0});
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    EXPECT_EQ(track->DrawRegion(), (Rect{0, 0.375f, 1, 0.25f}));
    ui->Press({80, 0});
    ui->Move({0, -15});
    // Eight rows make 400 units, of which 300 scroll. The thumb fills a quarter of the track and
    // can travel 75, so 15 down is a fifth of the way: 150 + 300 / 5 = 210.
    EXPECT_NEAR(Scrolled(), 210, 0.1);
    ui->Release();

    GfxUtils::SetScrollViewOffset(view, 40, true);
    EXPECT_NEAR(Scrolled(), 40, 0.01);
    EXPECT_NEAR(view->panel()->ClipOffset().y, -40, 0.01);
}

TEST_F(ScrollTest, WrappedRowsCoverTheViewWithinTheirRange) {
    MakeList(4);
    const auto wrap = content->Owner()->Add<WrapContent>();
    wrap->itemSize = 50;
    // Indices fall from 0 as rows go down, so -29 allows thirty rows; the callback stores them
    // with the sign turned.
    wrap->minIndex = -29;
    std::array<int, 4> shown{};
    wrap->onInitializeItem = [&](Ref<SceneObject>, int row, int realIndex) { shown[row] = -realIndex; };
    world.Step();
    EXPECT_THAT(shown, ElementsAre(0, 1, 2, 3));

    view->MoveRelative({0, 1000, 0});
    // A scroll of 1000 / 50 puts row 20 at the top. The four objects cover 19 to 22, each taking
    // numbers that equal its own index modulo 4, such as 3 for 19.
    EXPECT_THAT(shown, ElementsAre(20, 21, 22, 19));
    EXPECT_FALSE(view->restrictWithinPanel);
    view->MoveRelative({0, 1000, 0});
    // Row 40 is out of range, so the objects stop at 26 to 29 and the view is held within its
    // content again.
    EXPECT_THAT(shown, ElementsAre(28, 29, 26, 27));
    EXPECT_TRUE(view->restrictWithinPanel);
}

TEST_F(ScrollTest, HorizontalWrappedRowsShrinkAwayFromTheMiddle) {
    MakeList(5);
    view->movement = Movement::Horizontal;
    content->Owner()->Add<WrapContent>()->IsChangeScale = true;
    world.Step();
    EXPECT_FLOAT_EQ(rows[0]->GetTransform()->LocalScale().x, 1.4f);
    EXPECT_FLOAT_EQ(rows[4]->GetTransform()->LocalScale().x, 1.4f * 0.98f);
}

TEST_F(ScrollTest, ADragEndsWithAChildInTheMiddle) {
    MakeList(10);
    const auto centering = content->Owner()->Add<CenterOnChild>();
    world.StepFor(2);
    Ref<SceneObject> chosen;
    centering->onCenter = [&](Ref<SceneObject> child) { chosen = child; };
    Drag(20, 6);  // From -25 to 65, at first at half speed.
    // Holding still first lets the place reached decide, not a flick. Row 1 is centred at a scroll
    // of 25 and row 2 at 75, so from 65 row 2 is nearer.
    world.StepFor(1);
    ui->Release();
    world.StepFor(2);
    EXPECT_EQ(chosen, rows[2]->Owner());
    EXPECT_THAT(chosen->GetTransform()->Position(), IsNear(Vector3::Zero));
}

}  // namespace
