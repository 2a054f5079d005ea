/*
 * Gives concrete filters one life cycle, which they fill in through ShaderField, Filter and
 * CreateMaterials. The first frame settles the shader, tests support and then prepares materials.
 * After that each picture goes to Filter, whose false result turns into a plain copy.
 */
#include "scene/filters/CameraFilter.h"

#include "engine/meta/Type.h"
#include "engine/render/FullScreen.h"
#include "scene/effects/CameraEffectManager.h"

using namespace vantor;

Ref<Material> CameraFilter::GetMaterial() {
    if (!m_material && ShaderField()) m_material = Make<Material>(ShaderField());
    return m_material;
}

Ref<Shader> CameraFilter::FindShader() const {
    // A full name wins over a library name; the library can be asked only once the effect manager
    // exists.
    if (m_rules.namedShader) return Shader::Find(m_rules.namedShader);
    if (m_rules.libraryShader && CameraEffectManager::instance)
        return CameraEffectManager::instance->GetShader(m_rules.libraryShader);
    return nullptr;
}

bool CameraFilter::Supported() const {
    return !m_rules.needsBloom || !ImageEffectBase::IsSettingLimited();
}

// Every device that draws with OpenGL ES 3 can run image effects, so only the shader and the filter's
// own rules decide.
void CameraFilter::CheckSupport() {
    const Ref<Shader> shader = ShaderField();
    if (!shader || !shader->IsSupported() || !Supported()) SetEnabled(false);
}

void CameraFilter::OnFirstFrame() {
    if (!m_rules.checksSupport) return;
    if (!ShaderField()) ShaderField() = FindShader();
    CheckSupport();
    // CheckSupport may just have disabled the filter, and then no material should be built.
    if (Enabled()) CreateMaterials();
}

void CameraFilter::OnDisable() {
    if (!m_rules.keepsMaterial) DestroyNow(m_material);
}

void CameraFilter::OnDestroy() {
    // Also covers filters whose rules kept the material through OnDisable.
    DestroyNow(m_material);
}

void CameraFilter::OnImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    if (!Filter(source, destination)) FullScreen::Copy(source, destination);
}

void CameraFilter::Describe(Type<CameraFilter>& type) {
    VANTOR_GETTERS(type, GetMaterial);
}

VANTOR_TYPE(CameraFilter);
