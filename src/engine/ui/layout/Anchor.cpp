/*
 * Moves its object to a point on a container's rectangle or in the camera's view. OnEnable works
 * out the notch offset, the first frame places the object, and OnFrame places it again when
 * needed. ExcuteUpdate takes the world point from Point, converts it to the parent's space, adds
 * the offsets there and lastly rounds and limits it.
 */
#include "engine/ui/layout/Anchor.h"

#include "engine/app/Screen.h"
#include "engine/device/Window.h"
#include "engine/meta/Type.h"
#include "engine/ui/input/InterfaceCamera.h"
#include "engine/ui/layout/InterfaceRoot.h"

namespace vantor {
namespace {

// In interface units.
constexpr float kFarthestX = 720;
constexpr float kNotchWidth = 100;

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

// An Area on the container goes before the box around its widgets. Both are in the container's own
// space, as Point expects.
Rect RectOf(const SceneObject& container) {
    if (const auto area = container.Get<Area>()) return area->LocalRect();
    const Bounds box =
        BoundsOfWidgets(*container.GetTransform(), *container.GetTransform()).value_or(Bounds{});
    return {box.min.x, box.min.y, box.Size().x, box.Size().y};
}

}  // namespace

void Anchor::OnEnable() {
    if (bExcuteStart) return;
    isIphoneX = hasNotch && hasNotch();
    if (isIphoneX && (adaptIphoneXLeft || adaptIphoneXRight)) {
        // With both sides set, the left one wins.
        iphoneXOffset.x = adaptIphoneXLeft ? kNotchWidth : -kNotchWidth;
    }
}

void Anchor::UpdateAnchor() {
    if (mainUI && checkExternScreenNotLimit) externScreenNotLimit = checkExternScreenNotLimit();
    if (!bExcuteStart) ExcuteUpdate();
}

void Anchor::UpdateNpcChatAnchor() {
    OnEnable();
    UpdateAnchor();
    // Set last, because both calls above do less once it is set.
    bExcuteStart = true;
}

void Anchor::OnFrame() {
    // The size is stored only when a point was found, so a placement that failed for a new size is
    // tried again in the next frame.
    if (!runOnlyOnce || m_screenSize != ScreenSize()) ExcuteUpdate();
}

void Anchor::ExcuteUpdate() {
    // Once found, the camera is kept.
    if (!camera) camera = InterfaceCamera::CameraFor(Owner()->Layer());
    // The screen may have changed since the root's turn in this frame.
    if (const auto root = Owner()->GetInParents<InterfaceRoot>(); root && root->IsRunning())
        root->FitScreen();
    const std::optional<Vector3> point = Point();
    if (!point) return;
    m_screenSize = ScreenSize();

    const Ref<Transform> parent = GetTransform()->Parent();
    Vector3 position = (parent ? parent->PointToLocal(*point) : *point) + WithZ(pixelOffset);
    if (isIphoneX) position += iphoneXOffset;
    if (parent && camera && camera->isOrthographic) {
        // Limited comes after the offsets: outside the main interface, 700 plus a notch offset of
        // 100 ends at 720. The object's own z is kept.
        position = {Limited(std::round(position.x)), std::round(position.y),
                    GetTransform()->LocalPosition().z};
    }
    GetTransform()->SetLocalPosition(position);
}

std::optional<Vector3> Anchor::Point() const {
    const Vector2 place = PlaceOf(side) + relativeOffset;
    if (container) {
        const Rect rect = RectOf(*container);
        // A place of (1, 0.5) in a 200 by 100 rectangle whose minimum is (-100, -50) gives (100,
        // 0).
        return container->GetTransform()->PointToWorld(
            WithZ(rect.Min() + Scaled(place, {rect.width, rect.height})));
    }
    if (!camera) return std::nullopt;
    // Passing on the object's present viewport depth moves it across the view but not nearer or
    // farther.
    return camera->ViewportToWorld(WithZ(place, camera->WorldToViewport(GetTransform()->Position()).z));
}

float Anchor::Limited(float x) const {
    if (!mainUI) return Clamp(x, -kFarthestX, kFarthestX);
    if (externScreenNotLimit) return x;
    switch (Window::ScreenOrientation()) {
        // Only one side is held: -800 becomes -720, while 800 stays.
        case Orientation::Landscape: return std::max(x, -kFarthestX);
        case Orientation::LandscapeRight: return std::min(x, kFarthestX);
        default: return x;
    }
}

void Anchor::Describe(Type<Anchor>& type) {
    VANTOR_MEMBERS(type, checkExternScreenNotLimit, container, camera, side, relativeOffset, pixelOffset,
                   runOnlyOnce, mainUI, externScreenNotLimit);
    VANTOR_MEMBERS(type, adaptIphoneXLeft, adaptIphoneXRight, isIphoneX, iphoneXOffset, bExcuteStart,
                   UpdateAnchor, UpdateNpcChatAnchor, ExcuteUpdate);
}

VANTOR_TYPE(Anchor);

}  // namespace vantor
