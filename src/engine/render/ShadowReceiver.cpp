/*
 * Collects the scene's triangles around an object into a mesh of its own. Enabled receivers stand
 * in a shared list, and a layout system goes through it each frame to rebuild those that were
 * enabled, moved or resized since their last build. A source that moves, or a new value of
 * receiveLayers, does not set off a rebuild by itself.
 */
#include "engine/render/ShadowReceiver.h"

#include "engine/app/FrameLoop.h"
#include "engine/base/Forever.h"
#include "engine/meta/Type.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

/// How far the surface stands above what it was taken from, in world units.
constexpr float kLift = 0.01f;

using Running = std::vector<ShadowReceiver*>;

// Boxes that merely touch count as overlapping.
bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

const FrameLoop::System kRebuild(Phase::Layout, "shadow receivers", ShadowReceiver::RebuildMoved, 100);

}  // namespace

// The mesh lives until OnDestroy, and rebuilding refills it, so a reference from GetMesh stays
// good.
void ShadowReceiver::OnWake() {
    m_mesh = Make<Mesh>();
}

void ShadowReceiver::OnDestroy() {
    DestroyNow(m_mesh);
}

void ShadowReceiver::OnEnable() {
    Renderer::OnEnable();
    Forever<Running>().push_back(this);
    // Moves and rebuilds may have been missed while it was off the list.
    m_isStale = true;
}

void ShadowReceiver::OnDisable() {
    Renderer::OnDisable();
    std::erase(Forever<Running>(), this);
}

void ShadowReceiver::OnMoved() {
    Renderer::OnMoved();
    m_isStale = true;
}

int ShadowReceiver::TriangleCount() const {
    return static_cast<int>(m_indices.size() / 3);
}

void ShadowReceiver::RebuildMoved() {
    // Rebuild must not enable or disable a receiver, as that would change the list under this
    // loop.
    for (ShadowReceiver* receiver : Forever<Running>()) {
        if (receiver->m_isStale || receiver->m_builtSize != receiver->size) receiver->Rebuild();
    }
}

void ShadowReceiver::Rebuild() {
    m_isStale = false;
    m_builtSize = size;
    // Clearing keeps the memory, so a receiver that moves every frame seldom has to allocate.
    m_positions.clear();
    m_normals.clear();
    m_indices.clear();
    const Transform& pose = *GetTransform();
    const Bounds box = Bounds::Around(pose.Position(), size);
    const Matrix4 worldToLocal = pose.WorldToLocal();
    // Added to positions that are already local, so world up is first turned into the receiver's
    // axes.
    const Vector3 lift = pose.Rotation().Inverse() * Vector3::Up * kLift;
    for (Renderer* other : Renderer::All()) {
        // Receivers and skinned renderers are not MeshRenderers, so neither ever serves as a
        // source.
        auto* source = dynamic_cast<MeshRenderer*>(other);
        if (!source || !(Layers::MaskOf(source->Owner()->Layer()) & receiveLayers)) continue;
        const Mesh* mesh = source->GetMesh().Get();
        if (!mesh || !Overlap(source->WorldBounds(), box)) continue;
        const Matrix4& localToWorld = source->GetTransform()->LocalToWorld();
        const Matrix4 normalToWorld = localToWorld.Inverse().Transposed();
        const auto positions = mesh->Positions();
        const auto normals = mesh->Normals();
        const auto indices = mesh->Indices();
        // Leftover indices are ignored: of 7, only the first 6 are read. Written as i + 2 because
        // size() - 2 would wrap around on a short list.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            Vector3 corners[3];
            // Starts inside out, so that the first corner sets both ends.
            Bounds around{Vector3::One * INFINITY, Vector3::One * -INFINITY};
            for (int k = 0; k < 3; ++k) {
                corners[k] = localToWorld.MapPoint(positions[indices[i + k]]);
                around = around.Including(corners[k]);
            }
            // Tests the triangle's bounds and clips nothing: one that reaches the box is taken
            // whole.
            if (!Overlap(around, box)) continue;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t index = indices[i + k];
                // Comes before the position is added, while the size is still that position's
                // index. Triangles share no vertices.
                m_indices.push_back(static_cast<std::uint32_t>(m_positions.size()));
                m_positions.push_back(worldToLocal.MapPoint(corners[k]) + lift);
                const Vector3 normal = normals.size() == positions.size()
                                           ? (normalToWorld * WithW(normals[index], 0)).XYZ().Normalized()
                                           : Vector3::Up;
                m_normals.push_back(pose.Rotation().Inverse() * normal);
            }
        }
    }
    // Also done when nothing was found, which empties the mesh of its old triangles.
    m_mesh->SetPositions(m_positions);
    m_mesh->SetNormals(m_normals);
    m_mesh->SetIndices(m_indices);
}

void ShadowReceiver::Describe(Type<ShadowReceiver>& type) {
    type.Base<Renderer>();
    VANTOR_MEMBERS(type, size, receiveLayers);
    VANTOR_GETTERS(type, TriangleCount);
}

VANTOR_TYPE(ShadowReceiver);

}  // namespace vantor
