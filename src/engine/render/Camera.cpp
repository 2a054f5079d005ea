/*
 * Draws every running camera once a frame, those with a target texture before those on the screen,
 * and converts points between world, view, viewport and screen. A drawing passes through RenderAs,
 * which gathers what is visible, publishes the shader globals, draws an optional depth texture,
 * then the scene, and ends with the image effects. Cameras may draw inside one another, so the
 * shared State tracks the current camera and how deep the nesting is, with a draw list for each
 * level. Matrices set by hand replace those derived from the transform and the lens.
 */
#include "engine/render/Camera.h"

#include "engine/app/FrameLoop.h"
#include "engine/app/Screen.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/device/Window.h"
#include "engine/meta/Type.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawStatistics.h"
#include "engine/render/Drawing.h"
#include "engine/render/FullScreen.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenImage.h"
#include "engine/render/Skybox.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

const int kWorldToView = PropertyId("u_worldToView");
const int kCameraPosition = PropertyId("u_cameraPosition");
const int kClipRange = PropertyId("u_clipRange");
const int kDepthTexture = PropertyId("_CameraDepthTexture");

/// Draws the distance of every surface between the clip planes, from 0 to 1, in 24 bits of rgb.
constexpr std::string_view kDepthShader = R"(
name Engine/Depth
[pass]
[vertex]
out float v_ahead;
void main() {
    v_ahead = (u_worldToView * u_objectToWorld * vec4(a_position, 1.0)).z;
    gl_Position = u_objectToClip * vec4(a_position, 1.0);
}
[fragment]
in float v_ahead;
void main() {
    // Below 1, which would wrap round to 0.
    float depth = clamp((v_ahead - u_clipRange.x) / (u_clipRange.y - u_clipRange.x), 0.0, 0.99999);
    vec3 bits = fract(depth * vec3(1.0, 255.0, 65025.0));
    bits -= bits.yzz * vec3(1.0 / 255.0, 1.0 / 255.0, 0.0);
    o_color = vec4(bits, 1.0);
}
)";

/// How deep cameras may draw inside the drawing of others, as mirrors make them.
constexpr int kMostNesting = 4;

struct State {
    std::vector<Ref<Camera>> running;  ///< In the order they started.
    std::vector<Ref<Camera>> byDepth;
    std::vector<Ref<Camera>> due;  ///< Its own list, because an image effect may start and stop cameras.
    Ref<Camera> current;
    /// One for each camera that is drawing, the outermost first.
    std::vector<std::unique_ptr<DrawList>> drawLists;
    // How many cameras are drawing now, which is also the index of the next draw list to use.
    int nesting = 0;
    Ref<Material> depthMaterial;
    std::vector<Ref<Component>> farPlaneDrawings;
};

void DrawFrame() {
    DrawStatistics::Current().Restart();
    if (Window::CanDraw()) {
        // The screen is cleared once for all cameras, so one that clears nothing draws over black
        // or over the cameras before it.
        drawing::Begin(*ScreenImage::Target(), {});
        drawing::Clear(Color::Black);
    }

    auto& due = Forever<State>().due;
    // A copy, since the list behind All is rebuilt by any call to it during the drawing.
    due = Camera::All();
    // Textures first, so that the screen shows what they hold in this frame.
    for (const bool drawsTexture : {true, false}) {
        for (const Ref<Camera> camera : due) {
            // Checked at its turn, because an earlier camera's drawing may have stopped or
            // destroyed this one. Guarded keeps one failing camera from ending the frame for the
            // rest.
            if (camera && camera->IsRunning() && static_cast<bool>(camera->target) == drawsTexture)
                Guarded("drawing a camera", [&] { camera->Render(); });
        }
    }
    // Comes after both rounds, when every camera of the frame has had its say.
    Renderer::SettleVisibility();
}

const FrameLoop::System kDraw(Phase::Draw, "drawing", DrawFrame);

}  // namespace

Ref<Camera> Camera::Main() {
    // With several cameras of this tag, the one that started first wins.
    for (const Ref<Camera> camera : Forever<State>().running) {
        if (camera->Owner()->Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

const std::vector<Ref<Camera>>& Camera::All() {
    auto& state = Forever<State>();
    // The list is shared and refilled by each call, so a caller that runs other code while walking
    // it needs a copy.
    state.byDepth.clear();
    const auto depthOf = [](Ref<Camera> camera) { return camera->depth; };
    for (const Ref<Camera> camera : state.running)
        state.byDepth.insert(std::ranges::upper_bound(state.byDepth, camera->depth, {}, depthOf), camera);
    // Inserting at the upper bound keeps cameras of equal depth in the order they started: A at 1,
    // B at 0 and C at 1 come out as B, A, C.
    return state.byDepth;
}

Ref<Camera> Camera::Current() {
    return Forever<State>().current;
}

bool Camera::InvertCulling() {
    return drawing::InvertsCulling();
}

void Camera::SetInvertCulling(bool isInverted) {
    drawing::SetInvertCulling(isInverted);
}

void Camera::OnEnable() {
    Forever<State>().running.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Forever<State>().running, Self());
}

void Camera::SetLayerCullDistances(const std::vector<float>& distances) {
    // Checked before copying, because a longer list would write past the array and a shorter one
    // would leave old distances behind.
    if (distances.size() != m_cullDistances.size())
        throw Error("{} cull distances are not one for each of the 32 layers", distances.size());
    std::ranges::copy(distances, m_cullDistances.begin());
}

int Camera::PixelWidth() const {
    return target ? target->Width() : Screen::Width();
}

int Camera::PixelHeight() const {
    return target ? target->Height() : Screen::Height();
}

float Camera::Aspect() const {
    // An aspect set by hand wins; otherwise it follows the target or the screen as its size
    // changes.
    return m_aspect > 0 ? m_aspect : static_cast<float>(PixelWidth()) / PixelHeight();
}

Vector2 Camera::HalfExtentAt(float distance) const {
    // A field of view of 60 degrees gives tan 30°, or about 0.577, at distance 1, and twice that
    // at distance 2. With an aspect of 2 the half width at distance 1 is about 1.155. An
    // orthographic view has the same extent at every distance.
    const float half =
        isOrthographic ? orthographicSize : distance * std::tan(fieldOfView * kRadiansPerDegree / 2);
    return {half * Aspect(), half};
}

// Written by columns, for a view that looks along positive z. The planes land on -1 and 1: with
// near 1 and far 3, range and middle are both 2, so in perspective z = 1 gives 2 - 3 = -1 over w =
// 1, and z = 3 gives 6 - 3 = 3 over w = 3. The planes must differ, or the range is 0.
Matrix4 ViewToClip(bool isOrthographic, Vector2 halfExtentAtOne, float nearPlane, float farPlane) {
    const Vector2 half = halfExtentAtOne;
    const float range = farPlane - nearPlane, middle = (farPlane + nearPlane) / range;
    const Vector4 x{1 / half.x, 0, 0, 0}, y{0, 1 / half.y, 0, 0};
    if (isOrthographic) return {x, y, {0, 0, 2 / range, 0}, {0, 0, -middle, 1}};
    return {x, y, {0, 0, middle, 1}, {0, 0, -2 * farPlane * nearPlane / range, 0}};
}

Matrix4 Camera::WorldToView() const {
    if (m_worldToView) return *m_worldToView;
    const Quaternion back = GetTransform()->Rotation().Inverse();
    // The inverse of the pose: turn back, after moving by the negative position. The object's
    // scale is left out, so a scaled camera does not distort its view.
    return Matrix4::FromPose(back * -GetTransform()->Position(), back, Vector3::One);
}

Matrix4 Camera::Projection() const {
    if (m_projection) return *m_projection;
    // The extent at distance 1 is the slope of the view's sides, which is what the perspective
    // matrix needs.
    return ViewToClip(isOrthographic, HalfExtentAt(1), nearPlane, farPlane);
}

Matrix4 Camera::CullingMatrix() const {
    // Follows both other matrices, including ones set by hand, unless it has been set itself.
    return m_cullingMatrix ? *m_cullingMatrix : Projection() * WorldToView();
}

// The near plane of clip space is where w + z = 0. It becomes the given plane, scaled so that the far
// plane, w - z = 0, still passes through the far corner of the view on the plane's side.
Matrix4 Camera::ObliqueProjection(Vector4 viewPlane) const {
    const Matrix4 projection = Projection();
    // Planes map by the inverse transpose of the matrix that maps points.
    const Vector4 clipPlane = projection.Inverse().Transposed() * viewPlane;
    const auto sign = [](float value) { return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f; };
    // The signs choose the corner of the far plane that lies furthest on the plane's side; mapping
    // it back gives that corner in view space.
    const Vector4 farCorner = projection.Inverse() * Vector4{sign(clipPlane.x), sign(clipPlane.y), 1, 1};
    const Vector4 w = projection.Row(3);
    // The new z row is the scaled plane minus w, so w + z is 0 just on the plane. The factor makes
    // the scaled plane equal 2w at the corner, which leaves z = w there, on the far plane.
    const Vector4 z = viewPlane * (2 * Dot(w, farCorner) / Dot(viewPlane, farCorner)) - w;
    Matrix4 oblique = projection;
    // Only the z row changes, so everything stays in its place in the picture and just the depths
    // differ.
    oblique.c0.z = z.x;
    oblique.c1.z = z.y;
    oblique.c2.z = z.z;
    oblique.c3.z = z.w;
    return oblique;
}

Vector3 Camera::WorldToViewport(Vector3 point) const {
    // Uses the transform and the lens, not matrices set by hand. The z of the result is the
    // distance ahead of the camera.
    const Vector3 seen = GetTransform()->DirectionToLocal(point - GetTransform()->Position());
    const Vector2 half = HalfExtentAt(seen.z);
    // In perspective the view has no extent at distance 0, and the division below would fail.
    if (half.y == 0) return {0, 0, seen.z};
    return {(seen.x / half.x + 1) / 2, (seen.y / half.y + 1) / 2, seen.z};
}

Vector3 Camera::InViewSpace(Vector3 viewportPoint) const {
    // Undoes WorldToViewport: 0.5 becomes 0, the middle of the view, while 0 and 1 become the
    // edges at that distance.
    return WithZ(Scaled(viewportPoint.XY() * 2 - Vector2::One, HalfExtentAt(viewportPoint.z)),
                 viewportPoint.z);
}

Vector3 Camera::ViewportToWorld(Vector3 point) const {
    return GetTransform()->Position() + GetTransform()->DirectionToWorld(InViewSpace(point));
}

Vector3 Camera::ScreenToViewport(Vector3 point) const {
    return {point.x / PixelWidth(), point.y / PixelHeight(), point.z};
}

Vector3 Camera::ViewportToScreen(Vector3 point) const {
    return {point.x * PixelWidth(), point.y * PixelHeight(), point.z};
}

Ray Camera::RayThrough(Vector2 screenPoint) const {
    // In perspective, the view point at distance 1 is also the direction from the camera through
    // that pixel. Orthographic rays all run straight ahead and differ only in where they start.
    const Vector3 along =
        isOrthographic ? Vector3::Forward : InViewSpace(ScreenToViewport(WithZ(screenPoint, 1)));
    // Starts on the near plane, so that nothing in front of it is hit. Distances along the ray
    // count from there and not from the camera.
    return {ScreenToWorld(WithZ(screenPoint, nearPlane)),
            GetTransform()->DirectionToWorld(along).Normalized()};
}

void Camera::Render() {
    RenderAs(nullptr, {});
}

void Camera::RenderWithShader(Ref<Shader> shader, const std::string& tag) {
    // RenderAs takes null to mean the usual materials, so a missing shader has to be refused here.
    if (!shader) throw Error("the camera \"{}\" has no replacement shader to draw with", Name());
    RenderAs(shader.Get(), tag);
}

void Camera::RenderAs(Shader* replacement, const std::string& tag) {
    auto& state = Forever<State>();
    // Compares with the innermost camera only. One that comes round again through another is
    // stopped by the nesting limit.
    if (state.current == Self()) throw Error("the camera \"{}\" is already drawing", Name());
    if (state.nesting == kMostNesting) throw Error("cameras draw {} deep inside one another", kMostNesting);
    // Lists are made when a depth is first reached and then kept for later frames. They are held
    // by pointer, so the reference below stays valid when a nested camera makes the vector grow.
    if (state.drawLists.size() == static_cast<size_t>(state.nesting))
        state.drawLists.push_back(std::make_unique<DrawList>());
    DrawList& drawList = *state.drawLists[state.nesting++];
    // The exchange happens here, on entry, and the rest on leaving, even by an exception.
    // Otherwise a failed drawing would leave this camera current and block its next one.
    const ScopeExit leaving([&state, outer = std::exchange(state.current, this)] {
        state.current = outer;
        --state.nesting;
    });
    // The notices come first: a mirror draws its reflection before this camera begins.
    drawList.Gather(*this, replacement, tag);
    if (!Window::CanDraw()) return;

    // Taken and published only after the gathering, since a camera that draws during it sets the
    // same globals to its own values.
    const Matrix4 worldToView = WorldToView(), worldToClip = Projection() * worldToView;
    PublishLighting();
    Shader::Globals().SetMatrix(kWorldToView, worldToView);
    // The last column of the inverse is the eye's position, which also holds for a view matrix set
    // by hand.
    Shader::Globals().SetVector(kCameraPosition, worldToView.Inverse().c3);
    Shader::Globals().SetVector(kClipRange, {nearPlane, farPlane});

    Ref<RenderTexture> depthTexture;
    // Captures by reference, because the texture is borrowed further down, if at all. It goes back
    // only after the scene and the effects have read it.
    const ScopeExit returningDepth([&] { RenderTexture::GiveBack(depthTexture); });
    if (depthTextureMode & kDepthFlag) {
        depthTexture = RenderTexture::Borrow(PixelWidth(), PixelHeight(), TextureFormat::Rgba, true);
        // The shader spreads one distance over three channels, and blending neighbouring texels
        // channel by channel would give distances that belong to neither.
        depthTexture->SetFilter(TextureFilter::Nearest);
        drawing::Begin(*depthTexture, worldToClip);
        // Where no surface is drawn, white reads as the far end.
        drawing::Clear(Color::White);
        drawList.DrawWith(drawing::EssentialMaterial(state.depthMaterial, kDepthShader));
        Shader::Globals().SetTexture(kDepthTexture, depthTexture);
    }

    const Ref<RenderTexture> picture = target ? target : ScreenImage::Target();
    // Image effects may then work on colours beyond white, which the picture cannot hold. The scene is
    // smoothed as the picture would have smoothed it, and the effects read it resolved.
    Ref<RenderTexture> drawn = picture;
    // Compares on leaving, so that a picture owned by the target or the screen is never given
    // back, only a borrowed texture.
    const ScopeExit returningDrawn([&] {
        if (drawn != picture) RenderTexture::GiveBack(drawn);
    });
    if (allowsHdr && HasImageEffects() && RenderTexture::Supports(TextureFormat::RgbaHalf)) {
        drawn = RenderTexture::Borrow(picture->Width(), picture->Height(), TextureFormat::RgbaHalf, true,
                                      picture->Samples());
    }

    // Needed again even without a detour, since the depth pass and nested cameras direct drawing
    // to their own textures.
    drawing::Begin(*drawn, worldToClip);
    // The skybox mode clears to the background too, which then stands wherever the sky does not
    // draw.
    if (clearMode == ClearMode::ColorAndDepth || clearMode == ClearMode::Skybox) drawing::Clear(background);
    if (clearMode == ClearMode::Depth) drawing::Clear(std::nullopt);
    if (clearMode == ClearMode::Skybox) Skybox::DrawFor(*this, worldToClip, *drawn);
    // After the clearing and the sky but before the scene, so that surfaces cover what lies on the
    // far plane.
    DrawFarPlanes(drawn, worldToClip);
    drawList.Draw();
    ApplyImageEffects(drawn, picture);
}

void Camera::AddFarPlaneDrawing(Ref<Component> drawing) {
    auto& drawings = Forever<State>().farPlaneDrawings;
    // A component added twice is still drawn once, and one removal is enough.
    if (std::ranges::find(drawings, drawing) == drawings.end()) drawings.push_back(drawing);
}

void Camera::RemoveFarPlaneDrawing(Ref<Component> drawing) {
    std::erase(Forever<State>().farPlaneDrawings, drawing);
}

void Camera::DrawFarPlanes(const Ref<RenderTexture>& picture, const Matrix4& worldToClip) const {
    // By index, since a drawing may end itself.
    const auto& drawings = Forever<State>().farPlaneDrawings;
    for (size_t i = 0; i < drawings.size(); ++i) {
        // A copy, because the drawing may change the list and leave a reference into it dangling.
        const Ref<Component> drawing = drawings[i];
        // Entries that are destroyed, not running or of another kind are passed over but stay in
        // the list.
        auto* farPlane =
            drawing && drawing->IsRunning() ? dynamic_cast<FarPlaneDrawing*>(drawing.Get()) : nullptr;
        if (!farPlane) continue;
        Guarded("drawing on the far plane", [&] { farPlane->DrawOnFarPlane(*this, picture); });
        // The drawing may have turned to another target or matrix, even if it failed, so both are
        // set again for the next one and for the scene.
        drawing::Begin(*picture, worldToClip);
    }
}

bool Camera::HasImageEffects() const {
    for (const Ref<Component>& component : Owner()->Components()) {
        // Only running effects count, as in ApplyImageEffects, so a stopped one does not cost the
        // half-float texture.
        if (component->IsRunning() && dynamic_cast<ImageEffect*>(component.Get())) return true;
    }
    return false;
}

void Camera::ApplyImageEffects(Ref<RenderTexture> drawn, Ref<RenderTexture> picture) {
    // Between the effects, two plain textures of the drawn format take turns: one with samples would be
    // smoothed and resolved again for nothing. The last effect draws into the picture itself.
    std::array<Ref<RenderTexture>, 2> plain;
    const ScopeExit returning([&] {
        for (const Ref<RenderTexture>& texture : plain) RenderTexture::GiveBack(texture);
    });
    const auto plainBeside = [&](const Ref<RenderTexture>& source) -> Ref<RenderTexture> {
        // Never returns the texture that is being read. The first is borrowed when an effect needs
        // it and the second only when a chain has to alternate, so a single effect from a borrowed
        // texture into the picture needs neither.
        Ref<RenderTexture>& texture = plain[0] && plain[0] == source ? plain[1] : plain[0];
        if (!texture) texture = RenderTexture::Borrow(drawn->Width(), drawn->Height(), drawn->Format());
        return texture;
    };
    const auto effectAt = [this](size_t index) -> ImageEffect* {
        const Ref<Component> component = Owner()->Components()[index];
        return component->IsRunning() ? dynamic_cast<ImageEffect*>(component.Get()) : nullptr;
    };
    Ref<RenderTexture> source = drawn;
    // By index, and looking ahead again at each, since an effect may start or stop others.
    for (size_t i = 0; Owner() && i < Owner()->Components().size(); ++i) {
        ImageEffect* effect = effectAt(i);
        if (!effect) continue;
        bool isLast = true;
        for (size_t later = i + 1; isLast && later < Owner()->Components().size(); ++later)
            isLast = !effectAt(later);
        // With a half-float source, three effects go from drawn to plain 0, to plain 1, to the
        // picture. Without one, the scene is already in the picture, which cannot be read and
        // written at once, so a single effect draws into plain 0 and the copy below brings it
        // back.
        const Ref<RenderTexture> destination = isLast && source != picture ? picture : plainBeside(source);
        // A failed effect does not move the source on, so the next one reads the last good image.
        if (Guarded("OnImage", [&] { effect->OnImage(source, destination); })) source = destination;
    }
    // The last one failed or another followed, or there were none to draw into the picture.
    if (source != picture) FullScreen::Copy(source, picture);
}

void Camera::Describe(Type<Camera>& type) {
    VANTOR_MEMBERS(type, isOrthographic, fieldOfView, orthographicSize, nearPlane, farPlane, depth,
                   cullingMask, clearMode, background, target, cullsSpherically, allowsHdr, depthTextureMode);
    VANTOR_CONSTANTS(type, kDepthFlag);
    VANTOR_PROPERTIES(type, InvertCulling);
    VANTOR_STORED_PROPERTIES(type, LayerCullDistances);
    VANTOR_PROPERTIES(type, Aspect);
    VANTOR_GETTERS(type, Main, All, Current, PixelWidth, PixelHeight);
    VANTOR_PROPERTIES(type, WorldToView, Projection, CullingMatrix);
    VANTOR_MEMBERS(type, ResetWorldToView, ResetProjection, ResetCullingMatrix, ObliqueProjection);
    VANTOR_MEMBERS(type, WorldToViewport, ViewportToWorld, WorldToScreen, ScreenToWorld, ScreenToViewport,
                   ViewportToScreen, RayThrough, Render, RenderWithShader);
}

VANTOR_TYPE(Camera);
VANTOR_ENUM(ClearMode, ColorAndDepth, Depth, Nothing, Skybox);

}  // namespace vantor
