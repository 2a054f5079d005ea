#pragma once

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace vantor {

/// A value of a profile that counts only while `overrideState` is set; the setting's default holds otherwise.
struct FloatParameter {
    bool overrideState = false;
    float value = 0;
};
struct ColorParameter {
    bool overrideState = false;
    Color value = Color::White;
};

/// Bright parts of the picture bleed light into their surroundings.
struct BloomSettings {
    bool active = true;
    FloatParameter intensity;            ///< 0 by default: no bloom.
    FloatParameter threshold{false, 1};  ///< Brightness from which a pixel blooms.
    FloatParameter clamp{false, 65472};  ///< The brightest a pixel may bloom with.
    ColorParameter color;                ///< Tints the bloom.
};

/// Shifts the colours of the whole picture. Every value is 0 by default, which changes nothing.
struct ColorGradingSettings {
    bool active = true;
    FloatParameter temperature;  ///< From -100 (blue) to 100 (yellow).
    FloatParameter tint;         ///< From -100 (green) to 100 (magenta).
    FloatParameter hueShift;     ///< Degrees, from -180 to 180.
    FloatParameter saturation;   ///< From -100 (grey) to 100.
    FloatParameter brightness;   ///< From -100 to 100.
    FloatParameter contrast;     ///< From -100 to 100.
    ColorParameter colorFilter;  ///< Multiplies the picture.
};

/// Settings of the post-processing effects; a ".profile" file of its described fields becomes one.
/// An effect that it lacks is not drawn.
class PostProcessProfile : public Asset {
public:
    static void Describe(Type<PostProcessProfile>& type);

    std::shared_ptr<BloomSettings> bloom;
    std::shared_ptr<ColorGradingSettings> colorGrading;
};

/// Gives the cameras whose layer component lists its object's layer a profile. Of several, the running
/// one with the highest priority counts.
class PostProcessVolume : public Component {
public:
    static void Describe(Type<PostProcessVolume>& type);

    Ref<PostProcessProfile> profile;
    float priority = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Draws the effects of the volumes on `volumeLayer` over the picture of the camera on its object.
class PostProcessLayer : public Component, public ImageEffect {
public:
    static void Describe(Type<PostProcessLayer>& type);

    int volumeLayer = Layers::kAll;  ///< A mask of layers.

    /// The profile that counts for this camera now; empty when there is none.
    Ref<PostProcessProfile> ActiveProfile() const;

private:
    void OnImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) override;
    void OnDestroy() override;

    Ref<Material> m_material;
};

}  // namespace vantor
