#pragma once

#include "engine/math/Matrix4.h"
#include "engine/render/Renderer.h"

namespace vantor {

/// Draws a mesh whose vertices follow bones: each vertex moves with up to four of them
/// (`QualitySettings::SkinWeights`, its heaviest), by weight. It works out the moved mesh before each frame
/// is drawn, in the space of its own object. A glTF model's skinned nodes get one.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    SkinnedMeshRenderer();
    ~SkinnedMeshRenderer() override;

    /// The mesh as it was bound to the bones.
    Ref<Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;
    /// For each bone, from the space of the bound mesh to the bone's as it was bound.
    std::vector<Matrix4> bindPoses;

    /// For each vertex of the shared mesh, four indexes into `bones`, and how much each moves it. While
    /// they are not one for each vertex the mesh is drawn as bound; a bone that does not exist is skipped.
    std::vector<Vector4> boneIndexes, boneWeights;

    Ref<Mesh> GetMesh() const override { return m_skinned; }
    /// Moves the vertices as the bones now stand. Each frame does it before drawing.
    void Skin();

private:
    std::vector<Matrix4> m_boneMatrices;
    std::vector<Vector3> m_positions, m_normals;
    Ref<Mesh> m_skinned;
    Ref<Mesh> m_source;  ///< What m_skinned was last made from, at which shape version.
    std::uint32_t m_sourceVersion = 0;
};

}  // namespace vantor
