#pragma once

#include "engine/scene/SceneObject.h"

namespace vantor {

/// The top of an interface. It scales its object to 2 / ActiveHeight(), so that an orthographic camera of
/// size 1 below it sees that many interface units from bottom to top. It brings a panel if there is none.
class InterfaceRoot : public Component {
public:
    static void Describe(Type<InterfaceRoot>& type);
    /// The running ones, in the order they were enabled.
    static const std::vector<Ref<InterfaceRoot>>& All();

    // For the interface that an object is part of. Outside of any, a unit is a pixel.
    static float PixelsPerUnit(Ref<SceneObject> object);
    static Vector2 ScreenSize(Ref<SceneObject> object);

    /// The size that always fits on the screen. A side of 0 does not count; with both 0 a unit is a pixel.
    int designWidth = 1280;
    int designHeight = 720;

    int ActiveHeight() const;
    /// Takes the scale for the screen as it is now. It does so itself in every frame.
    void FitScreen();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { FitScreen(); }

    float m_pixelsPerUnit = 0;
};

}  // namespace vantor
