/*
 * Finds what lies under a screen point and how interface objects are ordered. Enabled components
 * register in the Running list, which CameraFor and Pick walk, passing over those without a
 * working camera. Pick lets the cameras compete by depth, and TopmostHit ranks the colliders that
 * one camera's ray meets. Most of the remaining functions read the state that TouchRouter keeps
 * while it sends messages.
 */
#include "engine/ui/input/InterfaceCamera.h"

#include "engine/base/Forever.h"
#include "engine/meta/Type.h"
#include "engine/physics/Collider.h"
#include "engine/ui/input/TouchRouter.h"
#include "engine/ui/panels/Panel.h"
#include "engine/ui/widgets/Widget.h"

namespace vantor {
namespace {

constexpr int kDepthPerPanel = 1000;

// In the order of enabling, which decides MainCamera and settles ties between cameras of equal
// depth.
std::vector<Ref<InterfaceCamera>>& Running() {
    return Forever<std::vector<Ref<InterfaceCamera>>>();
}

// The component can be enabled while the camera beside it is missing or stopped; both cases give
// null, so callers need one test.
Ref<Camera> WorkingCameraOf(Ref<InterfaceCamera> interface) {
    const auto camera = interface->Owner()->Get<Camera>();
    return camera && camera->IsRunning() ? camera : nullptr;
}

/// The depths of a panel and of a widget in it.
using Order = std::pair<int, int>;

// A widget ends the descent, so widgets below it do not count. Otherwise the least pair among the
// children wins, panel depth first: of {1, 5} and {0, 9} it is {0, 9}. Inactive branches give
// nothing.
std::optional<Order> LowestOrder(const Transform& node) {
    if (!node.Owner()->IsActive()) return std::nullopt;
    if (const auto widget = node.Owner()->Get<Widget>()) {
        const Ref<Panel> panel = widget->GetPanel();
        return Order{panel ? panel->Depth() : 0, widget->Depth()};
    }
    std::optional<Order> lowest;
    for (const Ref<Transform> child : node.Children()) {
        // The test for an empty `lowest` is needed because no value compares less than an empty
        // optional.
        if (const auto order = LowestOrder(*child); order && (!lowest || order < lowest)) lowest = order;
    }
    return lowest;
}

// A collider without a widget or without a panel passes the test that concerns the one it lacks.
bool CanBeTouched(const SceneObject& object, Vector3 point) {
    if (const auto widget = object.Get<Widget>(); widget && !widget->IsVisible()) return false;
    const auto panel = object.GetInParents<Panel>();
    return !panel || (panel->IsRunning() && panel->FinalAlpha() > 0 && panel->ShowsThroughParents(point));
}

InterfaceCamera::Hit TopmostHit(Ref<Camera> camera, int mask, Vector2 screenPoint) {
    std::vector<RayHit>& hits = Forever<std::vector<RayHit>>();
    Physics::CastRayAll(camera->RayThrough(screenPoint), camera->farPlane - camera->nearPlane,
                        camera->cullingMask & mask & Physics::kUsualLayers, hits);
    InterfaceCamera::Hit top;
    std::tuple<int, int, int> topRank;
    for (const RayHit& hit : hits) {
        const Ref<SceneObject> object = hit.collider->Owner();
        if (!CanBeTouched(*object, hit.point)) continue;
        const auto panel = object->GetInParents<Panel>();
        // A collider with no widget at or below it still takes part, at its panel's depth and
        // widget depth 0.
        const Order order =
            LowestOrder(*object->GetTransform()).value_or(Order{panel ? panel->Depth() : 0, 0});
        // Panels of one depth are drawn one after the other, whatever the depths of their widgets.
        const std::tuple rank(order.first, panel ? panel->DrawOrder() : 0, order.second);
        // The first hit is taken whatever its rank, since topRank starts at zeros and depths may
        // be negative. After that only a greater rank wins: (1, 3, 0) beats (1, 2, 99), as the
        // draw order is compared before the widget's depth.
        if (top.object && rank <= topRank) continue;
        top = {object, camera, hit.point};
        topRank = rank;
    }
    return top;
}

}  // namespace

// Divides the distance to the plane along the normal by the ray's progress along it. From z = 0
// straight towards a plane at z = 5 that is 5 / 1 = 5. Which way the normal points does not
// matter, as both products change sign together.
std::optional<Vector3> MeetPlane(Ray ray, Vector3 point, Vector3 normal) {
    const float approach = Dot(ray.direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero.
    if (std::abs(approach) < kTinyLength) return std::nullopt;
    const float distance = Dot(point - ray.origin, normal) / approach;
    return distance >= 0 ? std::optional(ray.At(distance)) : std::nullopt;
}

Ref<Camera> InterfaceCamera::MainCamera() {
    return Running().empty() ? nullptr : Running()[0]->Owner()->Get<Camera>();
}

Ref<Camera> InterfaceCamera::CameraFor(int layer) {
    for (const Ref<InterfaceCamera> interface : Running()) {
        const Ref<Camera> camera = WorkingCameraOf(interface);
        if (camera && (camera->cullingMask & Layers::MaskOf(layer))) return camera;
    }
    return nullptr;
}

InterfaceCamera::Hit InterfaceCamera::Pick(Vector2 screenPoint) {
    Hit top;
    for (const Ref<InterfaceCamera> interface : Running()) {
        const Ref<Camera> camera = WorkingCameraOf(interface);
        // A camera is skipped only once one of equal or greater depth has hit something. If depth
        // 3 misses and depth 1 hits, the hit of depth 1 stands.
        if (!camera || (top.camera && top.camera->depth >= camera->depth)) continue;
        if (const Hit hit = TopmostHit(camera, interface->eventMask, screenPoint); hit.object) top = hit;
    }
    return top;
}

int InterfaceCamera::RayDepth(Ref<SceneObject> object) {
    const auto [panel, widget] = LowestOrder(*object->GetTransform()).value_or(Order{});
    // Panel depth 2 and widget depth 15 give 2015. The number sorts as the pair does only while
    // widget depths stay within 0 to 999.
    return panel * kDepthPerPanel + widget;
}

ControlScheme InterfaceCamera::Scheme() {
    return TouchRouter::Instance().scheme;
}

Ref<SceneObject> InterfaceCamera::HoveredObject() {
    return TouchRouter::Instance().hovered;
}

Ref<SceneObject> InterfaceCamera::SelectedObject() {
    return TouchRouter::Instance().selected;
}

void InterfaceCamera::SetSelectedObject(Ref<SceneObject> object) {
    TouchRouter::Instance().Select(object);
}

std::shared_ptr<InterfaceTouch> InterfaceCamera::CurrentTouch() {
    return TouchRouter::Instance().currentTouch;
}

Ref<Camera> InterfaceCamera::CurrentCamera() {
    const Ref<Camera> camera = TouchRouter::Instance().currentCamera;
    // The router clears its camera at the end of each run, so at other times this is the main one.
    return camera ? camera : MainCamera();
}

Vector3 InterfaceCamera::LastHitPoint() {
    return TouchRouter::Instance().lastHitPoint;
}

std::optional<Vector3> InterfaceCamera::CurrentTouchIn(const Transform& space) {
    // Empty as well when the ray runs along the plane or the plane lies behind it.
    if (!CurrentTouch() || !CurrentCamera()) return std::nullopt;
    const auto point =
        MeetPlane(CurrentCamera()->RayThrough(CurrentTouch()->position), space.Position(), space.Forward());
    return point ? std::optional(space.PointToLocal(*point)) : std::nullopt;
}

void InterfaceCamera::OnEnable() {
    Running().push_back(this);
}

void InterfaceCamera::OnDisable() {
    std::erase(Running(), Ref(this));
}

void InterfaceCamera::Describe(Type<InterfaceCamera>& type) {
    VANTOR_MEMBERS(type, onClickAfter, eventMask, CameraFor, RayDepth);
    VANTOR_GETTERS(type, MainCamera, Scheme, HoveredObject, CurrentTouch, CurrentCamera, LastHitPoint);
    VANTOR_PROPERTIES(type, SelectedObject);
}

VANTOR_TYPE(InterfaceCamera);
VANTOR_TYPE(InterfaceTouch, [](Type<InterfaceTouch>& type) {
    VANTOR_MEMBERS(type, finger, position, delta, totalDelta, pressed, current, clickRule, isDragging);
});
VANTOR_ENUM(ControlScheme, Mouse, Touch, Controller);
VANTOR_ENUM(ClickRule, Never, Always, UnlessMoved);

}  // namespace vantor
