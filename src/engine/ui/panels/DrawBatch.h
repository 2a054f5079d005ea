#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/widgets/Widget.h"

namespace vantor {

/// The clip regions that hold for a panel, as "Shaders/Unlit/Interface.glsl" takes them.
struct Clipping {
    /// Of more clipping panels inside one another, the innermost count.
    static constexpr int kMostRegions = 4;

    static Clipping Of(const Panel& panel);

    /// For each region and axis: xyz maps (x, y, 1) of the panel's space to -1 ... 1 across the region, and
    /// w is the soft edge on that scale. All zero cuts nothing.
    std::array<Vector4, kMostRegions> across, up;
    Ref<Texture> mask;
    Vector4 maskRegion;  ///< 1 for the region that the mask lies over.
};

/// One draw call of a panel: the pictures of neighbouring widgets in one mesh, in the panel's space. It
/// stands on an object of its own outside the panel's hierarchy, which so holds only what its author made.
class DrawBatch : public Renderer {
public:
    static void Describe(Type<DrawBatch>& type);
    static Ref<DrawBatch> Create();

    /// The queues just before and behind it are free for other things.
    int RenderQueue() const { return m_material->RenderQueue(); }
    Ref<Mesh> GetMesh() const override { return m_mesh; }

    /// Takes these widgets, with the look of the first.
    void Assemble(std::span<Widget* const> widgets);
    /// Replaces the vertices of one of them, which has as many as before.
    void Rewrite(const Widget& widget);
    void Present(const SceneObject& panel, const Clipping& clips, int queue);

private:
    void OnWake() override;
    void OnDestroy() override;
    void ApplyLook(int queue);

    WidgetLook m_look;
    Ref<Mesh> m_mesh;
    Ref<Material> m_material;
    bool m_isLookNew = true;
};

}  // namespace vantor
