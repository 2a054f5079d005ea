/*
 * Feeds touches and wheel notches to gesture recognisers and checks the messages they send. All
 * parts sit on one object: GestureInput, the recognisers, and a Listener whose methods they call
 * by name and which notes what it hears in one list. Tests send one event a frame with Send, then
 * pick out one kind of gesture with Of. Positions and changes are in pixels.
 */
#include "engine/gestures/GestureRecognizer.h"

#include "engine/meta/Type.h"
#include "support/EngineTest.h"

using namespace vantor;

namespace {

/// Notes each message of its recognisers: the kind, the phase and the gesture's change.
class Listener : public Component {
public:
    static void Describe(Type<Listener>& type) {
        // The recognisers know these handlers only by the text in messageName, so that text has to
        // match a name listed here.
        VANTOR_MEMBERS(type, OnDrag, OnPinch, OnTwist, OnTap, OnHold);
    }

    struct Heard {
        std::string kind;
        GesturePhase phase;
        // The meaning depends on the kind: movement for a drag, change and gap for a pinch, change
        // and total in degrees for a twist, the place for a tap, and for a hold the elapsed time
        // in x.
        float x = 0, y = 0;
        // Stays 0 for the twist, the tap and the hold, whose handlers do not fill it in.
        size_t fingers = 0;
    };

    void OnDrag(std::shared_ptr<DragGesture> g) {
        heard.push_back({"drag", g->phase, g->deltaMove.x, g->deltaMove.y, g->fingers.size()});
    }
    void OnPinch(std::shared_ptr<PinchGesture> g) {
        heard.push_back({"pinch", g->phase, g->delta, g->gap, g->fingers.size()});
    }
    void OnTwist(std::shared_ptr<TwistGesture> g) {
        heard.push_back({"twist", g->phase, g->deltaRotation, g->totalRotation});
    }
    void OnTap(std::shared_ptr<TapGesture> g) {
        heard.push_back({"tap", g->phase, g->position.x, g->position.y});
    }
    void OnHold(std::shared_ptr<LongPressGesture> g) { heard.push_back({"hold", g->phase, g->elapsedTime}); }

    std::vector<Heard> heard;
};

// Looks at kind, phase and x alone; y and the number of fingers need checks of their own.
MATCHER_P3(Was, kind, phase, x, "") {
    return arg.kind == kind && arg.phase == phase && std::abs(arg.x - x) < 1e-3f;
}

class GestureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto object = SceneObject::Create("GuesturePanel");
        input = object->Add<GestureInput>();
        listener = object->Add<Listener>();
        const auto named = [&]<class T>(T recognizer, const char* message) {
            recognizer->messageName = message;
        };
        named(object->Add<DragRecognizer>(), "OnDrag");
        named(object->Add<PinchRecognizer>(), "OnPinch");
        named(object->Add<TwistRecognizer>(), "OnTwist");
        named(object->Add<TapRecognizer>(), "OnTap");
        named(object->Add<LongPressRecognizer>(), "OnHold");
    }

    // One frame for each event keeps two moves from merging into one, so that each can give its
    // own message.
    void Send(InputEvent event) {
        Input::Inject(std::move(event));
        world.Step();
    }
    // Gives copies in the order heard; a result taken earlier does not grow when more events are
    // sent.
    std::vector<Listener::Heard> Of(const std::string& kind) const {
        std::vector<Listener::Heard> of;
        std::ranges::copy_if(listener->heard, std::back_inserter(of),
                             [&](const auto& h) { return h.kind == kind; });
        return of;
    }

    Ref<GestureInput> input;
    Ref<Listener> listener;
    /// 160 dots to the inch.
    const float pixelsPerCentimeter = 160 / 2.54f;
};

TEST_F(GestureTest, ADragStartsPastItsToleranceAndReportsEachMove) {
    Send(InputEvent::TouchDown({100, 100}));
    Send(InputEvent::TouchMove({110, 100}));  // 10 pixels: within a quarter of a centimetre.
    EXPECT_THAT(Of("drag"), testing::IsEmpty());
    // Now 20 pixels from the start, past the tolerance of about 15.7. The first message reports
    // all 20, not only the part beyond the tolerance.
    Send(InputEvent::TouchMove({120, 100}));
    Send(InputEvent::TouchMove({120, 105}));
    world.Step();
    Send(InputEvent::TouchUp({120, 105}));
    const auto drag = Of("drag");
    ASSERT_EQ(drag.size(), 4u);
    EXPECT_THAT(drag[0], Was("drag", GesturePhase::Started, 20));
    EXPECT_THAT(drag[1], Was("drag", GesturePhase::Updated, 0));
    EXPECT_EQ(drag[1].y, 5);
    EXPECT_THAT(drag[2], Was("drag", GesturePhase::Updated, 0)) << "a still finger is still reported";
    EXPECT_THAT(drag[3], Was("drag", GesturePhase::Ended, 0));
}

TEST_F(GestureTest, TwoFingersPinchInPixelsAndTwistInDegrees) {
    Send(InputEvent::TouchDown({100, 100}, 1));
    Send(InputEvent::TouchDown({200, 100}, 2));
    Send(InputEvent::TouchMove({220, 100}, 2));  // Parted by 20 pixels: a pinch.
    // The fingers are 120 pixels apart in x, so a rise of 120 * tan(10°), about 21 pixels, turns
    // their line by 10 degrees. It also widens the gap to about 122, which is why the pinch may
    // have further updates and is checked for at least two messages.
    Send(InputEvent::TouchMove({220, 100 + 120 * std::tan(10 * kRadiansPerDegree)}, 2));
    // Lifting one of the two fingers ends both gestures.
    Send(InputEvent::TouchUp({100, 100}, 1));
    const auto pinch = Of("pinch");
    ASSERT_GE(pinch.size(), 2u);
    EXPECT_THAT(pinch[0], Was("pinch", GesturePhase::Started, 20));
    EXPECT_EQ(pinch.back().phase, GesturePhase::Ended);
    const auto twist = Of("twist");
    ASSERT_EQ(twist.size(), 2u);
    EXPECT_THAT(twist[0], Was("twist", GesturePhase::Started, 10));
    EXPECT_EQ(twist[1].phase, GesturePhase::Ended);
    EXPECT_THAT(Of("drag"), testing::IsEmpty()) << "a drag wants one finger";

    PinchGesture centimetres;
    centimetres.delta = pixelsPerCentimeter;
    EXPECT_FLOAT_EQ(centimetres.DeltaCentimeters(), 1);
}

TEST_F(GestureTest, EachWheelNotchIsHalfACentimetreOfPinch) {
    Send(InputEvent::Wheel(2));
    Send(InputEvent::Wheel(-1));
    // A frame without the wheel, so that the pinch can end.
    world.Step();
    const auto pinch = Of("pinch");
    ASSERT_EQ(pinch.size(), 4u);
    EXPECT_THAT(pinch[0], Was("pinch", GesturePhase::Started, 0));
    // Two notches of half a centimetre are 1 cm, about 63 pixels; the notch back gives half of
    // that, negative. The start itself carries no change.
    EXPECT_THAT(pinch[1], Was("pinch", GesturePhase::Updated, pixelsPerCentimeter));
    EXPECT_THAT(pinch[2], Was("pinch", GesturePhase::Updated, -pixelsPerCentimeter / 2));
    EXPECT_THAT(pinch[3], Was("pinch", GesturePhase::Ended, 0));
}

TEST_F(GestureTest, AQuickStillTouchTapsAndALongOneHolds) {
    Send(InputEvent::TouchDown({50, 60}));
    // Two pixels of drift still make a tap, and it is placed where the finger was lifted.
    Send(InputEvent::TouchUp({52, 60}));
    ASSERT_EQ(Of("tap").size(), 1u);
    EXPECT_THAT(Of("tap")[0], Was("tap", GesturePhase::Ended, 52));

    Send(InputEvent::TouchDown({50, 60}));
    // Longer than the second after which a touch is a hold.
    world.StepFor(1.1f);
    Send(InputEvent::TouchUp({50, 60}));
    EXPECT_EQ(Of("tap").size(), 1u) << "too slow for a tap";
    ASSERT_EQ(Of("hold").size(), 1u);
    EXPECT_GE(Of("hold")[0].x, 1);
}

TEST_F(GestureTest, SwitchingTheInputOffCancelsWhatIsUnderWay) {
    Send(InputEvent::TouchDown({100, 100}));
    Send(InputEvent::TouchMove({140, 100}));
    input->SetEnabled(false);
    world.Step();
    // Must go unheard: the list ends with the start and the cancellation, with no update after
    // them.
    Send(InputEvent::TouchMove({180, 100}));
    const auto drag = Of("drag");
    ASSERT_EQ(drag.size(), 2u);
    EXPECT_EQ(drag[1].phase, GesturePhase::Cancelled);
}

}  // namespace

// Names in an unnamed namespace stay visible to the rest of the file, so Listener can be
// registered from out here.
VANTOR_TYPE(Listener);
