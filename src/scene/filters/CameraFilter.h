#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

/// How a camera filter finds its shader and when it may run.
struct FilterRules {
    const char* libraryShader = nullptr;  ///< A short name in the screen-effect manager's library,
    const char* namedShader = nullptr;    ///< or a shader's full name, for when none is set.
    bool needsBloom = false;              ///< It runs only while the bloom setting is on.
    bool keepsMaterial = false;           ///< Disabling it keeps its material.
    bool checksSupport = true;            ///< Without a start-up rule it copies while it has no material.
};

/// The rules that every camera filter shares. When it first runs it finds its shader if it has none
/// (FindShader) and disables itself unless that shader works and its rules hold (CheckSupport). It
/// makes its material from the shader when first needed, and destroys it when it is disabled unless it
/// keeps it. A filter that cannot apply itself copies the picture unchanged, so that no frame is left
/// undrawn. Main thread only.
class CameraFilter : public vantor::Component, public vantor::ImageEffect {
public:
    static void Describe(vantor::Type<CameraFilter>& type);

    /// Made from the shader when first needed; empty without one.
    vantor::Ref<vantor::Material> GetMaterial();

protected:
    using Image = vantor::Ref<vantor::RenderTexture>;

    explicit CameraFilter(FilterRules rules = {}) : m_rules(rules) {}

    /// Where the filter keeps its shader.
    virtual vantor::Ref<vantor::Shader>& ShaderField() = 0;
    /// Draws the filtered picture; false leaves it to be copied unchanged.
    virtual bool Filter(Image source, Image destination) = 0;
    /// Also run when it first runs.
    virtual void CreateMaterials() {}

    /// The shader to use when none is set.
    vantor::Ref<vantor::Shader> FindShader() const;
    /// The rules that must hold besides a working shader.
    bool Supported() const;
    void CheckSupport();

    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnImage(vantor::Ref<vantor::RenderTexture> source,
                 vantor::Ref<vantor::RenderTexture> destination) final;

    vantor::Ref<vantor::Material> m_material;

private:
    FilterRules m_rules;
};
