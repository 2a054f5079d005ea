#pragma once

#include "engine/scene/SceneObject.h"

namespace vantor {

// A spring of some strength leaves e^(-strength * seconds) of what there was, at any frame rate.

inline float SpringLerp(float from, float to, float strength, float seconds) {
    return Lerp(from, to, 1 - std::exp(-strength * seconds));
}

inline Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float seconds) {
    return Lerp(from, to, 1 - std::exp(-strength * seconds));
}

/// Slows a momentum, which is a distance per sixtieth of a second, and gives the way made meanwhile.
inline Vector3 SpringDampen(Vector3& momentum, float strength, float seconds) {
    const Vector3 lost = momentum * (1 - std::exp(-strength * seconds));
    momentum -= lost;
    return lost * (60 / strength);
}

/// Eases the panel on its object to a local position, in unscaled time, while the clip region stays where
/// it is on the screen. It disables itself on arrival.
class PanelSpring : public Component {
public:
    static void Describe(Type<PanelSpring>& type);

    /// Adds or reuses the object's spring. Its callback is cleared.
    static Ref<PanelSpring> Begin(Ref<SceneObject> object, Vector3 target, float strength);
    static void Stop(Ref<SceneObject> object);

    Vector3 target;
    float strength = 10;
    Callback<void(), "PanelSpring.OnFinished"> onFinished;

private:
    void OnFrame() override;
};

}  // namespace vantor
