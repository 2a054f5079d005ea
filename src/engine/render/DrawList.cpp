#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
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
    explicit View(const Camera& camera)
        : m_camera(camera), m_eye(camera.GetTransform()->Position()), m_forward(camera.GetTransform()->Forward()) {
        const Matrix4 worldToClip = camera.Projection() * camera.WorldToView();
        for (int axis = 0; axis < 3; ++axis) {
            m_sides[2 * axis] = worldToClip.Row(3) + worldToClip.Row(axis);
            m_sides[2 * axis + 1] = worldToClip.Row(3) - worldToClip.Row(axis);
        }
    }

    float Ahead(Vector3 point) const { return Dot(point - m_eye, m_forward); }

    bool Sees(const Bounds& bounds, int layer) const {
        const Vector3 center = bounds.Center(), half = bounds.Size() / 2;
        for (const Vector4 side : m_sides) {
            if (Dot(side, WithW(center, 1)) + Dot(Abs(side.XYZ()), half) < 0) return false;
        }
        const float limit = m_camera.CullDistanceOf(layer);
        if (limit <= 0) return true;
        if (!m_camera.cullsSpherically) return Ahead(center) - Dot(Abs(m_forward), half) <= limit;
        const Vector3 gap = Abs(center - m_eye) - half;
        return Vector3{std::max(gap.x, 0.0f), std::max(gap.y, 0.0f), std::max(gap.z, 0.0f)}.Length() <= limit;
    }

private:
    const Camera& m_camera;
    Vector3 m_eye;
    Vector3 m_forward;
    std::array<Vector4, 6> m_sides;  ///< Planes that face inwards.
};

}  // namespace

void DrawList::Gather(const Camera& camera) {
    m_items.clear();
    const View view(camera);
    for (Renderer* renderer : Renderer::All()) {
        const int layer = renderer->Owner()->Layer();
        if (!(camera.cullingMask & Layers::MaskOf(layer))) continue;
        Mesh* mesh = renderer->GetMesh().Get();
        if (!mesh) continue;
        const Bounds& bounds = renderer->WorldBounds();
        if (!view.Sees(bounds, layer)) continue;
        renderer->NoteSeen();
        const float ahead = view.Ahead(bounds.Center());
        if (std::isfinite(ahead)) Add(*renderer, *mesh, ahead);
    }
}

void DrawList::Add(Renderer& renderer, Mesh& mesh, float ahead) {
    int index = 0;
    for (const Ref<Material> material : renderer.SharedMaterials()) {
        const int queue = material ? material->RenderQueue() : RenderQueues::kOpaque;
        const float distance = queue <= RenderQueues::kLastOpaque ? ahead : -ahead;
        m_items.push_back({{queue, renderer.SortingOrder(), distance, renderer.Self().Id(), index},
                           &renderer, &mesh, material.Get(), std::min(index, mesh.PartCount() - 1)});
        ++index;
    }
}

void DrawList::Draw() {
    static Ref<Material> fault;
    std::ranges::sort(m_items, {}, &Item::order);
    for (const Item& item : m_items) {
        const auto drawWith = [&](const Material& material) {
            return drawing::Draw({*item.mesh, item.part, material, &item.renderer->Properties(),
                                  item.renderer->GetTransform()->LocalToWorld()});
        };
        if (!item.material || !drawWith(*item.material)) drawWith(drawing::EssentialMaterial(fault, kFaultShader));
    }
}

}  // namespace vantor
