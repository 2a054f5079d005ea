#include "widgets/buttons/GrayWidgets.h"

#include "engine/meta/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/Shader.h"

using namespace vantor;

namespace {

constexpr std::string_view kNormalShader = "Unlit/Transparent Colored";
constexpr std::string_view kGrayShader = "Unlit/Transparent Gray";

}  // namespace

void GrayUISprite::SetGray() {
    m_IsGray = true;
    SetColor(Color::Black);
}

void GrayUISprite::SetNormal() {
    m_IsGray = false;
    SetColor(Color::White);
}

void GrayUISprite::SetEnabled(bool isOn) {
    if (const auto collider = Owner()->Get<BoxCollider>()) collider->SetEnabled(isOn);
    isOn ? SetNormal() : SetGray();
}

void GrayUISprite::Describe(Type<GrayUISprite>& type) {
    type.Base<Sprite>();
    VANTOR_MEMBERS(type, m_IsGray, m_UIPanel, SetGray, SetNormal, ClearGray);
    // It hides the component's own SetEnabled, as views expect.
    type.Member("SetEnabled", &GrayUISprite::SetEnabled, "isOn");
    VANTOR_GETTERS(type, IsGray);
}

VANTOR_TYPE(GrayUISprite);

void GrayUITexture::OnWake() {
    TextureWidget::OnWake();
    m_NormalShader = Shader::Find(kNormalShader);
    m_GrayShader = Shader::Find(kGrayShader);
}

void GrayUITexture::SetGray() {
    if (m_IsGray) return;
    if (!m_GrayShader) m_GrayShader = Shader::Find(kGrayShader);
    SetShader(m_GrayShader);
    m_IsGray = true;
}

void GrayUITexture::ClearGary() {
    if (!m_IsGray) return;
    if (!m_NormalShader) m_NormalShader = Shader::Find(kNormalShader);
    SetShader(m_NormalShader);
    m_IsGray = false;
}

void GrayUITexture::Describe(Type<GrayUITexture>& type) {
    type.Base<TextureWidget>();
    VANTOR_MEMBERS(type, m_IsGray, m_NormalShader, m_GrayShader, SetGray, ClearGary);
}

VANTOR_TYPE(GrayUITexture);
