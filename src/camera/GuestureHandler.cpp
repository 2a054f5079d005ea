/*
 * Turns recogniser callbacks into camera input and raw touches into world clicks. OnMyDrag and
 * OnPinch each keep a flag from an accepted start to the end, and pass moves on through Route
 * while it is set. Separately, OnFrame runs TestTouchDown and then TestTouchUp, which share
 * fingerId and m_isClickOnUILayer: the first notes what the finger landed on, the second decides
 * whether its lift is a click. The pinch flag links both paths, since a lift during or just after
 * a pinch fires no click.
 */
#include "camera/GuestureHandler.h"

#include "camera/CameraLogic.h"
#include "camera/JoyStickLogic.h"
#include "camera/ShowcaseCamera.h"
#include "engine/device/Input.h"
#include "engine/meta/Type.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Waits.h"
#include "engine/ui/input/InterfaceCamera.h"
#include "host/GfxLogicBrige.h"
#include "host/GfxUtils.h"
#include "host/KXGameConst.h"

using vantor::GesturePhase;
using vantor::Layers;
using vantor::Ref;
using vantor::Vector2;
using vantor::Vector3;

namespace {

/// Hands orbit or zoom input to the first camera that takes it: a showcase camera that is initialised,
/// else the field camera.
template <class Showcase, class Field>
void Route(Showcase toShowcase, Field toField) {
    // The order of the tests is the priority. Nothing is remembered between calls, so the receiver
    // is chosen anew for every move and can change in the middle of a drag.
    if (const Ref<DestinyCamera> destiny = DestinyCamera::Instance; destiny && destiny->Init()) {
        // The callers pass generic lambdas here, so both showcase classes must offer SetInputT and
        // SetInputS under these names.
        toShowcase(*destiny);
    } else if (const Ref<HalvrenDianCamera> hall = HalvrenDianCamera::Instance; hall && hall->Init()) {
        toShowcase(*hall);
    } else if (const Ref<CameraLogic> field = CameraLogic::Instance) {
        toField(*field);
    }
}

bool IsFieldCameraJumping() {
    const Ref<CameraLogic> field = CameraLogic::Instance;
    return field && field->IsJumping();
}

/// The hits of the interface camera's ray through a screen point, within 100 units.
const std::vector<vantor::RayHit>& InterfaceHits(Vector2 screenPoint, int mask) {
    // One buffer serves all calls and spares an allocation per query. The returned reference
    // therefore holds its hits only until the next call, and a caller must finish its loop before
    // asking again. Without an interface camera the list is empty.
    static std::vector<vantor::RayHit> hits;
    hits.clear();
    if (const Ref<vantor::Camera> camera = vantor::InterfaceCamera::MainCamera())
        vantor::Physics::CastRayAll(camera->RayThrough(screenPoint), 100, mask, hits);
    return hits;
}

}  // namespace

void GuestureHandler::OnMyDrag(std::shared_ptr<vantor::DragGesture> gesture) {
    if (!gesture || gesture->fingers.empty()) return;
    const int finger = gesture->fingers.front().index;
    // A jump ignores the drag's start and moves, but its end comes through, or the camera would stay held.
    const bool isEnd = gesture->phase != GesturePhase::Started && gesture->phase != GesturePhase::Updated;
    if (!isEnd && IsFieldCameraJumping()) return;
    if (gesture->phase == GesturePhase::Started) {
        // A drag that starts with several fingers is left alone, as it may belong to a pinch.
        if (gesture->fingers.size() > 1) return;
        const int mask = Layers::MaskOf(KXGameConst::LAY_IDX_UI) |
                         Layers::MaskOf(KXGameConst::LAY_IDX_JoyStick) |
                         Layers::MaskOf(KXGameConst::LAY_IDX_Story2);
        for (const vantor::RayHit& hit : InterfaceHits(gesture->startPosition, mask)) {
            // A visible widget, stick or story element under the starting point keeps the drag
            // from beginning, so the camera does not turn beneath it.
            if (hit.collider && GfxUtils::IsHitVisibal(hit.point, hit.collider->Owner())) return;
        }
        if (const Ref<CameraLogic> field = CameraLogic::Instance) field->SetIsOnDragCamera(true);
        dragging = true;
        dragFingerIndex = finger;
        return;
    }
    // Moves and ends count only for the finger whose start was accepted; those of a refused drag
    // or of a second finger stop here.
    if (!dragging || finger != dragFingerIndex) return;
    if (gesture->phase == GesturePhase::Updated) {
        const Vector2 move = gesture->deltaMove;
        if (move == Vector2::Zero) return;
        Route([&](auto& showcase) { showcase.SetInputT(move); },
              [&](CameraLogic& field) { field.NewSwipe(move); });
        return;
    }
    dragging = false;
    if (const Ref<CameraLogic> field = CameraLogic::Instance) field->SetIsOnDragCamera(false);
    dragFingerIndex = -1;
}

void GuestureHandler::OnPinch(std::shared_ptr<vantor::PinchGesture> gesture) {
    if (!gesture) return;
    // As with drags, a jump lets only the pinch's end through.
    const bool isEnd = gesture->phase != GesturePhase::Started && gesture->phase != GesturePhase::Updated;
    if (!isEnd && IsFieldCameraJumping()) return;
    const Ref<CameraLogic> field = CameraLogic::Instance;
    if (gesture->phase == GesturePhase::Started) {
        // While the stick is being dragged, a second finger on the screen must not turn into a
        // zoom.
        if (const Ref<JoyStickLogic> stick = JoyStickLogic::m_Instance; stick && stick->IsOnDragMove())
            return;
        // A new pinch outlasts the half second that an earlier one's end began.
        StopRoutine(m_pinchOver);
        pinching = true;
        if (field) field->SetIsCanCheckAutoSkipCollission(false);
        return;
    }
    if (gesture->phase == GesturePhase::Updated) {
        if (!pinching) return;
        // The sign is flipped for the cameras: with the default factor of 2, a change of 1.5 cm is
        // passed on as -3.
        const float value = -(gesture->DeltaCentimeters() * pinchScaleFactor);
        Route([&](auto& showcase) { showcase.SetInputS(value); },
              [&](CameraLogic& camera) { camera.updateDistanceByPinch(value); });
        return;
    }
    // This stands before the test of the flag, so the collision check comes back on at the end of
    // a pinch even if its start was refused.
    if (field) field->SetIsCanCheckAutoSkipCollission(true);
    if (!pinching) return;
    // Stopping the earlier wait first leaves a single timer running; otherwise the older one could
    // clear the flag too soon.
    StopRoutine(m_pinchOver);
    m_pinchOver = StartRoutine(delayPinchOver());
}

vantor::Routine GuestureHandler::delayPinchOver() {
    const vantor::Seconds wait(0.5f);
    co_await wait;
    pinching = false;
}

void GuestureHandler::OnFrame() {
    TestTouchDown();
    TestTouchUp();
}

// Follows the first touch that began in this frame and ignores further ones until the next frame.
// The stick's layer counts as interface without a visibility test, so it blocks the click even
// while its icons are hidden.
void GuestureHandler::TestTouchDown() {
    if (GfxLogicBrige::Instance().MainPlayerDie) return;
    for (const vantor::Touch& touch : vantor::Input::Touches()) {
        if (touch.phase != vantor::TouchPhase::Began) continue;
        fingerId = touch.finger;
        for (const vantor::RayHit& hit : InterfaceHits(touch.position, vantor::Physics::kUsualLayers)) {
            const Ref<vantor::SceneObject> object = hit.collider ? hit.collider->Owner() : nullptr;
            if (!object) continue;
            const int layer = object->Layer();
            const bool isWidget = layer == KXGameConst::LAY_IDX_UI || layer == KXGameConst::LAY_IDX_Story2;
            if ((isWidget && GfxUtils::IsHitVisibal(hit.point, object)) ||
                layer == KXGameConst::LAY_IDX_JoyStick) {
                m_isClickOnUILayer = true;
                break;
            }
        }
        return;
    }
}

void GuestureHandler::TestTouchUp() {
    const GfxLogicBrige& shared = GfxLogicBrige::Instance();
    if (shared.MainPlayerDie) return;
    if (const Ref<JoyStickLogic> stick = JoyStickLogic::m_Instance; stick && stick->IsOnDragMove()) return;
    vantor::Touch touch;
    // Nothing happens until the followed finger is reported as lifted. An id with no touch, such
    // as the initial -1, ends here as well.
    if (!JoyStickLogic::GetTouchByFingerId(fingerId, touch) || !touch.IsOver()) return;
    if (!shared.GoMainPlayer) return;
    if (m_isClickOnUILayer) {
        // The mark is used up by the lift that it belongs to, so the next tap starts afresh.
        m_isClickOnUILayer = false;
        return;
    }
    const Ref<CameraLogic> field = CameraLogic::Instance;
    if ((field && field->IsOnDragCamera()) || pinching || !vantor::Camera::Main()) return;
    GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_GestureMouseUp, WithZ(touch.position));
}

void GuestureHandler::SetEffect(Vector3 position) {
    if (!clickEffect_last) return;
    // Switching off first makes the activation below a real change even if the effect is still
    // active from the last click, and the move happens while it is off.
    clickEffect_last->SetActive(false);
    clickEffect_last->GetTransform()->SetPosition(position);
    clickEffect_last->SetActive(true);
}

void GuestureHandler::Describe(vantor::Type<GuestureHandler>& type) {
    VANTOR_MEMBERS(type, instance, clickEffect_last, pinchScaleFactor, OnMyDrag, OnPinch, OnSwipe, OnTap,
                   OnDoubleTap, OnLongPress, SetEffect);
    VANTOR_PROPERTIES(type, Rotating, Pinching, Dragging);
}

VANTOR_TYPE(GuestureHandler);
