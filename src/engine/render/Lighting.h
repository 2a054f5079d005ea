#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace vantor {

/// Light from far away that shines along its object's +z. Of those that run, the most intense counts.
class DirectionalLight : public Component {
public:
    static void Describe(Type<DirectionalLight>& type);

    Color color = Color::White;
    float intensity = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The ambient light and the fog that cameras draw with. Main thread only.
struct Atmosphere {
    static Atmosphere& Current();

    Color ambientLight{0.25f, 0.25f, 0.25f, 1};
    bool hasFog = false;
    Color fogColor = Color::Grey;
    float fogStart = 0;  ///< World units ahead of the camera. The fog thickens evenly up to `fogEnd`.
    float fogEnd = 300;
    /// What cameras that clear to the sky draw behind everything (see Skybox).
    Ref<Material> skybox;
};

/// Gives a scene its atmosphere when it wakes, and takes it away when the scene goes.
class SceneAtmosphere : public Component {
public:
    static void Describe(Type<SceneAtmosphere>& type);

    Atmosphere atmosphere;

private:
    void OnWake() override;
    void OnDestroy() override;
};

/// Hands the light and the atmosphere to the shaders. For the cameras' use.
void PublishLighting();

}  // namespace vantor
