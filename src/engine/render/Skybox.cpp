/*
 * Draws a camera's sky as one full-screen pass, then points drawing back at the camera's target.
 */
#include "engine/render/Skybox.h"

#include "engine/meta/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/FullScreen.h"
#include "engine/render/Lighting.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

const int kClipToWorld = PropertyId("u_clipToWorld");

}  // namespace

void Skybox::DrawFor(const Camera& camera, const Matrix4& worldToClip, RenderTexture& target) {
    const Ref<Skybox> own = camera.Owner()->Get<Skybox>();
    // A sky that is absent, not running or without a material gives way to the atmosphere's.
    const Ref<Material> sky =
        own && own->IsRunning() && own->material ? own->material : Atmosphere::Current().skybox;
    if (!sky) return;
    // Must be set before the draw, which reads the globals.
    Shader::Globals().SetMatrix(kClipToWorld, worldToClip.Inverse());
    FullScreen::Draw(nullptr, &target, sky);
    drawing::Begin(target, worldToClip);
}

void Skybox::Describe(Type<Skybox>& type) {
    VANTOR_MEMBERS(type, material);
}

VANTOR_TYPE(Skybox);

}  // namespace vantor
