/*
 * Flies a camera between viewpoints and lets the player orbit and zoom around a centre.
 * `SetCameraPos` jumps to a viewpoint; `ChangeTarget` only loads one, and `ChangeState` then takes
 * the current pose as the start and restarts the progress factors. Every frame `OnFrame` advances
 * these factors from 0 to 1 and passes them through the state's curves to blend view angle,
 * position and rotation. The base class holds this shared state and the free zoom and orbit, while
 * the two derived cameras choose the curves and the rotation to aim for.
 */
#include "camera/ShowcaseCamera.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/base/Clock.h"
#include "engine/meta/Type.h"
#include "host/GfxLogicBrige.h"

using vantor::Curve;
using vantor::Quaternion;
using vantor::Vector3;

namespace {

/// The yaw of a vector's ground part from +z towards +x, in (-180, 180]; 0 without a ground part.
float SignedYaw(Vector3 v) {
    // Needed for signed zeros: `atan2` of 0 and -0 gives 180 degrees, not 0.
    if (v.x == 0 && v.z == 0) return 0;
    return std::atan2(v.x, v.z) * vantor::kDegreesPerRadian;
}

/// The same, from above 0 up to 360.
float PositiveYaw(Vector3 v) {
    // For example, -90 becomes 270 and 0 becomes 360.
    const float yaw = SignedYaw(v);
    return yaw > 0 ? yaw : yaw + 360;
}

/// 180 when the camera stands level with the point that it looks at along `v`, more when above it.
float OrbitPitch(Vector3 v) {
    return 90 + vantor::Angle(Vector3::Up, v);
}

/// `pitch` about the world x axis, then `yaw` about world up.
Quaternion Orbit(float pitch, float yaw) {
    // A pitch of 180 turns the vector (0, 0, 5) into (0, 0, -5), so at yaw 360 the camera stands 5
    // behind the centre on z and looks along +z.
    return Quaternion::AroundAxis(Vector3::Up, yaw) * Quaternion::AroundAxis(Vector3::Right, pitch);
}

Quaternion Look(Vector3 direction) {
    return Quaternion::LookAlong(direction, Vector3::Up);
}

float Blend(float a, float b, float c) {
    // `c` isn't clamped, so a curve that leaves the range 0 to 1 carries the result past `a` or
    // `b`.
    return a * (1 - c) + b * c;
}

Vector3 Blend(Vector3 a, Vector3 b, float c) {
    return a * (1 - c) + b * c;
}

/// Pending input decays towards zero, though in single precision it never quite arrives.
void Decay(float& input, float smooth) {
    // With `smooth` 0.1 an input of 2 becomes 1.8, then 1.62. The step is per call, whatever the
    // frame time.
    input = (0 - input) * smooth + input;
}

}  // namespace

Curve ShowcaseCamera::Ramp() {
    return {{{0, 0, 0, 1}, {1, 1, 1, 0}}};
}

void ShowcaseCamera::OnWake() {
    // Passing the camera that is already set still refreshes the cached transform and looks for a
    // missing filter.
    SetCamera(m_Camera ? m_Camera : Owner()->Get<vantor::Camera>());
    if (m_Camera) offsetS = m_Camera->fieldOfView;
    // The height is at least 1, so a screen without a size doesn't divide by zero.
    const double aspect = vantor::Clamp(static_cast<float>(vantor::Screen::Width()) /
                                            static_cast<float>(std::max(vantor::Screen::Height(), 1)),
                                        1, 1.8f);
    // A fit over the clamped aspect, used by `DestinyCamera::Turn`: a square screen gives about
    // -10.01 degrees, one of 1.8 or wider about -1.32.
    viewOffset = static_cast<float>(17.976 * aspect - 2.54 * aspect * aspect - 25.447);
    SetFilter(false);
}

void ShowcaseCamera::SetCamera(vantor::Ref<vantor::Camera> camera) {
    const bool isNew = camera != m_Camera;
    m_Camera = camera;
    cameraT = camera ? camera->GetTransform() : nullptr;
    // A new camera brings its own filter. At waking the filter may come after the camera among its
    // object's components, so it is looked for again then.
    if (!camera || (!isNew && m_ImageEffect)) return;
    if (const auto filter = camera->Owner()->Get<ImageEffect_BlurAndHollow>()) m_ImageEffect = filter;
}

// New input replaces what is pending instead of adding to it, and is dropped in states that don't
// take input.
void ShowcaseCamera::SetInputT(vantor::Vector2 move) {
    if (!TakesInput()) return;
    inputTX = move.x * offsetTRate;
    inputTY = move.y * offsetTRate;
}

void ShowcaseCamera::SetInputS(float value) {
    if (TakesInput()) inputS = offsetSRate * value;
}

// The steps also read fixed entries: both free steps need index 5, and `OrbitFixedStep` needs 5
// and 6. `durationArray` must therefore hold at least six entries, or seven when that state is
// used.
float ShowcaseCamera::DurationAt(int index) const {
    if (index < 0 || index >= static_cast<int>(durationArray.size()))
        throw vantor::Error("{} has no duration {}; it has {}", Name(), index, durationArray.size());
    return durationArray[index];
}

// Moves `factor` on by this frame's share of `seconds` and tells whether it went past 1. At 0.9, a
// frame of 0.05 s in a move of 0.25 s adds 0.2: the sum 1.1 returns true and `factor` is held at
// 1.
bool ShowcaseCamera::Advance(float& factor, float seconds) {
    // No time at all completes the move, rather than dividing by nothing.
    factor = seconds > 0 ? factor + vantor::Clock::Delta() / seconds : 2;
    const bool hasPassed = factor > 1;
    factor = vantor::Clamp01(factor);
    return hasPassed;
}

void ShowcaseCamera::SetFilter(bool isOn) const {
    if (m_ImageEffect) m_ImageEffect->SetEnabled(isOn);
}

void ShowcaseCamera::PrepareMove(Vector3 center, float distance, Vector3 viewpoint, int durationIndex,
                                 float fov) {
    // Looked up first, so that a bad index throws before any field has changed.
    const float seconds = DurationAt(durationIndex);
    // Left-over input would otherwise make the free states orbit or zoom instead of following the
    // new move.
    inputS = inputTX = inputTY = 0;
    rotateCenter = center;
    rotateDis = distance;
    fixedPos = viewpoint;
    defaultOffsetS = fov;
    duration = seconds;
    // The free states read `targetPos` and the fixed ones `fixedPos`; both get the same viewpoint.
    targetPos = viewpoint;
}

// Jumps without a move: start pose and factors are set as if a move had just ended here, so the
// next step has nothing left to blend. `PrepareMove` must run first, since `startDis` is copied
// from `rotateDis`.
void ShowcaseCamera::PlaceAt(Vector3 viewpoint, Quaternion rotation) {
    if (cameraT) {
        cameraT->SetPosition(viewpoint);
        cameraT->SetRotation(rotation);
        startPosition = cameraT->Position();
        startRotation = cameraT->Rotation();
    }
    startDis = rotateDis;
    factorX = factorXX = factorXXX = 1;
    isFinish = true;
    SetFilter(false);
}

void ShowcaseCamera::BeginMove() {
    if (cameraT) {
        // Measured to the new centre, so the target has to be loaded before the state changes.
        startDis = Distance(cameraT->Position(), rotateCenter);
        startPosition = cameraT->Position();
        startRotation = cameraT->Rotation();
    }
    // `factorXX` is left alone: it times the turn towards a selected target, which `SelectTarget`
    // restarts by itself.
    factorX = factorXXX = 0;
    isFinish = false;
}

void ShowcaseCamera::SelectTarget(bool value) {
    // Repeating the current value must not restart the turn.
    if (value == selectTarget) return;
    factorXX = 0;
    selectTarget = value;
    SetFilter(value);
}

void ShowcaseCamera::SetView(float fov) const {
    if (m_Camera) m_Camera->fieldOfView = fov;
}

void ShowcaseCamera::FreeZoom(const Curve& view) {
    // Decaying input stays non-zero, so after a zoom this branch keeps the player's view angle
    // until `inputS` is set to 0, as `PrepareMove` does.
    if (inputS != 0) {
        offsetS = vantor::Clamp(offsetS + inputS, viewMin, viewMax);
        SetView(offsetS);
        Decay(inputS, stopSSmooth);
        return;
    }
    // Blends from the current value, not from the one at the start, so the steps compound: from 60
    // towards 40, a curve value of 0.5 gives 50, then 45.
    offsetS = Blend(offsetS, defaultOffsetS, view.Evaluate(factorX));
    SetView(offsetS);
}

// Returns false and leaves `look` unset when there is no input, so the caller must then place and
// aim the camera itself. `cameraT` must not be null; both `OnFrame` methods check it.
bool ShowcaseCamera::FreeOrbit(const Curve& distance, Quaternion& look) {
    if (inputTX == 0 && inputTY == 0) return false;
    const Vector3 toCenter = rotateCenter - cameraT->Position();
    // The angles are read back from the camera's present position, so each frame's input adds to
    // the last. The remainder wraps the yaw: 350 plus 20 gives 10.
    offsetTX = std::fmod(PositiveYaw(toCenter) + inputTX, 360.0f);
    offsetTY = vantor::Clamp(OrbitPitch(toCenter) - inputTY, viewYMin, viewYMax);
    // The distance still follows the running move, so a drag during the move doesn't make the
    // camera jump to its final distance.
    const float reach = Blend(startDis, rotateDis, distance.Evaluate(factorX));
    cameraT->SetPosition(rotateCenter + Orbit(offsetTY, offsetTX) * Vector3{0, 0, reach});
    Decay(inputTX, stopTSmooth);
    Decay(inputTY, stopTSmooth);
    look = Look(rotateCenter - cameraT->Position());
    return true;
}

void DestinyCamera::OnWake() {
    Instance = this;
    ShowcaseCamera::OnWake();
}

bool DestinyCamera::TakesInput() const {
    return state == CameraState::Free || state == CameraState::FreeSupplement ||
           state == CameraState::FreeExtraSupplement;
}

// Turns the view aside by half the view angle plus the screen's correction: 40 degrees on a screen
// of aspect 1.8 gives about 18.68.
Quaternion DestinyCamera::Turn() const {
    return Quaternion::AroundAxis(Vector3::Up, offsetS * 0.5f + viewOffset);
}

void DestinyCamera::SetCameraPos(Vector3 center, float distance, Vector3 viewpoint, int durationIndex,
                                 float fov) {
    PrepareMove(center, distance, viewpoint, durationIndex, fov);
    PlaceAt(viewpoint, Look(center - viewpoint));
    state = CameraState::Free;
    // Written directly, since `PlaceAt` has already turned the filter off and set `factorXX` to 1;
    // `SelectTarget` would play the turn back.
    selectTarget = false;
}

void DestinyCamera::ChangeTarget(Vector3 center, float distance, Vector3 viewpoint, int durationIndex,
                                 float fov) {
    PrepareMove(center, distance, viewpoint, durationIndex, fov);
}

void DestinyCamera::ChangeState(CameraState next) {
    state = next;
    BeginMove();
}

void DestinyCamera::OnFrame() {
    if (!cameraT) return;
    switch (state) {
        case CameraState::Free:
            FreeStep(animationCurve1, animationCurve2, animationCurve3, animationCurve4);
            break;
        case CameraState::FreeSupplement:
            FreeStep(animationCurve1000, animationCurve2000, animationCurve3000, animationCurve4000);
            break;
        case CameraState::FreeExtraSupplement:
            FreeStep(animationCurve100000, animationCurve200000, animationCurve300000, animationCurve400000);
            break;
        case CameraState::Fixed: FixedStep(animationCurve10, animationCurve20, animationCurve30, true); break;
        case CameraState::FixedToFree:
            if (FixedStep(animationCurve100, animationCurve200, animationCurve300, false)) {
                // `ChangeState` takes the reached pose as the new start but sets `factorX` to 0.
                // Setting the factors to 1 afterwards keeps the free state from playing a second
                // move.
                ChangeState(CameraState::Free);
                factorX = factorXX = factorXXX = 1;
            }
            break;
        case CameraState::FixedSupplement: OrbitFixedStep(); break;
        case CameraState::Default: break;
    }
}

void DestinyCamera::FreeStep(const Curve& view, const Curve& distance, const Curve& rotation,
                             const Curve& turn) {
    isFinish = Advance(factorX, duration);
    FreeZoom(view);
    Quaternion look;
    if (!FreeOrbit(distance, look)) {
        cameraT->SetPosition(Blend(startPosition, targetPos, distance.Evaluate(factorX)));
        // Aims as from the final viewpoint, not from the present position, so the rotation has a
        // fixed goal during the move.
        look = Look(rotateCenter - targetPos);
    }
    Advance(factorXX, DurationAt(5));
    const float k = turn.Evaluate(factorXX);
    // `SelectTarget` sets `factorXX` to 0, so each direction starts from the other's end:
    // selecting goes from no turn to the full one, deselecting back.
    const Quaternion turned = selectTarget ? vantor::Slerp(Quaternion::Identity, Turn(), k)
                                           : vantor::Slerp(Turn(), Quaternion::Identity, k);
    cameraT->SetRotation(vantor::Slerp(startRotation, look * turned, rotation.Evaluate(factorX)));
}

// Returns true only on the step that completes the move. After that it returns at once and leaves
// the camera where it is.
bool DestinyCamera::FixedStep(const Curve& view, const Curve& position, const Curve& rotation, bool turns) {
    if (isFinish) return false;
    isFinish = Advance(factorX, duration);
    offsetS = Blend(offsetS, defaultOffsetS, view.Evaluate(factorX));
    SetView(offsetS);
    cameraT->SetPosition(Blend(startPosition, fixedPos, position.Evaluate(factorX)));
    Quaternion look = Look(rotateCenter - cameraT->Position());
    if (turns && selectTarget) look = look * Turn();
    cameraT->SetRotation(vantor::Slerp(startRotation, look, rotation.Evaluate(factorX)));
    inputTX = 0.01f;  // So that a free state after it starts orbiting from here.
    if (isFinish) factorX = factorXX = factorXXX = 1;
    return isFinish;
}

// Moves the camera around the centre on an arc, where `FixedStep` takes the straight line.
// Direction and distance are blended separately, each with its own factor and curve.
void DestinyCamera::OrbitFixedStep() {
    if (isFinish) return;
    Advance(factorX, duration);
    offsetS = Blend(offsetS, defaultOffsetS, animationCurve10000.Evaluate(factorX));
    SetView(offsetS);
    const auto orbitOf = [&](Vector3 from) {
        const Vector3 toCenter = rotateCenter - from;
        return Orbit(std::fmod(vantor::Angle(Vector3::Up, toCenter) + 90, 360.0f), PositiveYaw(toCenter));
    };
    const Quaternion from = orbitOf(startPosition), to = orbitOf(fixedPos);
    // This factor alone decides the end, over the seconds at index 6. Zoom and distance run on
    // `duration`, so a longer `duration` is cut short when the arc ends.
    isFinish = Advance(factorXXX, DurationAt(6));
    const Quaternion orbit = vantor::Slerp(from, to, animationCurve40000.Evaluate(factorXXX));
    const float reach = Blend(startDis, rotateDis, animationCurve20000.Evaluate(factorX));
    cameraT->SetPosition(rotateCenter + orbit * Vector3{0, 0, reach});
    const Quaternion look = Look(rotateCenter - cameraT->Position());
    // Without a selected target both ends of the blend are `look`, and the camera faces the
    // centre.
    const Quaternion target = selectTarget ? look * Turn() : look;
    Advance(factorXX, DurationAt(5));
    cameraT->SetRotation(vantor::Slerp(look, target, animationCurve30000.Evaluate(factorXX)));
    inputTX = 0.01f;
    if (isFinish) factorX = factorXX = factorXXX = 1;
}

void HalvrenDianCamera::OnWake() {
    Instance = this;
    ShowcaseCamera::OnWake();
}

// Unlike `DestinyCamera`, leaves `state` as it is and takes the final rotation from the caller
// instead of aiming at the centre.
void HalvrenDianCamera::SetCameraPos(Vector3 center, Quaternion tarRrotate, Vector3 viewpoint,
                                     int durationIndex, float fov) {
    ChangeTarget(center, tarRrotate, viewpoint, durationIndex, fov);
    PlaceAt(viewpoint, tarRrotate);
    selectTarget = true;
}

void HalvrenDianCamera::ChangeTarget(Vector3 center, Quaternion tarRrotate, Vector3 viewpoint,
                                     int durationIndex, float fov) {
    // The orbit distance is derived from the two points, so it always fits the viewpoint.
    PrepareMove(center, Distance(center, viewpoint), viewpoint, durationIndex, fov);
    targetRot = tarRrotate;
}

void HalvrenDianCamera::ChangeState(HVDCameraState next) {
    state = next;
    BeginMove();
}

void HalvrenDianCamera::Finish() const {
    GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_OnHalvrenDianCameraFinish);
}

void HalvrenDianCamera::OnFrame() {
    if (!cameraT) return;
    // One step a frame, even when the finish event's handler changes the state.
    switch (state) {
        case HVDCameraState::Free: FreeStep(); break;
        case HVDCameraState::Fixed: FixedStep(); break;
        case HVDCameraState::Default: break;
    }
}

void HalvrenDianCamera::FreeStep() {
    const bool wasFinished = isFinish;
    isFinish = Advance(factorX, duration);
    // `Advance` returns true again on later frames, so the old value is needed to fire only on the
    // change. After `PlaceAt` the move counts as finished and no event follows. The handler runs
    // before the pose is set: if it changes the state, the rest of this step works with the new
    // start pose and factors.
    if (!wasFinished && isFinish) Finish();
    FreeZoom(animationCurve1000);
    Quaternion target;
    if (!FreeOrbit(animationCurve2000, target)) {
        cameraT->SetPosition(Blend(startPosition, targetPos, animationCurve2000.Evaluate(factorX)));
        target = targetRot;
    }
    Advance(factorXX, DurationAt(5));
    cameraT->SetRotation(vantor::Slerp(startRotation, target, animationCurve3000.Evaluate(factorX)));
}

void HalvrenDianCamera::FixedStep() {
    if (isFinish) return;
    isFinish = Advance(factorX, duration);
    offsetS = Blend(offsetS, defaultOffsetS, animationCurve10.Evaluate(factorX));
    SetView(offsetS);
    cameraT->SetPosition(Blend(startPosition, fixedPos, animationCurve20.Evaluate(factorX)));
    cameraT->SetRotation(vantor::Slerp(startRotation, targetRot, animationCurve30.Evaluate(factorX)));
    inputTX = 0.01f;
    if (!isFinish) return;
    factorX = factorXX = factorXXX = 1;
    // Fired last, so that a handler that starts a new move keeps its factors at 0; the line above
    // would otherwise overwrite them with 1.
    Finish();
}

void ShowcaseCamera::Describe(vantor::Type<ShowcaseCamera>& type) {
    // Goes through the setter, because a changed camera must also renew `cameraT` and the filter.
    type.StoredProperty("m_Camera", &ShowcaseCamera::GetCamera, &ShowcaseCamera::SetCamera);
    VANTOR_MEMBERS(type, m_ImageEffect, inputS, offsetS, defaultOffsetS, offsetSRate, stopSSmooth, viewMin,
                   viewMax, viewOffset, inputTX, inputTY, offsetTX, offsetTY, offsetTRate, stopTSmooth,
                   viewYMin, viewYMax, rotateCenter, rotateDis, fixedPos, selectTarget, durationArray,
                   duration, factorX, factorXX, factorXXX, isFinish, startDis, startPosition, startRotation,
                   targetPos, SetInputT, SetInputS, SelectTarget);
    type.Property("Init", &ShowcaseCamera::Init);
}

void DestinyCamera::Describe(vantor::Type<DestinyCamera>& type) {
    type.Base<ShowcaseCamera>();
    VANTOR_MEMBERS(type, Instance, state, ChangeState, animationCurve1, animationCurve2, animationCurve3,
                   animationCurve4, animationCurve10, animationCurve20, animationCurve30, animationCurve100,
                   animationCurve200, animationCurve300, animationCurve1000, animationCurve2000,
                   animationCurve3000, animationCurve4000, animationCurve10000, animationCurve20000,
                   animationCurve30000, animationCurve40000, animationCurve100000, animationCurve200000,
                   animationCurve300000, animationCurve400000);
    // The argument names follow the fields that they fill, such as `fixedPos` for `viewpoint`.
    type.Member("SetCameraPos", &DestinyCamera::SetCameraPos,
                "rotateCenter, rotateDis, fixedPos, durationIndex, defaultOffsetS");
    type.Member("ChangeTarget", &DestinyCamera::ChangeTarget,
                "rotateCenter, rotateDis, fixedPos, durationIndex, defaultOffsetS");
}

void HalvrenDianCamera::Describe(vantor::Type<HalvrenDianCamera>& type) {
    type.Base<ShowcaseCamera>();
    VANTOR_MEMBERS(type, Instance, state, targetRot, ChangeState, animationCurve1000, animationCurve2000,
                   animationCurve3000, animationCurve10, animationCurve20, animationCurve30);
    type.Member("SetCameraPos", &HalvrenDianCamera::SetCameraPos,
                "rotateCenter, tarRrotate, fixedPos, durationIndex, defaultOffsetS");
    type.Member("ChangeTarget", &HalvrenDianCamera::ChangeTarget,
                "rotateCenter, tarRrotate, fixedPos, durationIndex, defaultOffsetS");
}

VANTOR_ENUM(DestinyCamera::CameraState, Default, Free, Fixed, FixedToFree, FreeSupplement, FixedSupplement,
            FreeExtraSupplement);
VANTOR_ENUM(HalvrenDianCamera::HVDCameraState, Default, Free, Fixed);
VANTOR_TYPE(ShowcaseCamera);
VANTOR_TYPE(DestinyCamera);
VANTOR_TYPE(HalvrenDianCamera);
