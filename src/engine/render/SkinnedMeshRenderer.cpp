/*
 * Skins meshes on the CPU. A layout system calls Skin on the skinned renderers each frame; it
 * copies the shared mesh into one of the renderer's own when that has changed, then overwrites the
 * positions and normals from the bones. The shared mesh is only read, so several renderers can
 * pose the same one differently.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/app/FrameLoop.h"
#include "engine/meta/Type.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Transform.h"

namespace vantor {
namespace {

void SkinAll() {
    for (Renderer* renderer : Renderer::All()) {
        if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer)) skinned->Skin();
    }
}

/// After the animations and OnLateFrame have posed the bones, before the cameras cull.
const FrameLoop::System kSkin(Phase::Layout, "skinning", &SkinAll, 50);

}  // namespace

// Made here so that GetMesh has a mesh to return even before the first Skin.
SkinnedMeshRenderer::SkinnedMeshRenderer() : m_skinned(Make<Mesh>()) {}

// Not in OnDestroy, which a renderer that never woke does not get.
SkinnedMeshRenderer::~SkinnedMeshRenderer() {
    DestroyNow(m_skinned);
}

void SkinnedMeshRenderer::Skin() {
    if (!sharedMesh) return;
    const Mesh& source = *sharedMesh;
    // The lists that bones do not affect are copied only for another mesh or a new shape version,
    // not each frame.
    if (m_source != sharedMesh || m_sourceVersion != source.ShapeVersion()) {
        m_skinned->Clear();
        m_skinned->SetPositions(source.Positions());
        m_skinned->SetNormals(source.Normals());
        m_skinned->SetUvs(source.Uvs());
        m_skinned->SetSecondUvs(source.SecondUvs());
        m_skinned->SetColors(source.Colors());
        m_skinned->SetIndices(source.Indices(), source.PartStarts());
        m_source = sharedMesh;
        m_sourceVersion = source.ShapeVersion();
    }
    // The loops below index these lists by vertex and by bone without further checks, so the sizes
    // must agree first.
    const size_t count = source.Positions().size();
    if (boneIndexes.size() != count || boneWeights.size() != count || bindPoses.size() != bones.size())
        return;

    const Matrix4 toLocal = GetTransform()->WorldToLocal();
    m_boneMatrices.resize(bones.size());
    // Read from right to left: from the bound mesh to the bone, to the world, to this object.
    // Moving the object together with its bones thus leaves the vertices unchanged.
    for (size_t b = 0; b < bones.size(); ++b)
        m_boneMatrices[b] = bones[b] ? toLocal * bones[b]->LocalToWorld() * bindPoses[b] : Matrix4();

    m_positions.resize(count);
    m_normals.resize(source.Normals().size());
    const int mostBones = QualitySettings::SkinWeights();
    for (size_t v = 0; v < count; ++v) {
        const Vector4 j = boneIndexes[v], w = boneWeights[v];
        const float joints[] = {j.x, j.y, j.z, j.w}, weights[] = {w.x, w.y, w.z, w.w};
        // Only the heaviest bones count, the earlier of two that weigh the same first.
        const auto isHeavy = [&](int k) {
            // Counts the weights that rank before this one. For 0.4, 0.3, 0.3, 0 and two bones,
            // the counts are 0, 1, 2 and 3, so the first two stay. Their total is 0.7, and
            // dividing by it makes up for the dropped weight.
            int heavier = 0;
            for (int other = 0; other < 4; ++other)
                heavier += weights[other] > weights[k] || (weights[other] == weights[k] && other < k);
            return heavier < mostBones;
        };
        Vector3 position{}, normal{};
        float total = 0;
        for (int k = 0; k < 4; ++k) {
            const auto bone = static_cast<size_t>(joints[k]);
            // Skipped slots add nothing to the total either, so the remaining bones share the
            // whole vertex.
            if (weights[k] <= 0 || joints[k] < 0 || bone >= m_boneMatrices.size()) continue;
            if (mostBones < 4 && !isHeavy(k)) continue;
            const Matrix4& move = m_boneMatrices[bone];
            position = position + move.MapPoint(source.Positions()[v]) * weights[k];
            if (v < m_normals.size()) normal = normal + move.MapVector(source.Normals()[v]) * weights[k];
            total += weights[k];
        }
        // A vertex that no bone holds stays where it was bound.
        m_positions[v] = total > 0 ? position / total : source.Positions()[v];
        // Normals need no division by the total, since normalizing sets their length. A mesh may
        // have fewer normals than positions.
        if (v < m_normals.size()) m_normals[v] = total > 0 ? normal.Normalized() : source.Normals()[v];
    }
    m_skinned->SetPositions(m_positions);
    if (!m_normals.empty()) m_skinned->SetNormals(m_normals);
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Base<Renderer>();
    VANTOR_MEMBERS(type, sharedMesh, bones, bindPoses, boneIndexes, boneWeights, Skin);
}

VANTOR_TYPE(SkinnedMeshRenderer);

}  // namespace vantor
