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
#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

const int kWorldToView = PropertyId("u_worldToView");
const int kCameraPosition = PropertyId("u_cameraPosition");

struct State {
    std::vector<Ref<Camera>> running;  ///< In the order they started.
    std::vector<Ref<Camera>> byDepth;
    std::vector<Ref<Camera>> due;  ///< Its own list, because an image effect may start and stop cameras.
    Ref<Camera> current;
    DrawList drawList;
};

void DrawFrame() {
    DrawStatistics& statistics = DrawStatistics::Current();
    statistics = {.liveObjects = statistics.liveObjects, .createdObjects = statistics.createdObjects};
    if (Window::CanDraw()) {
        drawing::Begin(*ScreenImage::Target(), {});
        drawing::Clear(Color::Black);
    }

    auto& due = Forever<State>().due;
    due = Camera::All();
    // Textures first, so that the screen shows what they hold in this frame.
    for (const bool drawsTexture : {true, false}) {
        for (const Ref<Camera> camera : due) {
            if (camera && camera->IsRunning() && static_cast<bool>(camera->target) == drawsTexture)
                Guarded("drawing a camera", [&] { camera->Render(); });
        }
    }
    Renderer::SettleVisibility();
}

const FrameLoop::System kDraw(Phase::Draw, "drawing", DrawFrame);

}  // namespace

Ref<Camera> Camera::Main() {
    for (const Ref<Camera> camera : Forever<State>().running) {
        if (camera->Owner()->Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

const std::vector<Ref<Camera>>& Camera::All() {
    auto& state = Forever<State>();
    state.byDepth.clear();
    const auto depthOf = [](Ref<Camera> camera) { return camera->depth; };
    for (const Ref<Camera> camera : state.running)
        state.byDepth.insert(std::ranges::upper_bound(state.byDepth, camera->depth, {}, depthOf), camera);
    return state.byDepth;
}

Ref<Camera> Camera::Current() {
    return Forever<State>().current;
}

void Camera::OnEnable() {
    Forever<State>().running.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Forever<State>().running, Self());
}

void Camera::SetLayerCullDistances(const std::vector<float>& distances) {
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
    return m_aspect > 0 ? m_aspect : static_cast<float>(PixelWidth()) / PixelHeight();
}

Vector2 Camera::HalfExtentAt(float distance) const {
    const float half = isOrthographic ? orthographicSize : distance * std::tan(fieldOfView * kRadiansPerDegree / 2);
    return {half * Aspect(), half};
}

Matrix4 Camera::WorldToView() const {
    const Quaternion back = GetTransform()->Rotation().Inverse();
    return Matrix4::FromPose(back * -GetTransform()->Position(), back, Vector3::One);
}

Matrix4 Camera::Projection() const {
    const Vector2 half = HalfExtentAt(1);
    const float range = farPlane - nearPlane, middle = (farPlane + nearPlane) / range;
    const Vector4 x{1 / half.x, 0, 0, 0}, y{0, 1 / half.y, 0, 0};
    if (isOrthographic) return {x, y, {0, 0, 2 / range, 0}, {0, 0, -middle, 1}};
    return {x, y, {0, 0, middle, 1}, {0, 0, -2 * farPlane * nearPlane / range, 0}};
}

Vector3 Camera::WorldToViewport(Vector3 point) const {
    const Vector3 seen = GetTransform()->DirectionToLocal(point - GetTransform()->Position());
    const Vector2 half = HalfExtentAt(seen.z);
    if (half.y == 0) return {0, 0, seen.z};
    return {(seen.x / half.x + 1) / 2, (seen.y / half.y + 1) / 2, seen.z};
}

Vector3 Camera::InViewSpace(Vector3 viewportPoint) const {
    return WithZ(Scaled(viewportPoint.XY() * 2 - Vector2::One, HalfExtentAt(viewportPoint.z)), viewportPoint.z);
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
    const Vector3 along = isOrthographic ? Vector3::Forward : InViewSpace(ScreenToViewport(WithZ(screenPoint, 1)));
    return {ScreenToWorld(WithZ(screenPoint, nearPlane)), GetTransform()->DirectionToWorld(along).Normalized()};
}

void Camera::Render() {
    auto& state = Forever<State>();
    if (state.current == Self()) throw Error("the camera \"{}\" is already drawing", Name());
    const ScopeExit leaving([&state, outer = std::exchange(state.current, this)] { state.current = outer; });
    state.drawList.Gather(*this);
    if (!Window::CanDraw()) return;

    PublishLighting();
    Shader::Globals().SetMatrix(kWorldToView, WorldToView());
    Shader::Globals().SetVector(kCameraPosition, WithW(GetTransform()->Position()));
    const Ref<RenderTexture> picture = target ? target : ScreenImage::Target();
    drawing::Begin(*picture, Projection() * WorldToView());
    if (clearMode == ClearMode::ColorAndDepth) drawing::Clear(background);
    if (clearMode == ClearMode::Depth) drawing::Clear(std::nullopt);
    state.drawList.Draw();
    ApplyImageEffects(picture);
}

void Camera::ApplyImageEffects(Ref<RenderTexture> picture) {
    // The picture and one borrowed texture take turns as the source.
    Ref<RenderTexture> borrowed;
    const ScopeExit returning([&] { RenderTexture::GiveBack(borrowed); });
    Ref<RenderTexture> source = picture;
    for (size_t i = 0; Owner() && i < Owner()->Components().size(); ++i) {
        const Ref<Component> component = Owner()->Components()[i];
        auto* effect = component->IsRunning() ? dynamic_cast<ImageEffect*>(component.Get()) : nullptr;
        if (!effect) continue;
        if (!borrowed) borrowed = RenderTexture::Borrow(picture->Width(), picture->Height(), picture->Format());
        const Ref<RenderTexture> destination = source == picture ? borrowed : picture;
        if (Guarded("OnImage", [&] { effect->OnImage(source, destination); })) source = destination;
    }
    if (source != picture) FullScreen::Copy(source, picture);
}

void Camera::Describe(Type<Camera>& type) {
    VANTOR_MEMBERS(type, isOrthographic, fieldOfView, orthographicSize, nearPlane, farPlane, depth, cullingMask,
                   clearMode, background, target, cullsSpherically);
    VANTOR_STORED_PROPERTIES(type, LayerCullDistances);
    VANTOR_PROPERTIES(type, Aspect);
    VANTOR_GETTERS(type, Main, All, Current, PixelWidth, PixelHeight, WorldToView, Projection);
    VANTOR_MEMBERS(type, WorldToViewport, ViewportToWorld, WorldToScreen, ScreenToWorld, ScreenToViewport,
                   ViewportToScreen, RayThrough, Render);
}

VANTOR_TYPE(Camera);
VANTOR_ENUM(ClearMode, ColorAndDepth, Depth, Nothing);

}  // namespace vantor
