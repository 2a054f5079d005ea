#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"

namespace vantor {

/// A surface for projectors to fall on, built under its object from the scene: the triangles of the
/// mesh renderers on `receiveLayers` that reach into a box of `size` around it (world units, upright),
/// lifted a little so that what falls on them does not sink into the ground. It draws nothing by itself,
/// and is built again before drawing whenever it has moved or its box changed.
class ShadowReceiver : public Renderer {
public:
    static void Describe(Type<ShadowReceiver>& type);

    Vector3 size{8, 8, 8};
    int receiveLayers = Layers::kAll;

    Ref<Mesh> GetMesh() const override { return m_mesh; }
    /// How many triangles it took from the scene when it was last built.
    int TriangleCount() const;

    /// Builds the receivers that moved. For the drawing's use, before the cameras.
    static void RebuildMoved();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMoved() override;
    void Rebuild();

    Ref<Mesh> m_mesh;
    Vector3 m_builtSize;
    bool m_isStale = true;
    std::vector<Vector3> m_positions;
    std::vector<Vector3> m_normals;
    std::vector<std::uint32_t> m_indices;
};

}  // namespace vantor
