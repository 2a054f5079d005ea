/*
 * Draws the camera's picture through the blur shader, or copies it when there is no blur to apply;
 * the material is made at the first blur and kept until OnDestroy.
 */
#include "engine/imaging/BlurEffect.h"

#include "engine/base/PropertyId.h"
#include "engine/meta/Type.h"
#include "engine/render/FullScreen.h"

namespace vantor {

void BlurEffect::OnImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    // Written as a negation so that NaN is copied too.
    if (!(blurSize > 0)) {
        FullScreen::Copy(source, destination);
        return;
    }
    if (!m_material) m_material = Make<Material>(Shader::Find("Hidden/StandardBlur"));
    static const int kBlurSize = PropertyId("_BlurSize");
    m_material->SetFloat(kBlurSize, blurSize);
    FullScreen::Draw(source, destination, m_material);
}

void BlurEffect::OnDestroy() {
    Destroy(m_material);
}

void BlurEffect::Describe(Type<BlurEffect>& type) {
    VANTOR_MEMBERS(type, blurSize);
}

VANTOR_TYPE(BlurEffect);

}  // namespace vantor
