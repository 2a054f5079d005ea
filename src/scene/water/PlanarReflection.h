#pragma once

#include <map>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "scene/quality/EffectSetting.h"

/// What mirrors and water share: a reflection camera for each camera that draws the object, which sees
/// the world turned over the plane of the object's up axis, clipped to what lies above it, into a
/// texture of its own. The reflection cameras only draw on request. Main thread only.
class PlanarReflection : public vantor::Component, public vantor::DrawListener {
public:
    static void Describe(vantor::Type<PlanarReflection>& type);

    int textureSize = 256;          ///< Width and height of the reflection texture.
    float clipPlaneOffset = 0.07f;  ///< How far the clip plane is pushed along the object's up axis.
    int reflectLayers = vantor::Layers::kAll;

    /// The matrix that mirrors the world over `plane` (normal and offset).
    static vantor::Matrix4 CalculateReflectionMatrix(vantor::Vector4 plane);
    /// A plane through `position` with `normal` in world space, in the view space of `camera`.
    vantor::Vector4 CameraSpacePlane(const vantor::Camera& camera, vantor::Vector3 position,
                                     vantor::Vector3 normal) const;
    vantor::Ref<vantor::RenderTexture> ReflectionTexture() const { return m_ReflectionTexture; }

protected:
    struct Drawing {
        int culledLayers;
        vantor::Ref<vantor::Shader> replacement;  ///< With the tag "RenderType".
        bool cullsAsDrawingCamera;
    };

    /// Makes the texture when it is missing or its size changed, and the drawing camera's reflection
    /// camera when it has none. `textureName` is followed by the component's number.
    vantor::Ref<vantor::Camera> CreateWaterObjects(vantor::Ref<vantor::Camera> currentCamera,
                                                   std::string_view textureName);
    static void UpdateCameraModes(const vantor::Camera& source, vantor::Camera& destination);
    /// Draws the reflection into the texture and sets "_ReflectionTex" on the shared material.
    void RenderReflection(vantor::Camera& current, vantor::Camera& reflection, const Drawing& drawing);
    void DestroyCamerTex();

    void OnDisable() override { DestroyCamerTex(); }

    std::map<vantor::Ref<vantor::Camera>, vantor::Ref<vantor::Camera>> m_ReflectionCameras;
    vantor::Ref<vantor::RenderTexture> m_ReflectionTexture;
    int m_OldReflectionTextureSize = 0;
};

/// Makes a mirror reflect, at the effect quality `performanceSetting` and up and when its material's tag
/// "MIRRORMODE" is "Reflective"; otherwise the shaders take their plain variant "MIRROR_SIMPLE".
class MirrorReflect : public PlanarReflection {
public:
    static void Describe(vantor::Type<MirrorReflect>& type);

    enum class MirrorMode { Simple, Reflective };

    EffectMode performanceSetting = EffectMode::High;
    MirrorMode waterMode = MirrorMode::Reflective;
    bool disablePixelLights = true;

    MirrorMode GetMode() const { return std::min(m_HardwareWaterSupport, waterMode); }

private:
    void OnAboutToBeDrawn() override;
    MirrorMode FindHardwareWaterSupport() const;

    /// A mirror seen in a mirror begins no reflection of its own, or they would draw each other for ever.
    static inline bool s_InsideMirror = false;
    MirrorMode m_HardwareWaterSupport = MirrorMode::Reflective;
};

/// Gives water a mask of what stands over it, drawn at run time with the replacement shader
/// "GodRay/MaskGen", when `runtimeReflective` is set.
class WaterReflect : public PlanarReflection {
public:
    static void Describe(vantor::Type<WaterReflect>& type);

    bool runtimeReflective = false;
    vantor::Color waterShadowColor = vantor::Color::Grey;

    /// Set while a water reflection draws, so that the water in it begins none.
    static inline bool s_InsideWater = false;

private:
    void OnAboutToBeDrawn() override;
    bool FindHardwareWaterSupport() const;
};
