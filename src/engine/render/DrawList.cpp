/*
 * Turns the renderers that a camera sees into items, one for each material, and draws them through
 * the functions of drawing. Gather comes first and fills the lists; Draw sorts and draws the
 * items, then lays the projectors over the same seen renderers. The target and its matrix must
 * already be set with drawing::Begin, since nothing here does so.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DetailLevels.h"
#include "engine/render/Drawing.h"
#include "engine/render/Frustum.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

constexpr std::string_view kFaultShader = R"(
name Engine/Fault
[pass]
[fragment]
void main() { o_color = vec4(1.0, 0.0, 1.0, 1.0); }
)";

/// The space that a camera sees.
class View {
public:
    // Culling goes by CullingMatrix, which can be set apart from the view, while distances go by
    // the view itself.
    explicit View(const Camera& camera) : m_camera(camera), m_frustum(camera.CullingMatrix()) {
        // From the view, which a mirror may have set apart from the camera's object.
        const Matrix4 viewToWorld = camera.WorldToView().Inverse();
        m_eye = viewToWorld.c3.XYZ();
        m_forward = viewToWorld.c2.XYZ().Normalized();
    }

    float Ahead(Vector3 point) const { return Dot(point - m_eye, m_forward); }

    bool Sees(const Bounds& bounds, int layer) const {
        if (!m_frustum.Touches(bounds)) return false;
        const float limit = m_camera.CullDistanceOf(layer);
        if (limit <= 0) return true;
        const Vector3 center = bounds.Center(), half = bounds.Size() / 2;
        // Measures to the nearest part of the box: looking along z, one centred 105 ahead with a
        // half depth of 10 starts at 95 and passes a limit of 100.
        if (!m_camera.cullsSpherically) return Ahead(center) - Dot(Abs(m_forward), half) <= limit;
        // A negative gap means that the eye lies within the box's span on that axis, which adds no
        // distance. Offsets of 30, 0, 50 with half sizes of 10 give 20, -10, 40, hence a length of
        // about 44.7.
        const Vector3 gap = Abs(center - m_eye) - half;
        return Vector3{std::max(gap.x, 0.0f), std::max(gap.y, 0.0f), std::max(gap.z, 0.0f)}.Length() <= limit;
    }

private:
    const Camera& m_camera;
    Frustum m_frustum;
    Vector3 m_eye;
    Vector3 m_forward;
};

Material& FaultMaterial() {
    static Ref<Material> fault;
    return drawing::EssentialMaterial(fault, kFaultShader);
}

}  // namespace

void DrawList::Gather(const Camera& camera, Shader* replacement, const std::string& tag) {
    m_camera = &camera;
    m_replacement = replacement;
    m_tag = tag;
    m_items.clear();
    m_seen.clear();
    m_listened.clear();
    m_otherLevels.clear();
    for (const DetailLevels* levels : DetailLevels::All()) {
        const int shown = levels->LevelFor(camera);
        for (int level = 0; level < static_cast<int>(levels->renderers.size()); ++level) {
            // When `shown` is -1, all renderers of the object land here. One listed at two levels
            // does too, as at least one of them is not shown.
            if (level != shown && levels->renderers[level])
                m_otherLevels.push_back(levels->renderers[level].Get());
        }
    }
    std::ranges::sort(m_otherLevels);  // Looked up once for each renderer below.
    const View view(camera);
    for (Renderer* renderer : Renderer::All()) {
        const int layer = renderer->Owner()->Layer();
        if (!(camera.cullingMask & Layers::MaskOf(layer))) continue;
        if (std::ranges::binary_search(m_otherLevels, renderer)) continue;
        Mesh* mesh = renderer->GetMesh().Get();
        if (!mesh) continue;
        const Bounds& bounds = renderer->WorldBounds();
        if (!view.Sees(bounds, layer)) continue;
        renderer->NoteSeen();
        m_seen.push_back(renderer);
        if (renderer->HasDrawListeners()) m_listened.push_back(renderer);
        const float ahead = view.Ahead(bounds.Center());
        // A NaN in the key would break the ordering that the sort relies on, and a NaN box can get
        // past the frustum, where NaN < 0 is false.
        if (std::isfinite(ahead)) Add(*renderer, *mesh, ahead);
    }
    // After the walk, since a listener may draw other cameras or start renderers.
    for (const Ref<Renderer> renderer : m_listened) {
        if (renderer) renderer->TellDrawListeners();
    }
}

void DrawList::Add(Renderer& renderer, Mesh& mesh, float ahead) {
    int index = 0;
    for (const Ref<Material> material : renderer.SharedMaterials()) {
        const int queue = material ? material->RenderQueue() : RenderQueues::kOpaque;
        // Opaque surfaces go near to far, so that hidden pixels can fail the depth test early.
        // Later queues go far to near for blending: 20 and 5 ahead become -20 and -5.
        const float distance = queue <= RenderQueues::kLastOpaque ? ahead : -ahead;
        int pass = drawing::kEveryPass;
        if (m_replacement && !m_tag.empty()) {
            pass = material ? m_replacement->PassWithTag(m_tag, material->Tag(m_tag)) : -1;
            if (pass < 0) {
                // Still counted, so that the materials after it keep their own parts.
                ++index;
                continue;
            }
        }
        // Materials beyond the parts draw the last part again: three on a mesh of two parts give
        // parts 0, 1, 1.
        m_items.push_back({{queue, renderer.SortingOrder(), distance, renderer.Self().Id(), index},
                           &renderer,
                           &mesh,
                           material.Get(),
                           std::min(index, mesh.PartCount() - 1),
                           pass});
        ++index;
    }
}

void DrawList::Draw() {
    std::ranges::sort(m_items, {}, &Item::order);
    for (const Item& item : m_items) {
        const drawing::Surface surface{
            *item.mesh, item.part, item.material ? *item.material : FaultMaterial(),
            &item.renderer->Properties(), item.renderer->GetTransform()->LocalToWorld()};
        const bool isDrawn = m_replacement
                                 ? item.material && drawing::DrawAs(surface, *m_replacement, item.pass)
                                 : item.material && drawing::Draw(surface);
        // A missing material or a shader that fails shows as magenta. Under a replacement such
        // surfaces are left out instead.
        if (!isDrawn && !m_replacement)
            (void)drawing::Draw({*item.mesh, item.part, FaultMaterial(), &item.renderer->Properties(),
                                 surface.objectToWorld});
    }
    if (!m_replacement) DrawProjections();
}

// Follows the order in which the items stand, which is that of gathering until Draw has sorted
// them.
void DrawList::DrawWith(const Material& material) {
    for (const Item& item : m_items) {
        (void)drawing::Draw({*item.mesh, item.part, material, &item.renderer->Properties(),
                             item.renderer->GetTransform()->LocalToWorld()});
    }
}

// Draws every part again for each projector that reaches the renderer, with the projector's
// properties in place of the renderer's. Gather puts only renderers with a mesh into `m_seen`.
void DrawList::DrawProjections() {
    for (Projector* projector : Projector::All()) {
        if (!projector->material) continue;
        const PropertyBlock& properties = projector->Properties();
        for (Renderer* renderer : m_seen) {
            if (Layers::MaskOf(renderer->Owner()->Layer()) & projector->ignoreLayers) continue;
            if (!projector->Reaches(renderer->WorldBounds())) continue;
            Mesh& mesh = *renderer->GetMesh();
            for (int part = 0; part < mesh.PartCount(); ++part) {
                (void)drawing::Draw({mesh, part, *projector->material, &properties,
                                     renderer->GetTransform()->LocalToWorld()});
            }
        }
    }
}

}  // namespace vantor
