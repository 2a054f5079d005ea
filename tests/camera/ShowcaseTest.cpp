/*
 * Runs two showcase cameras through placement, dragging, zooming and timed moves, comparing the
 * resulting position, yaw and field of view with worked geometry. One fixture template serves both
 * camera types. A test first places the camera with SetCameraPos, then feeds input or starts a
 * move with ChangeTarget followed by ChangeState, and steps the world past the move's duration.
 * The hall camera also has to announce the end of its move through an event, which a small
 * listener component counts.
 */
#include "camera/ShowcaseCamera.h"
#include "engine/meta/Type.h"
#include "host/GfxLogicBrige.h"
#include "support/EngineTest.h"

using namespace vantor;

namespace {

/// A showcase camera with a field of view of 25, whose moves last a second (0.5 for the target turn and
/// the orbit blend), placed 10 units in front of the origin and looking at it. The screen is 1280 by 720.
template <class T>
class ShowcaseTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto object = SceneObject::Create("Showcase");
        camera = object->Add<Camera>();
        camera->fieldOfView = 25;
        showcase = object->Add<T>();
        // Calls pick a duration by its index in this array, so the valid indices here are 0 to 6.
        showcase->durationArray = {1, 1, 1, 1, 1, 0.5f, 0.5f};
    }

    Vector3 Position() const { return camera->GetTransform()->Position(); }
    /// The yaw of the camera's forward, from +z towards +x.
    float Yaw() const {
        const Vector3 forward = camera->GetTransform()->Forward();
        // Taking x before z makes +z yaw 0, +x yaw 90 and -x yaw -90.
        return std::atan2(forward.x, forward.z) * kDegreesPerRadian;
    }

    Ref<Camera> camera;
    Ref<T> showcase;
};

using DestinyCameraTest = ShowcaseTest<DestinyCamera>;

TEST_F(DestinyCameraTest, DragsOrbitTheCentreWithDecayingStepsWithinThePitchLimits) {
    // The factors 16 / 9 and 256 / 81 are the aspect of the 1280 by 720 screen and its square. The
    // result is about -1.517 degrees.
    EXPECT_NEAR(showcase->viewOffset, 17.976f * 16 / 9 - 2.54f * 256 / 81 - 25.447f, 1e-4f);
    EXPECT_FALSE(showcase->Init());
    showcase->SetCameraPos({}, 10, {0, 0, -10}, 0, 25);
    EXPECT_TRUE(showcase->Init());
    EXPECT_THAT(Position(), IsNear(Vector3{0, 0, -10}));

    // An input of 10 turns the view by 1 degree in the first step and 0.8 of that in the next, so
    // the second position lies at 1.8 degrees in all.
    showcase->SetInputT({10, 0});  // A degree, then 0.8.
    world.Step();
    EXPECT_THAT(Position(), IsNear(Vector3{-10 * std::sin(1 * kRadiansPerDegree), 0,
                                           -10 * std::cos(1 * kRadiansPerDegree)}));
    world.Step();
    EXPECT_THAT(Position(), IsNear(Vector3{-10 * std::sin(1.8f * kRadiansPerDegree), 0,
                                           -10 * std::cos(1.8f * kRadiansPerDegree)}));
    EXPECT_NEAR(Yaw(), 1.8f, 1e-3f) << "looking at the centre";

    showcase->SetInputT({0, -1000});  // Far past 60 degrees above the centre.
    world.Step();
    // At the limit of 60 degrees and a radius of 10 the height is about 8.66, however large the
    // drag.
    EXPECT_NEAR(Position().y, 10 * std::sin(60 * kRadiansPerDegree), 1e-3f);

    showcase->SetInputS(10);
    world.Step();
    EXPECT_EQ(camera->fieldOfView, 35) << "the zoom's limit";
}

TEST_F(DestinyCameraTest, AFixedMoveRunsAlongTheLineAndIgnoresInput) {
    showcase->SetCameraPos({}, 10, {0, 0, -10}, 0, 25);
    showcase->ChangeTarget({}, 10, {10, 0, 0}, 0, 25);
    showcase->ChangeState(DestinyCamera::CameraState::Fixed);
    showcase->SetInputT({100, 0});
    EXPECT_EQ(showcase->inputTX, 0);
    world.StepFor(0.5f);
    // Halfway along the straight line, about 7.07 from the centre; an orbit would have kept the
    // distance at 10.
    EXPECT_THAT(Position(), IsNear(Vector3{5, 0, -5}, 0.1f));
    world.StepFor(0.55f);
    EXPECT_THAT(Position(), IsNear(Vector3{10, 0, 0}));
    EXPECT_NEAR(Yaw(), -90, 1e-3f);
    EXPECT_TRUE(showcase->isFinish);
}

TEST_F(DestinyCameraTest, ASelectedTargetTurnsTheViewByHalfTheFieldOfViewAndTheAspect) {
    showcase->SetCameraPos({}, 10, {0, 0, -10}, 0, 25);
    showcase->SelectTarget(true);
    world.StepFor(0.55f);
    // With a field of view of 25 and an offset of about -1.517, the yaw comes to about 10.98. The
    // wait of 0.55 outlasts the turn's 0.5.
    EXPECT_NEAR(Yaw(), 12.5f + showcase->viewOffset, 1e-3f);
    const float blend = showcase->factorXX;
    showcase->SelectTarget(true);
    EXPECT_EQ(showcase->factorXX, blend) << "the same value restarts nothing";
    showcase->SelectTarget(false);
    world.StepFor(0.55f);
    EXPECT_NEAR(Yaw(), 0, 1e-3f);
}

TEST_F(DestinyCameraTest, AMissingDurationIsAnErrorAndChangesNothing) {
    // The array holds seven entries, so index 7 is one past the end. The call fails before it
    // places the camera, which is why Init still returns false.
    EXPECT_THAT([&] { showcase->SetCameraPos({}, 10, {0, 0, -10}, 7, 25); }, FailsWith("no duration 7"));
    EXPECT_FALSE(showcase->Init());
}

using HallCameraTest = ShowcaseTest<HalvrenDianCamera>;

class Finishes : public Component {
public:
    static void Describe(Type<Finishes>& type) { VANTOR_MEMBERS(type, Heard); }
    void Heard() { ++count; }
    int count = 0;
};

TEST_F(DestinyCameraTest, ACameraGivenAfterWakingIsTheOneThatMoves) {
    const auto other = SceneObject::Create("Other")->Add<Camera>();
    // Added before SetCamera, so that the blur switched on by selecting a target is the one beside
    // the new camera.
    const auto filter = other->Owner()->Add<ImageEffect_BlurAndHollow>();
    showcase->SetCamera(other);
    showcase->SetCameraPos({}, 10, {0, 0, -10}, 0, 25);
    EXPECT_THAT(other->GetTransform()->Position(), IsNear(Vector3{0, 0, -10}));
    EXPECT_THAT(Position(), IsNear(Vector3::Zero)) << "the first camera stays";
    showcase->SelectTarget(true);
    EXPECT_TRUE(filter->Enabled());
}

TEST_F(HallCameraTest, InputWaitsForTheFirstMoveWhoseEndIsAnnouncedOnce) {
    const auto finishes = SceneObject::Create("Listener")->Add<Finishes>();
    GfxLogicBrige::GfxEventManager().RegisterEvent(GfxEventType::Gfx_OnHalvrenDianCameraFinish,
                                                   finishes.Get(), &Finishes::Heard);
    world.Step();
    showcase->SetCameraPos({}, Quaternion::Identity, {0, 0, -10}, 0, 25);
    // Unlike the other showcase camera, placement alone is not enough here: Init stays false and
    // the drag that follows is dropped.
    EXPECT_FALSE(showcase->Init()) << "placed, but not yet put to work";
    showcase->SetInputT({10, 0});
    EXPECT_EQ(showcase->inputTX, 0);

    showcase->ChangeTarget({}, Quaternion::FromEuler(0, 90, 0), {-10, 0, 0}, 0, 25);
    showcase->ChangeState(HalvrenDianCamera::HVDCameraState::Free);
    // Half of the one-second move, so nothing is announced yet; 0.55 more passes the end. The
    // extra second afterwards shows that the announcement is not repeated.
    world.StepFor(0.5f);
    EXPECT_EQ(finishes->count, 0);
    world.StepFor(0.55f);
    EXPECT_EQ(finishes->count, 1);
    EXPECT_THAT(Position(), IsNear(Vector3{-10, 0, 0}));
    EXPECT_NEAR(Yaw(), 90, 1e-3f) << "the viewpoint's own rotation";
    world.StepFor(1);
    EXPECT_EQ(finishes->count, 1);
}

}  // namespace

// Stands at global scope, where a type from the unnamed namespace above can still be named because
// it is in the same source file.
VANTOR_TYPE(Finishes);
