#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

/// The rules that every camera filter shares. When it first runs it finds its shader if it has none
/// (FindShader) and disables itself unless that shader works and the filter's own rule holds
/// (CheckSupport). It makes its material from the shader when first needed, and destroys it when it
/// is disabled unless it keeps it. A filter that cannot apply itself copies the picture unchanged, so
/// that no frame is left undrawn. Main thread only.
class CameraFilter : public vantor::Component, public vantor::ImageEffect {
public:
    static void Describe(vantor::Type<CameraFilter>& type);

    /// Made from the shader when first needed; empty without one.
    vantor::Ref<vantor::Material> GetMaterial();

protected:
    /// Where the filter keeps its shader.
    virtual vantor::Ref<vantor::Shader>& ShaderField() = 0;
    /// The shader to use when none is set.
    virtual vantor::Ref<vantor::Shader> FindShader() { return nullptr; }
    /// The rule that must hold besides a working shader.
    virtual bool Supported() const { return true; }
    virtual bool KeepsMaterial() const { return false; }
    /// Draws the filtered picture; false leaves it to be copied unchanged.
    virtual bool Filter(vantor::Ref<vantor::RenderTexture> source,
                        vantor::Ref<vantor::RenderTexture> destination) = 0;
    /// Also run when it first runs.
    virtual void CreateMaterials() {}

    void CheckSupport();

    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnImage(vantor::Ref<vantor::RenderTexture> source,
                 vantor::Ref<vantor::RenderTexture> destination) final;

    vantor::Ref<vantor::Material> m_material;
};
