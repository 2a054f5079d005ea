#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace vantor {

/// What the player last used. No device reports a controller yet.
enum class ControlScheme { Mouse, Touch, Controller };

/// Whether releasing a touch over the object that it pressed is a click.
enum class ClickRule { Never, Always, UnlessMoved };

/// A finger, or the mouse, as the interface sees it. Positions are screen pixels.
struct InterfaceTouch {
    int finger = 0;
    Vector2 position;
    Vector2 delta;       ///< In this frame.
    Vector2 totalDelta;  ///< Since the press.
    Ref<SceneObject> pressed;
    Ref<SceneObject> current;  ///< What is under it now.
    ClickRule clickRule = ClickRule::Always;
    bool isDragging = false;
};

/// Makes the camera on its object one through which the interface is touched. In Phase::Input each touch
/// is followed to the topmost collider under it, whose object is sent these messages:
///
///     OnHover(bool)  OnPress(bool)  OnSelect(bool)  OnClick()  OnDoubleClick()  OnTooltip(bool)
///     OnDragStart()  OnDrag(Vector2 pixels)  OnDragEnd()  OnScroll(float notches)
///     OnDragOver(dragged)  OnDragOut(dragged)  OnDrop(dragged)
///
/// Of several, the camera of the greatest depth is asked first.
class InterfaceCamera : public Component {
public:
    /// What a touch landed on.
    struct Hit {
        Ref<SceneObject> object;
        Ref<Camera> camera;
        Vector3 point;
    };

    static void Describe(Type<InterfaceCamera>& type);

    /// Called with the object of every click, before the object hears of it.
    static inline Callback<void(Ref<SceneObject>), "InterfaceCamera.VoidDelegate"> onClickAfter;

    /// The camera of the first that runs; empty when none does.
    static Ref<Camera> MainCamera();
    /// The first whose camera sees the layer.
    static Ref<Camera> CameraFor(int layer);
    static Hit Pick(Vector2 screenPoint);
    /// An object's place in the drawing order: a thousand for each step of its panel's depth, plus the depth
    /// of its widget or else of the lowest one below it. 0 without any widget.
    static int RayDepth(Ref<SceneObject> object);

    static ControlScheme Scheme();
    static Ref<SceneObject> HoveredObject();
    /// What was last pressed. Setting it sends OnSelect.
    static Ref<SceneObject> SelectedObject();
    static void SetSelectedObject(Ref<SceneObject> object);
    /// The touch whose messages are being sent, else null; and the camera that it pressed through.
    static std::shared_ptr<InterfaceTouch> CurrentTouch();
    static Ref<Camera> CurrentCamera();
    /// Where the current or the latest touch met a collider, in world space.
    static Vector3 LastHitPoint();
    /// Where the current touch's ray meets the xy plane of `space`, in that space.
    static std::optional<Vector3> CurrentTouchIn(const Transform& space);

    /// Of the layers that its camera sees, those that can be touched.
    int eventMask = Layers::kAll;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Where a ray meets the plane through `point`, at any distance ahead.
std::optional<Vector3> MeetPlane(Ray ray, Vector3 point, Vector3 normal);

}  // namespace vantor
