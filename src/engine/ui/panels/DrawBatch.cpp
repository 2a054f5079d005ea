/*
 * Packs the quads of a run of widgets into one mesh and draws it with one material, cut to the
 * panel's clip regions. Assemble() builds the mesh and notes in the widgets where their quads lie;
 * Rewrite() later replaces one widget's vertices at that place. Present() brings pose, look,
 * clipping and queue up to date without touching the vertices. The batches share one set of vertex
 * lists, which the next Assemble() or Rewrite() empties.
 */
#include "engine/ui/panels/DrawBatch.h"

#include "engine/base/Forever.h"
#include "engine/meta/Type.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/panels/InterfaceLayout.h"
#include "engine/ui/panels/Panel.h"

namespace vantor {
namespace {

constexpr int kCornersPerQuad = 4;

/// Vertices on their way into a mesh. One is kept for good, so that its room is too.
struct Vertices {
    // The indices are left in place, since they depend on the number of quads alone and not on
    // what the quads show.
    static Vertices& Emptied() {
        Vertices& vertices = Forever<Vertices>();
        vertices.positions.clear();
        vertices.uvs.clear();
        vertices.colors.clear();
        return vertices;
    }

    void Append(std::span<const Quad> quads, const Matrix4& pose, float alpha) {
        for (const auto& [place, uv, color] : quads) {
            // Indices() builds its two triangles on this order of corners, so the two have to
            // change together.
            for (const Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
                positions.push_back(
                    pose.MapPoint({place.x + place.width * corner.x, place.y + place.height * corner.y, 0}));
                uvs.push_back({uv.x + uv.width * corner.x, uv.y + uv.height * corner.y});
                colors.push_back(color.WithAlpha(color.a * alpha));
            }
        }
        InterfaceLayout::statistics.quadsWritten += quads.size();
    }

    // The list only grows, and callers get as much of its front as their quads need. The second
    // quad starts at vertex 4 and takes 4, 5, 6 and 6, 7, 4.
    std::span<const std::uint32_t> Indices() {
        const size_t count = positions.size() / kCornersPerQuad * 6;
        while (indices.size() < count) {
            const auto first = static_cast<std::uint32_t>(indices.size() / 6 * kCornersPerQuad);
            for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
        }
        return {indices.data(), count};
    }

    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
};

struct ClipProperties {
    ClipProperties() {
        for (int i = 0; i < Clipping::kMostRegions; ++i) {
            across[i] = PropertyId(fmt::format("_ClipAcross{}", i));
            up[i] = PropertyId(fmt::format("_ClipUp{}", i));
        }
    }

    std::array<int, Clipping::kMostRegions> across, up;
    int mask = PropertyId("_ClipMask");
    int maskRegion = PropertyId("_ClipMaskRegion");
};

// Maps the region's edges to -1 and 1. With an unturned row (1, 0, 0, 0), center 100, size 400 and
// softness 20, the result is (0.005, 0, -0.5, 0.1): x = 300 gives 1.5 - 0.5 = 1, and x = -100
// gives -1. The size must not be 0, which FinalClipRegion() sees to by putting the screen's size
// in its place.
Vector4 ClipAxis(Vector4 row, float center, float size, float softness) {
    return Vector4{row.x, row.y, row.w - center, softness} * (2 / size);
}

}  // namespace

Clipping Clipping::Of(const Panel& panel) {
    Clipping clips;
    int count = 0;
    // Goes from the panel outwards, so that the innermost regions get the places when there are
    // more than fit. Panels without clipping take no place.
    for (const Panel* outer = &panel; outer && count < kMostRegions; outer = outer->ParentPanel().Get()) {
        if (!outer->HasClipping()) continue;
        const Matrix4 pose = PoseWithin(*panel.GetTransform(), *outer->GetTransform());
        const Vector4 region = outer->FinalClipRegion();
        const bool isSoft = outer->clipping == ClipMode::SoftClip;
        clips.across[count] = ClipAxis(pose.Row(0), region.x, region.z, isSoft ? outer->clipSoftness.x : 0);
        clips.up[count] = ClipAxis(pose.Row(1), region.y, region.w, isSoft ? outer->clipSoftness.y : 0);
        // There is room for one mask only, and the innermost panel that has one and does not clip
        // softly provides it.
        if (!isSoft && !clips.mask && outer->clipTexture) {
            clips.mask = outer->clipTexture;
            // A row of the identity matrix has its 1 at the region's own index: region 2 gives (0,
            // 0, 1, 0).
            clips.maskRegion = Matrix4().Row(count);
        }
        ++count;
    }
    return clips;
}

// The object outlives scene changes and has no parent, so nothing removes it along with the
// panel's hierarchy. The panel destroys it in its own OnDestroy().
Ref<DrawBatch> DrawBatch::Create() {
    const Ref<SceneObject> object = SceneObject::Create("Interface draw call");
    object->KeepAcrossScenes();
    return object->Add<DrawBatch>();
}

void DrawBatch::OnWake() {
    m_mesh = Make<Mesh>();
    m_material = Make<Material>();
    SetSharedMaterial(m_material);
}

void DrawBatch::OnDestroy() {
    DestroyNow(m_mesh);
    DestroyNow(m_material);
}

// Needs at least one widget, and the first must be one that shows something or is a placeholder,
// because its look becomes that of the batch. Panel::Rebatch() cuts its runs that way.
void DrawBatch::Assemble(std::span<Widget* const> widgets) {
    if (std::exchange(m_look, widgets[0]->m_look) != widgets[0]->m_look) m_isLookNew = true;
    Vertices& vertices = Vertices::Emptied();
    for (Widget* widget : widgets) {
        // A placeholder without quads still gets its batch, and through it a render queue, though
        // it adds no vertices. Other widgets without quads keep the null batch that Rebatch() gave
        // them.
        if (widget->ShownQuadCount() == 0 && !widget->m_isPlaceholder) continue;
        widget->m_batch = this;
        // Counted in quads: after widgets with 1 and 9 quads the next one starts at quad 10, which
        // is vertex 40.
        widget->m_firstQuadInBatch = static_cast<int>(vertices.positions.size()) / kCornersPerQuad;
        if (widget->ShownQuadCount() > 0) vertices.Append(widget->m_quads, widget->m_toPanel, widget->m_finalAlpha);
    }
    m_mesh->SetPositions(vertices.positions);
    m_mesh->SetUvs(vertices.uvs);
    m_mesh->SetColors(vertices.colors);
    m_mesh->SetIndices(vertices.Indices());
}

// The number of quads must be the same as in Assemble(). With more, the vertices would run into
// those of the next widget, and the indices are not written again here.
void DrawBatch::Rewrite(const Widget& widget) {
    if (widget.ShownQuadCount() == 0) return;
    Vertices& vertices = Vertices::Emptied();
    vertices.Append(widget.m_quads, widget.m_toPanel, widget.m_finalAlpha);
    const int first = widget.m_firstQuadInBatch * kCornersPerQuad;
    m_mesh->UpdatePositions(first, vertices.positions);
    m_mesh->UpdateUvs(first, vertices.uvs);
    m_mesh->UpdateColors(first, vertices.colors);
}

void DrawBatch::Present(const SceneObject& panel, const Clipping& clips, int queue) {
    // A texture may go with its bundle while widgets still show it.
    SetEnabled(m_mesh->VertexCount() > 0 && (m_look.texture || m_look.texture.Id() == 0));
    // The object stands outside the panel's hierarchy and inherits nothing from it, so layer and
    // world pose are copied over. Without a parent, its local pose is its world pose.
    Owner()->SetLayer(panel.Layer());
    GetTransform()->SetLocalPosition(panel.GetTransform()->Position());
    GetTransform()->SetLocalRotation(panel.GetTransform()->Rotation());
    GetTransform()->SetLocalScale(panel.GetTransform()->WorldScale());
    ApplyLook(queue);

    static const ClipProperties ids;
    PropertyBlock& properties = Properties();
    for (int i = 0; i < Clipping::kMostRegions; ++i) {
        properties.SetVector(ids.across[i], clips.across[i]);
        properties.SetVector(ids.up[i], clips.up[i]);
    }
    // White takes the place of a mask that is not there, and unused regions go in as zeros, which
    // cut nothing.
    properties.SetTexture(ids.mask, clips.mask ? clips.mask : Texture::White());
    properties.SetVector(ids.maskRegion, clips.maskRegion);
}

// The flag is tested before the source, so that it is cleared in either case. Otherwise a batch
// with a source material would carry it along unread.
void DrawBatch::ApplyLook(int queue) {
    const Ref<Material> source = m_look.material;
    // A widget's own material may be changed at any time, and tells nobody.
    if (std::exchange(m_isLookNew, false) || source) {
        if (source) {
            m_material->CopyFrom(source);
            const Ref<Shader> shader = source->GetShader();
            // A material whose queue differs from its shader's keeps its own. This changes only
            // the local copy, so the batches that follow still count on from the panel's queue.
            if (shader && source->RenderQueue() != shader->RenderQueue()) queue = source->RenderQueue();
        } else {
            m_material->Clear();
        }
        // A shader in the look goes before the one copied from the source. The default is only for
        // a look that has neither.
        if (m_look.shader || !source) {
            m_material->SetShader(m_look.shader ? m_look.shader : Shader::Find("Unlit/Transparent Colored"));
        }
        if (m_look.texture) m_material->SetMainTexture(m_look.texture);
    }
    // Set on each call, because the queue shifts with the number of batches in front even when the
    // look stays the same.
    m_material->SetRenderQueue(queue);
}

void DrawBatch::Describe(Type<DrawBatch>& type) {
    type.Base<Renderer>();
    VANTOR_GETTERS(type, RenderQueue);
}

VANTOR_TYPE(DrawBatch);

}  // namespace vantor
