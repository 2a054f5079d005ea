/*
 * Draws the scene mirrored in a flat surface into a texture and hands that to the surface's
 * material. When a mirror or water surface is about to be drawn, its handler gets a hidden camera
 * paired with the drawing one, copies the view settings across and renders through a reflected
 * view matrix with a tilted near plane. The base class holds the texture, the cameras and this
 * rendering; the derived ones decide whether to reflect, what to draw and which shader keywords to
 * set. Static flags stop a reflection from starting another of its kind.
 */
#include "scene/water/PlanarReflection.h"

#include "engine/base/ScopeExit.h"
#include "engine/meta/Type.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Skybox.h"
#include "engine/scene/SceneObject.h"
#include "host/KXGameConst.h"
#include "host/ShaderProp.h"
#include "scene/quality/EffectSetting.h"

using namespace vantor;

namespace {

const int kWaterShadowColor = PropertyId("_WaterShadowColor");

}  // namespace

Matrix4 PlanarReflection::CalculateReflectionMatrix(Vector4 plane) {
    // Maps p to p - 2(n·p + d)n, written column by column with the translation last; n must have
    // length 1. For n = (0, 1, 0) and d = -5 the y term is -1 and the translation 10, so a point
    // at height 7 lands at 3.
    const Vector3 n = plane.XYZ();
    const float d = plane.w;
    return {{1 - 2 * n.x * n.x, -2 * n.y * n.x, -2 * n.z * n.x, 0},
            {-2 * n.x * n.y, 1 - 2 * n.y * n.y, -2 * n.z * n.y, 0},
            {-2 * n.x * n.z, -2 * n.y * n.z, 1 - 2 * n.z * n.z, 0},
            {-2 * d * n.x, -2 * d * n.y, -2 * d * n.z, 1}};
}

Vector4 PlanarReflection::CameraSpacePlane(const Camera& camera, Vector3 position, Vector3 normal) const {
    const Matrix4 worldToView = camera.WorldToView();
    // Moves a point of the surface and its normal into view space; w is then chosen so that the
    // plane equation gives 0 at that point. The normal gets w = 0 so that translation does not
    // affect it.
    const Vector3 point = worldToView.MapPoint(position + normal * clipPlaneOffset);
    const Vector3 direction = (worldToView * WithW(normal, 0)).XYZ().Normalized();
    return WithW(direction, -Dot(point, direction));
}

Ref<Camera> PlanarReflection::CreateWaterObjects(Ref<Camera> currentCamera, std::string_view textureName) {
    // Made again only when the texture is missing or textureSize has changed since the last
    // drawing, so a new size takes effect without any further call.
    if (!m_ReflectionTexture || m_OldReflectionTextureSize != textureSize) {
        DestroyNow(m_ReflectionTexture);
        m_ReflectionTexture = Make<RenderTexture>(textureSize, textureSize, TextureFormat::Rgba, true);
        m_ReflectionTexture->SetName(fmt::format("{}{}", textureName, Self().Id()));
        m_OldReflectionTextureSize = textureSize;
    }
    // The sweep runs only when an unknown camera turns up, which keeps the usual drawing down to a
    // lookup.
    if (!m_ReflectionCameras.contains(currentCamera)) {
        // Cameras come and go (cut scenes make their own); the reflection of one that is gone goes too.
        std::erase_if(m_ReflectionCameras, [](const auto& entry) {
            if (entry.first) return false;
            if (entry.second) Destroy(entry.second->Owner());
            return true;
        });
    }
    // A reference into the map, so the camera assigned below is stored for the next drawing as
    // well.
    Ref<Camera>& reflection = m_ReflectionCameras[currentCamera];
    if (!reflection) {
        const auto object = SceneObject::Create(
            fmt::format("Water Refl Camera id{} for {}", Self().Id(), currentCamera.Id()));
        // Kept inactive while it is put together. The camera component stays disabled even
        // afterwards, so it draws only when RenderReflection asks it to.
        object->SetActive(false);
        reflection = object->Add<Camera>();
        reflection->SetEnabled(false);
        object->Add<Skybox>();
        object->GetTransform()->SetPosition(GetTransform()->Position());
        object->GetTransform()->SetRotation(GetTransform()->Rotation());
        object->SetActive(true);
    }
    return reflection;
}

void PlanarReflection::UpdateCameraModes(const Camera& source, Camera& destination) {
    destination.clearMode = source.clearMode;
    destination.background = source.background;
    if (source.clearMode == ClearMode::Skybox) {
        const Ref<Skybox> from = source.Owner()->Get<Skybox>(), to = destination.Owner()->Get<Skybox>();
        if (to) {
            // A source without a skybox component clears the material here, and the reflection's
            // own skybox is then disabled rather than left showing an earlier one.
            to->material = from ? from->material : nullptr;
            to->SetEnabled(static_cast<bool>(to->material));
        }
    }
    destination.farPlane = source.farPlane;
    destination.nearPlane = source.nearPlane;
    destination.isOrthographic = source.isOrthographic;
    destination.fieldOfView = source.fieldOfView;
    destination.SetAspect(source.Aspect());
    destination.orthographicSize = source.orthographicSize;
}

void PlanarReflection::RenderReflection(Camera& current, Camera& reflection, const Drawing& drawing) {
    const Vector3 position = GetTransform()->Position(), normal = GetTransform()->Up();
    // The offset moves the mirror plane along the normal: level water at height 5 with an offset
    // of 0.1 mirrors about height 5.1. CameraSpacePlane applies the same shift to the clipping
    // plane.
    const Vector4 plane = WithW(normal, -Dot(normal, position) - clipPlaneOffset);
    const Matrix4 mirror = CalculateReflectionMatrix(plane);
    reflection.SetWorldToView(current.WorldToView() * mirror);
    // Must follow SetWorldToView, because the plane is expressed in the reflection's own view
    // space. The oblique projection puts the near plane on the surface, so what lies behind it
    // does not appear in the reflection.
    reflection.SetProjection(current.ObliqueProjection(CameraSpacePlane(reflection, position, normal)));
    if (drawing.cullsAsDrawingCamera) {
        // Culls with the frustum of the drawing camera instead of the mirrored one. The other
        // branch has to reset it, since the camera is reused and would keep an earlier matrix.
        reflection.SetCullingMatrix(current.Projection() * current.WorldToView());
    } else {
        reflection.ResetCullingMatrix();
    }
    // The culled layers are removed even if reflectLayers has them, which keeps the surface's own
    // layer out of its reflection.
    reflection.cullingMask = reflectLayers & ~drawing.culledLayers;
    reflection.target = m_ReflectionTexture;

    const Transform& from = *current.GetTransform();
    Transform& pose = *reflection.GetTransform();
    pose.SetPosition(mirror.MapPoint(from.Position()));
    // The pose is set besides the explicit view matrix: the position is mirrored and the pitch
    // negated, so 30 degrees about x becomes -30.
    const Vector3 angles = from.Euler();
    pose.SetEuler({-angles.x, angles.y, angles.z});
    {
        // Mirroring reverses the winding of triangles, so front and back faces swap and culling
        // must swap with them. The former value is restored on leaving the block, even by an
        // exception.
        const bool wasInverted = Camera::InvertCulling();
        Camera::SetInvertCulling(true);
        const ScopeExit restoring([&] { Camera::SetInvertCulling(wasInverted); });
        // An orthographic camera, or one whose angles are all zero, renders nothing here; the
        // texture keeps what it held and is still bound below.
        if (angles != Vector3{} && !current.isOrthographic) {
            drawing.replacement ? reflection.RenderWithShader(drawing.replacement, "RenderType")
                                : reflection.Render();
        }
    }
    pose.SetPosition(from.Position());
    // Callers must have made sure that this object has a Renderer, as both handlers do.
    if (const Ref<Material> shared = Owner()->Get<Renderer>()->SharedMaterial())
        shared->SetTexture(ShaderProp::ReflectionTex(), m_ReflectionTexture);
}

void PlanarReflection::DestroyCamerTex() {
    DestroyNow(m_ReflectionTexture);
    for (const auto& [drawing, reflection] : m_ReflectionCameras) {
        // The whole object made by CreateWaterObjects is destroyed, skybox included. With the map
        // empty and the size 0, the next drawing builds everything afresh.
        if (reflection) DestroyNow(reflection->Owner());
    }
    m_ReflectionCameras.clear();
    m_OldReflectionTextureSize = 0;
}

// MirrorReflect

MirrorReflect::MirrorMode MirrorReflect::FindHardwareWaterSupport() const {
    const Ref<Renderer> renderer = Owner()->Get<Renderer>();
    const Ref<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
    if (!material) return MirrorMode::Simple;
    // Reflection needs both a high enough effect setting and a material tagged for it; everything
    // else falls back to Simple.
    if (EffectSettingManager::Instance().CurrentSetting() < static_cast<int>(performanceSetting))
        return MirrorMode::Simple;
    return material->Tag("MIRRORMODE") == "Reflective" ? MirrorMode::Reflective : MirrorMode::Simple;
}

void MirrorReflect::OnAboutToBeDrawn() {
    const Ref<Renderer> renderer = Owner()->Get<Renderer>();
    if (!renderer || !renderer->IsRunning() || !renderer->SharedMaterial()) return;
    const Ref<Camera> current = Camera::Current();
    // Rendering the reflection can bring another mirror to this handler. The flag is shared by all
    // mirrors, so that inner call returns at once instead of recursing.
    if (!current || s_InsideMirror) return;
    s_InsideMirror = true;
    const ScopeExit leaving([] { s_InsideMirror = false; });

    m_HardwareWaterSupport = FindHardwareWaterSupport();
    const MirrorMode mode = GetMode();
    Ref<Camera> reflection;
    if (mode == MirrorMode::Reflective) reflection = CreateWaterObjects(current, "__WaterReflection");

    // Read before it is set to 0 and restored on leaving, so the lower light count holds for the
    // reflection and not for the rest of the frame.
    const int lights = QualitySettings::PixelLightCount();
    if (disablePixelLights) QualitySettings::SetPixelLightCount(0);
    const ScopeExit restoringLights([&] { QualitySettings::SetPixelLightCount(lights); });
    if (reflection) {
        UpdateCameraModes(*current, *reflection);
        RenderReflection(*current, *reflection, {Layers::MaskOf(KXGameConst::LAY_IDX_Water), nullptr, false});
    }
    const bool isReflective = mode == MirrorMode::Reflective;
    // The keywords are global, so both are written each time, one the opposite of the other; a
    // mirror drawn earlier could have left the other one on.
    Shader::GlobalKeywords().Set("MIRROR_SIMPLE", !isReflective);
    Shader::GlobalKeywords().Set("MIRROR_REFLECTIVE", isReflective);
}

// WaterReflect

bool WaterReflect::FindHardwareWaterSupport() const {
    return static_cast<bool>(Owner()->Get<Renderer>());
}

void WaterReflect::OnAboutToBeDrawn() {
    // Without a renderer the component switches itself off, so the dereference below is reached
    // only with one present.
    if (!FindHardwareWaterSupport()) return SetEnabled(false);
    const Ref<Renderer> renderer = Owner()->Get<Renderer>();
    if (!renderer->IsRunning() || !renderer->SharedMaterial()) return;
    const Ref<Camera> current = Camera::Current();
    if (!current || s_InsideWater) return;
    s_InsideWater = true;
    const ScopeExit leaving([] { s_InsideWater = false; });

    // The keyword has to be cleared here, since it is global and would otherwise stay on from an
    // earlier drawing.
    if (!runtimeReflective) return Shader::GlobalKeywords().Set("_RUNTIME_REFLECTIVE", false);
    const Ref<Camera> reflection = CreateWaterObjects(current, "_WaterReflection");
    UpdateCameraModes(*current, *reflection);
    // The mask takes every setting of the drawing camera, so that it shows nothing the view culls.
    reflection->CopyLayerCullDistances(*current);
    reflection->cullsSpherically = current->cullsSpherically;
    reflection->allowsHdr = current->allowsHdr;
    // These replace what UpdateCameraModes copied, so they must come after it: the mask starts
    // from plain white, not from the drawing camera's sky or background.
    reflection->clearMode = ClearMode::ColorAndDepth;
    reflection->background = Color::White;
    // Draws with the replacement shader, matched by the RenderType tag, and culls with the drawing
    // camera's frustum. The result is a mask of the scene rather than a picture of it.
    RenderReflection(*current, *reflection,
                     {Layers::MaskOf(Layers::NumberOf("Water")), Shader::Find("GodRay/MaskGen"), true});
    Shader::Globals().SetColor(kWaterShadowColor, waterShadowColor);
    Shader::GlobalKeywords().Set("_RUNTIME_REFLECTIVE", true);
}

void PlanarReflection::Describe(Type<PlanarReflection>& type) {
    VANTOR_MEMBERS(type, textureSize, clipPlaneOffset, reflectLayers, CalculateReflectionMatrix);
    VANTOR_GETTERS(type, ReflectionTexture);
}

void MirrorReflect::Describe(Type<MirrorReflect>& type) {
    type.Base<PlanarReflection>();
    VANTOR_MEMBERS(type, performanceSetting, waterMode, disablePixelLights, GetMode);
}

void WaterReflect::Describe(Type<WaterReflect>& type) {
    type.Base<PlanarReflection>();
    VANTOR_MEMBERS(type, runtimeReflective, waterShadowColor);
    type.Member("s_InsideWater", &s_InsideWater);
}

VANTOR_TYPE(PlanarReflection);
VANTOR_TYPE(MirrorReflect);
VANTOR_ENUM(MirrorReflect::MirrorMode, Simple, Reflective);
VANTOR_TYPE(WaterReflect);
