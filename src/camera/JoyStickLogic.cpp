/*
 * Drives the player with an on-screen stick that a finger or the direction keys can hold. OnFrame
 * polls touches and then keys, and both sources meet in the same three steps: CommonMouseDown
 * begins a drive if the stick is the topmost thing hit, CommondMouseDrag places the thumb and
 * steers, and CommonMouseUp ends it. Steering passes an angle to _DragInSky in the sky, or a
 * reachable ground point to _DragOnLand. isOnDragMove says that a drive is running and
 * m_isDrivenByKeys who holds it, so that one source does not end the other's drive.
 */
#include "camera/JoyStickLogic.h"

#include <cmath>
#include <limits>

#include "camera/CameraLogic.h"
#include "engine/app/Device.h"
#include "engine/base/Clock.h"
#include "engine/meta/Type.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/input/InterfaceCamera.h"
#include "host/AttributeList.h"
#include "host/GfxLogicBrige.h"
#include "host/GfxPlayerPrefsData.h"
#include "host/GfxUtils.h"
#include "host/KXGameConst.h"

using vantor::Input;
using vantor::Key;
using vantor::Ref;
using vantor::Touch;
using vantor::TouchPhase;
using vantor::Vector2;
using vantor::Vector3;

namespace {

/// The direction keys, and their bits in `m_nKeyStatus`.
constexpr struct {
    Key key;
    int bit;
} kDirectionKeys[] = {{Key::A, 1}, {Key::W, 2}, {Key::D, 4}, {Key::S, 8}};

bool IsFieldCameraBusy() {
    const Ref<CameraLogic> camera = CameraLogic::Instance;
    return camera && (camera->IsChating() || camera->IsCameraMoving());
}

// The layer is looked up by name, and the constant steps in when the lookup gives a negative
// number.
int TerrainMask() {
    const int named = vantor::Layers::NumberOf("Terrain");
    return vantor::Layers::MaskOf(named >= 0 ? named : KXGameConst::LAY_IDX_Terrain);
}

/// The compass angle of the thumb in the sky: 0 up, 90 right, 180 down, 270 left.
float SkyAngle(Vector2 direction) {
    // For a unit vector e runs from 0 at the left to 180 at the right, and f from 0 at the top to
    // 180 at the bottom. The right half returns f directly: (0.6, 0.8) gives 18.
    const float e = 90 * direction.x + 90;
    const float f = 90 - 90 * direction.y;
    if (e >= 90) return f;
    // In the left half e is at most 90. The upper quarter maps it to 270 and above, the lower one
    // to 270 and below: (-0.6, 0.8) has e = 36 and gives 306, while (-0.6, -0.8) gives 234.
    return f <= 90 ? e + 270 : 270 - e;
}

}  // namespace

void JoyStickLogic::OnWake() {
    m_Instance = this;
    // Must follow InitAttr, which finds the two sprites that this shows or hides.
    InitAttr();
    Owner()->SetLayerWithChildren(KXGameConst::LAY_IDX_JoyStick);
    ShowOrHideBySetting();
}

// With a setting of 0 the icons are hidden between drives: CommonMouseDown shows them and
// CommonMouseUp hides them again.
void JoyStickLogic::ShowOrHideBySetting() {
    if (GfxPlayerPrefsData::JoyStickSet() != 0) {
        ShowBgIcon();
    } else {
        HideBgIcon();
    }
}

void JoyStickLogic::InitAttr() {
    const Ref<AttributeList> attributes = Owner()->Get<AttributeList>();
    if (!attributes) return;
    const auto& objects = attributes->m_lstGameObj;
    // The position in the list decides the role, so the order of the objects matters. An index
    // past the end gives null, and a short list leaves the remaining parts unset.
    const auto at = [&](size_t index) { return index < objects.size() ? objects[index] : nullptr; };
    if (const auto back = at(0)) backSprite = back->GetTransform();
    if (const auto thumb = at(1)) centerSprite = thumb->GetTransform();
    m_Joystick = at(2);
    if (const auto arrow = at(3)) mArrow = arrow->GetTransform();
    if (const auto gestures = at(4)) m_Finger = gestures->Get<vantor::GestureInput>();
}

void JoyStickLogic::OnEnable() {
    GfxEventManager& bus = GfxLogicBrige::GfxEventManager();
    bus.RegisterEvent(GfxEventType::Gfx_ShowJoyStick, this, &JoyStickLogic::ShowBgIcon);
    bus.RegisterEvent(GfxEventType::Gfx_HideJoyStick, this, &JoyStickLogic::HideBgIcon);
    bus.RegisterEvent(GfxEventType::Gfx_ReleaseJoyStick, this, &JoyStickLogic::ReleaseJoyStick);
}

void JoyStickLogic::OnDisable() {
    GfxEventManager& bus = GfxLogicBrige::GfxEventManager();
    // Mirrors OnEnable entry by entry; an event added there needs its counterpart here, or the bus
    // would keep a handler of a disabled stick.
    bus.UnRegisterEvent(GfxEventType::Gfx_ShowJoyStick, this, &JoyStickLogic::ShowBgIcon);
    bus.UnRegisterEvent(GfxEventType::Gfx_HideJoyStick, this, &JoyStickLogic::HideBgIcon);
    bus.UnRegisterEvent(GfxEventType::Gfx_ReleaseJoyStick, this, &JoyStickLogic::ReleaseJoyStick);
    isOnDragMove = false;
}

void JoyStickLogic::OnFirstFrame() {
    isOnDragMove = false;
    setGusturePanelScreenRaycaster();
    ResetDirPosit();
}

void JoyStickLogic::ShowBgIcon() {
    if (backSprite) backSprite->Owner()->SetActive(true);
    if (centerSprite) centerSprite->Owner()->SetActive(true);
}

void JoyStickLogic::HideBgIcon() {
    if (backSprite) backSprite->Owner()->SetActive(false);
    if (centerSprite) centerSprite->Owner()->SetActive(false);
}

void JoyStickLogic::setGusturePanelScreenRaycaster() {
    const Ref<vantor::SceneObject> panel = vantor::SceneObject::Find("GuesturePanel");
    if (!panel) return;
    const Ref<vantor::ScreenRaycaster> caster = panel->Get<vantor::ScreenRaycaster>();
    // Only the first camera slot is replaced; a caster with an empty list is left as it is.
    if (caster && !caster->cameras.empty()) caster->cameras[0] = vantor::InterfaceCamera::MainCamera();
}

void JoyStickLogic::ResetDirPosit() {
    if (centerSprite) centerSprite->SetLocalPosition(Vector3::Zero);
    // These are the thumb offsets for the keys. With a maxRange of 100, one key reaches 50 and two
    // neighbouring keys about 71, so keys stay inside the range and do not pull the base along.
    // For one key to steer, minRange must not exceed half of maxRange.
    leftPosit = {-maxRange / 2, 0, 0};
    rightPosit = {maxRange / 2, 0, 0};
    downPosit = {0, -maxRange / 2, 0};
    upPosit = {0, maxRange / 2, 0};
}

void JoyStickLogic::OnFrame() {
    // While the stick waits, only the end of the drive's finger is heard: a lift is not lost then.
    if (IsFieldCameraBusy()) {
        if (m_Finger) m_Finger->SetEnabled(false);
        TestMouseUp();
        TestKeysUp();
        return;
    }
    // Death blocks new drives and steering, yet a running drive can still end through the finger
    // or the keys. The recogniser keeps the state it had.
    if (GfxLogicBrige::Instance().MainPlayerDie) {
        TestMouseUp();
        TestKeysUp();
        return;
    }
    // Only the recogniser is switched back on: a panel that the script hid stays hidden.
    if (m_Finger && !(m_Finger->Owner()->IsActive() && m_Finger->Enabled())) m_Finger->SetEnabled(true);
    // The finger goes before the keys: a drive that it begins in this frame already makes
    // ProcessKey skip its steering.
    TestMouseDown();
    TestMouseDrag();
    TestMouseUp();
    // The keyboard steers too where there is one.
    const vantor::Platform platform = vantor::Device::CurrentPlatform();
    if (platform != vantor::Platform::Android && platform != vantor::Platform::IPhone) ProcessKey();
}

void JoyStickLogic::OnLateFrame() {
    // Hits are told apart by layer in CommonMouseDown and in GuestureHandler, so a stick moved to
    // another layer would no longer react. The root's layer alone is compared, but the children
    // are set with it.
    if (Owner()->Layer() != KXGameConst::LAY_IDX_JoyStick)
        Owner()->SetLayerWithChildren(KXGameConst::LAY_IDX_JoyStick);
    if (mArrow && mArrow->Owner()->IsActiveSelf() && !isOnDragMove) mArrow->Owner()->SetActive(false);
}

// When the finger is not found, the output is reset to a default touch, so callers never read data
// left from an earlier one.
bool JoyStickLogic::GetTouchByFingerId(int finger, Touch& touch) {
    for (const Touch& each : Input::Touches()) {
        if (each.finger != finger) continue;
        touch = each;
        return true;
    }
    touch = Touch{};
    return false;
}

void JoyStickLogic::TestMouseDown() {
    if (isOnDragMove) {
        // The arrow appears from the frame after the drive began, and OnLateFrame hides it once
        // the drive is over.
        if (mArrow) mArrow->Owner()->SetActive(true);
        return;
    }
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        fingerId = touch.finger;
        // Cleared before the press is judged, because a drive begun from here belongs to the
        // finger.
        m_isDrivenByKeys = false;
        CommonMouseDown(WithZ(touch.position));
        return;
    }
}

void JoyStickLogic::TestMouseDrag() {
    Touch touch;
    if (!isOnDragMove || m_isDrivenByKeys || !GetTouchByFingerId(fingerId, touch)) return;
    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Still)
        CommondMouseDrag(WithZ(touch.position));
}

void JoyStickLogic::TestMouseUp() {
    // A key drive has no finger to follow: fingerId may name a touch long gone, which would end
    // the drive at once.
    if (isOnDragMove && m_isDrivenByKeys) return;
    Touch touch;
    if (!GetTouchByFingerId(fingerId, touch)) {
        // A finger that has gone unseen ends its drag too.
        if (isOnDragMove) CommonMouseUp();
        return;
    }
    if (touch.IsOver()) CommonMouseUp();
}

void JoyStickLogic::CommonMouseDown(Vector3 position) {
    const Ref<vantor::Camera> camera = vantor::InterfaceCamera::MainCamera();
    if (!camera) return;
    vantor::Physics::CastRayAll(camera->RayThrough(position.XY()), vantor::Physics::kEndless,
                                vantor::Physics::kUsualLayers, m_hits);
    // -1 stands for no hit. The stick must lie strictly above the topmost visible widget: depths
    // of 5 for the stick and 3 for the widget begin a drive, 5 and 5 do not.
    int widgetDepth = -1, stickDepth = -1;
    m_hasStickHit = false;
    for (const vantor::RayHit& hit : m_hits) {
        const Ref<vantor::SceneObject> object = hit.collider ? hit.collider->Owner() : nullptr;
        if (!object) continue;
        const int layer = object->Layer();
        if (layer == KXGameConst::LAY_IDX_UI) {
            if (GfxUtils::IsHitVisibal(hit.point, object))
                widgetDepth = std::max(widgetDepth, vantor::InterfaceCamera::RayDepth(object));
        } else if (layer == KXGameConst::LAY_IDX_Story2 || layer == KXGameConst::LAY_IDX_Story1) {
            // A story layer anywhere under the point refuses the drive, whatever its depth.
            return;
        } else if (layer == KXGameConst::LAY_IDX_JoyStick) {
            stickDepth = vantor::InterfaceCamera::RayDepth(object);
            m_hasStickHit = true;
            m_stickHitPoint = hit.point;
        }
    }
    if (!(stickDepth >= 0 && stickDepth > widgetDepth)) return;
    if (GfxPlayerPrefsData::JoyStickSet() == 0) ShowBgIcon();
    // During a drive a further press is accepted only at the very point last used.
    if (isOnDragMove && position != currentPos) return;

    moveStyle = eMoveStyle::MS_THUMB_MOVE;
    currentPos = position;
    // Base and thumb both jump to the point that was hit, so the stick centres itself there and
    // the drive starts without a deflection.
    if (centerSprite) centerSprite->SetPosition(m_stickHitPoint);
    if (backSprite) backSprite->SetPosition(m_stickHitPoint);
    isOnDragMove = true;
    GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_JoyStickMouseDrag);
    lastThumbMakeMotionAngle = LAST_THUMB_DEFAULT_MOVE_ANGLE;
}

std::optional<Vector3> JoyStickLogic::StickPointAt(Vector3 screenPosition) const {
    const Ref<vantor::Camera> camera = vantor::InterfaceCamera::MainCamera();
    if (!camera || !centerSprite) return std::nullopt;
    // The parent's facing defines the plane, so a rotation of the thumb itself does not tilt it. A
    // thumb without a parent uses its own facing.
    const Ref<vantor::Transform> plane = centerSprite->Parent() ? centerSprite->Parent() : centerSprite;
    return vantor::MeetPlane(camera->RayThrough(screenPosition.XY()), centerSprite->Position(),
                             plane->Forward());
}

void JoyStickLogic::CommondMouseDrag(Vector3 position) {
    currentPos = position;
    if (!centerSprite || !backSprite) return;
    // Without a meeting point the thumb stays where it was, and the rest works with its old
    // position.
    if (const auto point = StickPointAt(position)) centerSprite->SetPosition(*point);

    // Local positions are comparable only while both sprites share a parent.
    const Vector3 offset = centerSprite->LocalPosition() - backSprite->LocalPosition();
    const Vector3 direction = offset.Normalized();
    const float squared = offset.SquaredLength();
    if (mArrow)
        mArrow->SetLocalEuler({0, 0, std::atan2(-direction.x, direction.y) * vantor::kDegreesPerRadian});
    // Lengths are compared squared, which spares a root. Inside this dead zone the arrow has
    // already turned, but nothing is steered.
    if (squared < minRange * minRange) return;
    // Past the range the base trails the thumb instead of the thumb being held back: with a
    // maxRange of 100 and a thumb 130 to the right, the base moves to 30.
    if (squared > maxRange * maxRange)
        backSprite->SetLocalPosition(centerSprite->LocalPosition() - direction * maxRange);

    const Ref<CameraLogic> camera = CameraLogic::Instance;
    if (GfxLogicBrige::Instance().IsInSky()) {
        const float angle = SkyAngle(direction.XY());
        if (camera) camera->StopAutoPathingCamera();
        _DragInSky(angle);
    } else {
        SteerOnLand(direction.XY());
    }
    _DragStopNextSkill();
}

void JoyStickLogic::SteerOnLand(Vector2 direction) {
    const GfxLogicBrige& shared = GfxLogicBrige::Instance();
    const Ref<vantor::Camera> world = vantor::Camera::Main();
    if (!world || !shared.GoMainPlayer) return;
    // The thumb's up becomes the world's forward, so pushing up gives 0 and steers where the
    // camera looks, and pushing right gives 90, a quarter turn from it.
    const float thumbAngle = GetRatoteAngle({direction.x, 0, direction.y});
    const Ref<vantor::Transform> view = world->GetTransform();
    Vector3 flat = view->Forward();
    flat.y = 0;
    flat = flat.Normalized();
    // A camera that looks straight down has no level forward, and its up vector then points to the
    // top of the screen. The negated comparison also catches a NaN from normalising a zero vector.
    if (!(flat.SquaredLength() > std::numeric_limits<float>::min())) {
        flat = view->Up();
        flat.y = 0;
        flat = flat.Normalized();
    }
    const Vector3 steer = vantor::Quaternion::AroundAxis(Vector3::Up, thumbAngle) * flat;
    const float angle = GetRatoteAngle({steer.x, 0, steer.z});
    const Vector3 player = shared.GoMainPlayer->GetTransform()->Position();

    // Spares a path search while the last order still serves: the heading has hardly changed, the
    // player is moving and the target is far enough. Both distances are squared, so a target first
    // set 8 units away (64) is kept until about 5.7 remain (32).
    if (std::abs(angle - lastThumbMakeMotionAngle) < MIN_CHANGE_MOTION_ANGLE && shared.IsMoving() &&
        lastMoveDestance > 0 && (player - lastMoveTarget).SquaredLength() > lastMoveDestance * 0.5f) {
        return;  // The step's one call of _DragStopNextSkill follows.
    }
    Vector3 target;
    // On failure the remembered angle and target stay untouched, and no new order is given.
    if (!FindForwardPosit(player, steer, target)) return;
    lastThumbMakeMotionAngle = angle;
    if (const Ref<CameraLogic> camera = CameraLogic::Instance; camera && camera->IsOnAutoPathingCamera())
        camera->StopAutoPathingCamera();
    lastMoveDestance = (player - target).SquaredLength();
    lastMoveTarget = target;
    _DragOnLand(target);
}

bool JoyStickLogic::FindForwardPosit(Vector3 playerPosition, Vector3 direction, Vector3& target) const {
    target = Vector3::Zero;
    const GfxLogicBrige& shared = GfxLogicBrige::Instance();
    if (shared.IsInSky()) return false;
    const Ref<vantor::NavigationAgent> agent = shared.NavAgent;
    vantor::NavigationPath path;
    const int terrain = TerrainMask();
    // Tries the farthest point first and comes closer by one unit at a time, so the player gets
    // the longest stretch that passes the tests.
    for (int step = EXPLORATION_DISTANCE_OF_MOVING_FORWARD; step >= 1; --step) {
        // The ray starts 10 above the player's height and reaches 200 down, so it finds ground on
        // rising slopes as well as below a drop.
        const Vector3 origin = playerPosition + direction * static_cast<float>(step) + Vector3{0, 10, 0};
        const auto hit = vantor::Physics::CastRay({origin, Vector3::Down}, 200, terrain);
        if (!hit || !agent) continue;
        const Vector3 snapped = GfxUtils::GetNavSamplePosition(hit->point);
        const bool wasEnabled = agent->Enabled();
        // The agent is enabled just for the query and then put back as it was, so a search does
        // not change its state.
        agent->SetEnabled(true);
        agent->CalculatePath(hit->point, path);
        agent->SetEnabled(wasEnabled);
        if (path.status != vantor::NavigationPathStatus::Complete || path.corners.empty()) continue;
        // A point close by may be reachable only by a long way round an obstacle; the limit on the
        // path's length rejects it.
        if (vantor::NavigationMesh::PathLength(playerPosition, path) > EXPLORATION_DISTANCE_OF_MOVING_FORWARD)
            continue;
        target = snapped;
        return true;
    }
    return false;
}

float JoyStickLogic::GetRatoteAngle(Vector3 direction) {
    const float angle = vantor::Angle(Vector3::Forward, direction);
    // The angle between two vectors has no sign, so the left side is mirrored: (-1, 0, 0) measures
    // 90 and becomes 270.
    return direction.x < 0 ? 360 - angle : angle;
}

void JoyStickLogic::CommonMouseUp() {
    m_nKeyStatus = 0;
    if (!isOnDragMove) return;
    if (GfxPlayerPrefsData::JoyStickSet() == 0) HideBgIcon();
    // The state is reset before the event fires, so its listeners already find the drive ended.
    // When ReleaseJoyStick comes from the bus instead, this event is not sent and the icons stay
    // as they are.
    ReleaseJoyStick();
    GfxLogicBrige::GfxEventManager().FireEvent(GfxEventType::Gfx_JoyStickMouseUp);
}

void JoyStickLogic::ReleaseJoyStick() {
    m_nKeyStatus = 0;
    isOnDragMove = false;
    m_isDrivenByKeys = false;
    lastThumbMakeMotionAngle = LAST_THUMB_DEFAULT_MOVE_ANGLE;
    moveStyle = eMoveStyle::MS_IDLE;
    if (backSprite) backSprite->SetLocalPosition(Vector3::Zero);
    if (centerSprite) centerSprite->SetLocalPosition(Vector3::Zero);
    // A distance of 0 fails the test in SteerOnLand, so the next drive searches for a target at
    // once.
    lastMoveDestance = 0;
    lastMoveTarget = Vector3::Zero;
}

void JoyStickLogic::ProcessKey() {
    if (GfxLogicBrige::Instance().IsSceneLoading) return;
    // The earlier bits let SteerByKeys tell the release of the last key from keys that were not
    // down at all.
    const int before = m_nKeyStatus;
    for (const auto& [key, bit] : kDirectionKeys) {
        if (Input::WasPressed(key)) m_nKeyStatus |= bit;
        // Tested after the press, so a key tapped within a single frame ends up cleared.
        if (Input::WasReleased(key)) m_nKeyStatus &= ~bit;
    }
    // The keys steer a stick that no finger drives, and end only a drive that they began.
    if (!isOnDragMove || m_isDrivenByKeys) SteerByKeys(before);

    const Ref<CameraLogic> field = CameraLogic::Instance;
    if (!field) return;
    const float delta = vantor::Clock::Delta();
    for (const auto& [key, sign] : {std::pair(Key::Z, 0.03f), std::pair(Key::X, -0.03f)}) {
        if (!Input::IsHeld(key)) continue;
        m_nKeyCameDisTime += delta;
        // Each full 0.3 s makes one step of 3 percent of the distance range, and the rest is
        // carried over: 0.7 s gives two steps and leaves 0.1. The loop catches up after a long
        // frame.
        while (m_nKeyCameDisTime > 0.3f) {
            m_nKeyCameDisTime -= 0.3f;
            field->updateDistanceByPinch((field->MAX_DISTANCE() - field->MIN_DISTANCE()) * sign);
        }
    }
    if (Input::IsHeld(Key::Q)) field->NewSwipe({m_nRotateCameraXSpeed * delta, 0});
    if (Input::IsHeld(Key::E)) field->NewSwipe({-m_nRotateCameraXSpeed * delta, 0});
    if (Input::IsHeld(Key::R)) field->NewSwipe({0, -m_nRotateCameraYSpeed * delta});
    if (Input::IsHeld(Key::F)) field->NewSwipe({0, m_nRotateCameraYSpeed * delta});
}

void JoyStickLogic::TestKeysUp() {
    // The release of a key is an event of one frame, and the waiting stick misses it: the keys still
    // held tell instead.
    if (!isOnDragMove || !m_isDrivenByKeys) return;
    for (const auto& [key, bit] : kDirectionKeys) {
        // Bits are only cleared here; a key first pressed during the wait does not join the drive.
        if (!Input::IsHeld(key)) m_nKeyStatus &= ~bit;
    }
    if (m_nKeyStatus == 0) CommonMouseUp();
}

void JoyStickLogic::SteerByKeys(int before) {
    if (m_nKeyStatus == 0) {
        if (before != 0) CommonMouseUp();
        return;
    }
    // The offsets add up: W and D together (2 + 4 = 6) point to the upper right, while A and D
    // cancel out and leave the thumb at the centre.
    Vector3 offset;
    if (m_nKeyStatus & 1) offset += leftPosit;
    if (m_nKeyStatus & 2) offset += upPosit;
    if (m_nKeyStatus & 4) offset += rightPosit;
    if (m_nKeyStatus & 8) offset += downPosit;
    const Ref<vantor::Camera> camera = vantor::InterfaceCamera::MainCamera();
    if (!camera || !backSprite) return;
    // The offset is turned into a screen point so that the keys can use the same press and drag as
    // a finger.
    const Vector3 screen = camera->WorldToScreen(backSprite->PointToWorld(offset));
    const Vector3 point{screen.x, screen.y, 0};
    if (!isOnDragMove) {
        // The press centres the stick on this point, so the drag below finds hardly any deflection
        // in this frame. From the next one on, the point is measured from the moved base.
        CommonMouseDown(point);
        m_isDrivenByKeys = isOnDragMove;
        // A widget over the stick, or a story layer, took the keys' touch: no drive began, and none
        // would end when the keys are let go.
        if (!m_isDrivenByKeys) return;
    }
    CommondMouseDrag(point);
}

void JoyStickLogic::Describe(vantor::Type<JoyStickLogic>& type) {
    type.Property(
        "Instance", +[] { return m_Instance; });
    VANTOR_MEMBERS(type, _DragInSky, _DragOnLand, _DragStopNextSkill, ReleaseJoyStick, InitAttr, ShowBgIcon,
                   HideBgIcon, setGusturePanelScreenRaycaster, ResetDirPosit, CommonMouseUp, GetRatoteAngle,
                   ProcessKey, minRange, maxRange, m_nRotateCameraXSpeed, m_nRotateCameraYSpeed);
    type.Member("CommonMouseDown", &JoyStickLogic::CommonMouseDown, "position");
    type.Member("CommondMouseDrag", &JoyStickLogic::CommondMouseDrag, "position");
    type.Member("FindForwardPosit", &JoyStickLogic::FindForwardPosit, "playerPosition, direction, target");
    VANTOR_PROPERTIES(type, IsOnDragMove, MoveStyle);
}

VANTOR_ENUM(JoyStickLogic::eMoveStyle, MS_IDLE, MS_THUMB_MOVE, MS_CLICK_MOVE);
VANTOR_TYPE(JoyStickLogic);
