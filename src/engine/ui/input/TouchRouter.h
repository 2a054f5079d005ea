#pragma once

#include "engine/device/Input.h"
#include "engine/ui/input/InterfaceCamera.h"

namespace vantor {

/// Turns each frame's touches, hovering and wheel into the interface camera's messages. Others read its
/// state through InterfaceCamera. Main thread only.
class TouchRouter {
public:
    static TouchRouter& Instance();

    void Run();
    void Select(Ref<SceneObject> object);

    ControlScheme scheme = ControlScheme::Touch;
    Ref<SceneObject> hovered;
    Ref<SceneObject> selected;
    std::shared_ptr<InterfaceTouch> currentTouch;
    Ref<Camera> currentCamera;
    Vector3 lastHitPoint;

private:
    struct Finger {
        std::shared_ptr<InterfaceTouch> touch = std::make_shared<InterfaceTouch>();
        Ref<Camera> camera;
        Ref<SceneObject> draggedOver;
        float stillSince = 0;
    };

    /// Makes a finger the current one, at its new place.
    InterfaceCamera::Hit Follow(Finger& finger, Vector2 position);
    void Route(const Touch& touch);
    void Press(Finger& finger);
    void Drag(Finger& finger);
    void Release(Finger& finger, bool isCancelled);
    void Click(Ref<SceneObject> object);
    void Hover();
    void OfferTooltip(const Finger& finger, Ref<SceneObject> object);
    void HideTooltip();

    std::vector<Finger> m_fingers;
    Finger m_mouse;
    Ref<SceneObject> m_tooltipOwner;
    Ref<SceneObject> m_lastClicked;
    float m_lastClickTime = 0;
};

}  // namespace vantor
