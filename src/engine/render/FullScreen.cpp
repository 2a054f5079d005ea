/*
 * Draws a texture over the whole of a target with one quad, through a material or a plain copy.
 * Copy and DrawFourTap both end in Draw, and all share one property block that carries the source
 * to the shader as `_MainTex`.
 */
#include "engine/render/FullScreen.h"

#include "engine/base/Forever.h"
#include "engine/device/Window.h"
#include "engine/meta/Type.h"
#include "engine/render/Drawing.h"
#include "engine/render/Primitives.h"
#include "engine/render/ScreenImage.h"

namespace vantor {
namespace {

const int kMainTexture = PropertyId("_MainTex");
const int kTaps01 = PropertyId("u_taps01");
const int kTaps23 = PropertyId("u_taps23");

constexpr std::string_view kCopyShader = R"(
name Engine/Copy
texture _MainTex black
[pass]
[fragment]
in vec2 v_uv;
void main() { o_color = texture(_MainTex, v_uv); }
)";

struct State {
    Ref<Material> copying;
    PropertyBlock source;
};

}  // namespace

void FullScreen::Copy(Ref<Texture> source, Ref<RenderTexture> destination) {
    Draw(source, destination, nullptr);
}

void FullScreen::Draw(Ref<Texture> source, Ref<RenderTexture> destination, Ref<Material> material, int pass) {
    if (!destination) destination = ScreenImage::Target();
    // Checked after the default is filled in, so that reading the screen's own target while
    // drawing into it is caught too.
    if (source == destination) throw Error("a full-screen pass cannot read the texture that it draws into");
    if (!Window::CanDraw()) return;

    auto& state = Forever<State>();
    state.source.SetTexture(kMainTexture, source);
    // Scaling by two stretches a quad that reaches from -0.5 to 0.5 over clip space, -1 to 1.
    drawing::Begin(*destination, Matrix4::FromPose({}, {}, {2, 2, 1}));
    const auto drawWith = [&](const Material& with, int which) {
        return drawing::Draw({*Primitives::MeshOf(Primitive::Quad), 0, with, &state.source, {}, true}, which);
    };
    // A material without a working shader falls back to the copy, so that the destination still
    // gets a picture.
    if (!material || !drawWith(*material, pass))
        drawWith(drawing::EssentialMaterial(state.copying, kCopyShader), 0);
}

void FullScreen::DrawFourTap(Ref<Texture> source, Ref<RenderTexture> destination, Ref<Material> material,
                             const std::array<Vector2, 4>& offsets, int pass) {
    // Offsets are in texels of the source: 1.5 on a width of 256 becomes about 0.0059. Without a
    // source all four taps fall together.
    const Vector2 texel = source ? Vector2{1.0f / source->Width(), 1.0f / source->Height()} : Vector2{};
    std::array<Vector2, 4> taps;
    for (size_t i = 0; i < taps.size(); ++i) taps[i] = Scaled(offsets[i], texel);
    // Draw passes this same block on, so the taps must be set before it; they stay there for later
    // draws as well.
    auto& block = Forever<State>().source;
    block.SetVector(kTaps01, {taps[0].x, taps[0].y, taps[1].x, taps[1].y});
    block.SetVector(kTaps23, {taps[2].x, taps[2].y, taps[3].x, taps[3].y});
    Draw(source, destination, material, pass);
}

VANTOR_TYPE(FullScreen, [](Type<FullScreen>& type) {
    type.Member("Copy", &FullScreen::Copy, "source, destination");
    type.Member("Draw", &FullScreen::Draw, "source, destination, material, pass = -1");
});

}  // namespace vantor
