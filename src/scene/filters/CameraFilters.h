#pragma once

#include "scene/filters/CameraFilter.h"

/// A downsampled, iterated blur, behind dialogue views. Its shader is the library's "FastBlur".
class ImageEffect_BlurOptimized : public CameraFilter {
public:
    static void Describe(vantor::Type<ImageEffect_BlurOptimized>& type);
    ImageEffect_BlurOptimized();

    enum class OptBlurType { StandardGauss, SgxGauss };

    vantor::Ref<vantor::Shader> BlurBoxShader;
    int downsample = 1;  ///< The picture shrinks by 2 to this power.
    float BlurSize = 2.5f;
    int blurIterations = 3;
    OptBlurType blurType = OptBlurType::StandardGauss;

protected:
    vantor::Ref<vantor::Shader>& ShaderField() override { return BlurBoxShader; }
    bool Filter(Image source, Image destination) override;
};

/// A downsampled four-tap box blur. Its shader is the library's "BlurBox".
class ImageEffect_BlurBox : public CameraFilter {
public:
    static void Describe(vantor::Type<ImageEffect_BlurBox>& type);
    ImageEffect_BlurBox();

    vantor::Ref<vantor::Shader> BlurBoxShader;
    float BlurSize = 0.4f;
    int downsample = 8;  ///< The picture shrinks by this; below 1 counts as 1.

protected:
    vantor::Ref<vantor::Shader>& ShaderField() override { return BlurBoxShader; }
    bool Filter(Image source, Image destination) override;
};

/// A blurred picture with a clear circle around a point, in pixels of the picture.
class ImageEffect_BlurAndHollow : public CameraFilter {
public:
    static void Describe(vantor::Type<ImageEffect_BlurAndHollow>& type);

    vantor::Ref<vantor::Shader> BlurAndHollowShader;
    float Point_X_Pos = 0;
    float Point_Y_Pos = 0;
    float Radius = 0;
    float TransparentRadius = 0;

protected:
    vantor::Ref<vantor::Shader>& ShaderField() override { return BlurAndHollowShader; }
    bool Filter(Image source, Image destination) override;
};

/// Recolours the picture through a look-up texture.
class ImageEffect_Filter : public CameraFilter {
public:
    static void Describe(vantor::Type<ImageEffect_Filter>& type);
    ImageEffect_Filter();

    vantor::Ref<vantor::Shader> m_Shader;
    vantor::Ref<vantor::Texture> m_TexTure;

    void SetLutTexture(vantor::Ref<vantor::Texture> texture) { m_TexTure = texture; }

protected:
    vantor::Ref<vantor::Shader>& ShaderField() override { return m_Shader; }
    bool Filter(Image source, Image destination) override;
    void CreateMaterials() override { GetMaterial(); }
};

/// Greys the picture.
class ImageEffect_Gray : public CameraFilter {
public:
    static void Describe(vantor::Type<ImageEffect_Gray>& type);
    ImageEffect_Gray();

    vantor::Ref<vantor::Shader> m_Shader;

protected:
    vantor::Ref<vantor::Shader>& ShaderField() override { return m_Shader; }
    bool Filter(Image source, Image destination) override;
    void CreateMaterials() override { GetMaterial(); }
};

/// A radial blur at a fraction of the screen's size, while the bloom setting is on.
class ImageEffect_RadialBlur : public CameraFilter {
public:
    static void Describe(vantor::Type<ImageEffect_RadialBlur>& type);
    ImageEffect_RadialBlur();

    vantor::Ref<vantor::Shader> RadialBlurShader;
    float SampleDist = 0.17f;
    float SampleStrength = 2.09f;
    int SampleIndex = 8;  ///< The picture shrinks by this; below 1 counts as 1.

protected:
    vantor::Ref<vantor::Shader>& ShaderField() override { return RadialBlurShader; }
    bool Filter(Image source, Image destination) override;
};

/// Bloom for phones, while the bloom setting is on. It keeps its material.
class ImageEffect_MoblieBloom : public CameraFilter {
public:
    static void Describe(vantor::Type<ImageEffect_MoblieBloom>& type);
    ImageEffect_MoblieBloom();

    vantor::Ref<vantor::Shader> BloomShader;
    vantor::TextureFormat rtFormat = vantor::TextureFormat::Rgba;
    vantor::Color colorMix = vantor::Color::White;
    float threshold = 0.25f;
    float intensity = 0.75f;
    float BlurSize = 1;

protected:
    vantor::Ref<vantor::Shader>& ShaderField() override { return BloomShader; }
    void CreateMaterials() override;
    bool Filter(Image source, Image destination) override;
};

/// Tints the picture with a glow colour.
class CameraGlowEffect : public CameraFilter {
public:
    static void Describe(vantor::Type<CameraGlowEffect>& type);

    vantor::Ref<vantor::Shader> curShader;
    vantor::Color color = vantor::Color::White;

    vantor::Color Color() const { return color; }
    /// Reaches the material at once.
    void SetColor(vantor::Color value);

protected:
    vantor::Ref<vantor::Shader>& ShaderField() override { return curShader; }
    void CreateMaterials() override;
    bool Filter(Image source, Image destination) override;
};

/// The base of filters that make their material through GenerateMaterial, keep it, and need nothing else.
class PostEffectBase : public CameraFilter {
public:
    static void Describe(vantor::Type<PostEffectBase>& type);
    PostEffectBase();

    vantor::Ref<vantor::Shader> shader;

    /// Empty for a shader that is missing or does not work.
    static vantor::Ref<vantor::Material> GenerateMaterial(vantor::Ref<vantor::Shader> shader);
    vantor::Ref<vantor::Material> _Material();

protected:
    vantor::Ref<vantor::Shader>& ShaderField() override { return shader; }
};

/// Streaks the picture towards a centre point, around a clear disc. The camera rig steers it.
class RadialBlurEffect1 : public PostEffectBase {
public:
    static void Describe(vantor::Type<RadialBlurEffect1>& type);

    float blurFactor = 0.05f;
    vantor::Vector2 blurCenter{0.5f, 0.5f};
    float blurCenterSize = 0;

protected:
    bool Filter(Image source, Image destination) override;
};

/// Fog below a height, found from the depth that `_camera` draws. It keeps its material.
class SceneHeightFog : public CameraFilter {
public:
    static void Describe(vantor::Type<SceneHeightFog>& type);
    SceneHeightFog();

    vantor::Ref<vantor::Shader> shader;
    vantor::Ref<vantor::Camera> _camera;
    float fogStrength = 0.5f;
    vantor::Color fogColor = vantor::Color::White;
    float fogStartDis = -3;  ///< Heights, in world units.
    float fogEndDis = 2;
    bool key = false;     ///< The fog is on.
    bool diskey = false;  ///< The fog thins near the camera, by `fogDistance`.
    float fogDistance = 0.01f;

protected:
    vantor::Ref<vantor::Shader>& ShaderField() override { return shader; }
    void OnWake() override;
    bool Filter(Image source, Image destination) override;
};
