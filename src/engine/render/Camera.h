#pragma once

#include <array>
#include <optional>

#include "engine/math/Matrix4.h"
#include "engine/math/Shapes.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vantor {

/// What a camera wipes before it draws.
enum class ClearMode { ColorAndDepth, Depth, Nothing, Skybox };

class Camera;
class Shader;

/// A second base for a component that reworks the picture of the camera on its object. The running
/// ones are applied in the order of the object's components.
class ImageEffect {
public:
    /// Draws `source` into `destination`, with FullScreen::Draw. When it throws, the picture stays as it was.
    virtual void OnImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) = 0;

protected:
    ~ImageEffect() = default;
};

/// A second base for a component that draws on the far plane of cameras: after a camera clears, behind
/// all that it sees. It joins through Camera::AddFarPlaneDrawing and picks the cameras itself.
class FarPlaneDrawing {
public:
    virtual void DrawOnFarPlane(const Camera& camera, const Ref<RenderTexture>& target) = 0;

protected:
    ~FarPlaneDrawing() = default;
};

/// The projection of a camera or projector that sees `halfExtentAtOne` one unit ahead, or always
/// when orthographic. Clip space z runs from -1 on the near plane to 1 on the far one.
Matrix4 ViewToClip(bool isOrthographic, Vector2 halfExtentAtOne, float nearPlane, float farPlane);

/// Draws what lies ahead of its object (along +z) to the screen or into a texture, once a frame while
/// it runs. A screen point is pixels from the bottom left corner of that target, a viewport point the
/// same from 0 to 1; the z of both is the distance ahead in world units. Its object's scale is ignored.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first running camera whose object has the tag "MainCamera"; empty when there is none.
    static Ref<Camera> Main();
    /// The running cameras by rising depth, which is the order they draw in, except that those with a target
    /// go first. Good until the next call.
    static const std::vector<Ref<Camera>>& All();
    /// The camera that is drawing now, if any.
    static Ref<Camera> Current();
    /// While set, cameras draw the other faces: for a view through a mirror, which turns faces round.
    static bool InvertCulling();
    static void SetInvertCulling(bool isInverted);

    /// Components that are also a FarPlaneDrawing, which every camera then draws in the order added.
    static void AddFarPlaneDrawing(Ref<Component> drawing);
    static void RemoveFarPlaneDrawing(Ref<Component> drawing);

    /// A bit of `depthTextureMode`: the camera first draws the depth of what it sees into the global
    /// texture "_CameraDepthTexture" (see Shaders/Depth.glsl).
    static constexpr int kDepthFlag = 1;

    bool isOrthographic = false;
    float fieldOfView = 60;      ///< Degrees from bottom to top.
    float orthographicSize = 5;  ///< Half the height in view, in world units.
    float nearPlane = 0.3f;      ///< May be negative when orthographic.
    float farPlane = 1000;
    float depth = 0;
    int cullingMask = Layers::kAll;
    ClearMode clearMode = ClearMode::ColorAndDepth;
    Color background = Color::Black;
    Ref<RenderTexture> target;  ///< The screen when empty.
    /// Whether the layers' cull distances are measured from the camera rather than along its view.
    bool cullsSpherically = false;
    /// Lets image effects work on colours brighter than white, where the device can.
    bool allowsHdr = false;
    int depthTextureMode = 0;

    /// For each of the 32 layers, the distance beyond which it is not drawn; 0 is the far plane. A list
    /// of another length is an Error.
    std::vector<float> LayerCullDistances() const { return {m_cullDistances.begin(), m_cullDistances.end()}; }
    void SetLayerCullDistances(const std::vector<float>& distances);
    float CullDistanceOf(int layer) const { return m_cullDistances.at(layer); }
    /// Takes every layer's cull distance of `other`, without the list that LayerCullDistances makes.
    void CopyLayerCullDistances(const Camera& other) { m_cullDistances = other.m_cullDistances; }

    int PixelWidth() const;
    int PixelHeight() const;
    /// Width over height: the target's, unless a positive one was set.
    float Aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }

    /// View space has the camera at its origin, looking along +z. Each of these three follows the
    /// camera until one is set, and again after its Reset.
    Matrix4 WorldToView() const;
    void SetWorldToView(const Matrix4& matrix) { m_worldToView = matrix; }
    void ResetWorldToView() { m_worldToView.reset(); }
    Matrix4 Projection() const;
    void SetProjection(const Matrix4& matrix) { m_projection = matrix; }
    void ResetProjection() { m_projection.reset(); }
    /// What the camera culls by: the projection times the view.
    Matrix4 CullingMatrix() const;
    void SetCullingMatrix(const Matrix4& matrix) { m_cullingMatrix = matrix; }
    void ResetCullingMatrix() { m_cullingMatrix.reset(); }
    /// The projection with its near plane replaced by `viewPlane` (normal and offset in view space;
    /// what is drawn lies on its positive side), keeping the far corners.
    Matrix4 ObliqueProjection(Vector4 viewPlane) const;

    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 ViewportToWorld(Vector3 point) const;
    Vector3 WorldToScreen(Vector3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vector3 ScreenToWorld(Vector3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    Vector3 ScreenToViewport(Vector3 point) const;
    Vector3 ViewportToScreen(Vector3 point) const;
    /// The ray through a screen point. It starts on the near plane.
    Ray RayThrough(Vector2 screenPoint) const;

    /// Draws now, whether it runs or not.
    void Render();
    /// Draws now with another shader. With a `tag`, each material draws with the replacement's passes
    /// whose tag of that name has the material's value for it, and not at all without one.
    void RenderWithShader(Ref<Shader> shader, const std::string& tag);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height in view at a distance ahead.
    Vector2 HalfExtentAt(float distance) const;
    Vector3 InViewSpace(Vector3 viewportPoint) const;
    void RenderAs(Shader* replacement, const std::string& tag);
    bool HasImageEffects() const;
    /// Runs the image effects over what was drawn, and leaves the result in the picture, which may be it.
    void ApplyImageEffects(Ref<RenderTexture> drawn, Ref<RenderTexture> picture);
    void DrawFarPlanes(const Ref<RenderTexture>& picture, const Matrix4& worldToClip) const;

    std::array<float, 32> m_cullDistances{};
    float m_aspect = 0;
    std::optional<Matrix4> m_worldToView;
    std::optional<Matrix4> m_projection;
    std::optional<Matrix4> m_cullingMatrix;
};

}  // namespace vantor
