#pragma once

#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Component.h"

namespace vantor {

/// A second base for a component that wants to know whether the renderer on its object is seen.
class VisibilityListener {
public:
    /// After a frame's drawing: some camera has the renderer in view and none had before, or the reverse.
    /// It is also told while the app does not draw.
    virtual void OnVisibilityChanged(bool isVisible) = 0;

protected:
    ~VisibilityListener() = default;
};

/// A second base for a component that wants to know each time a camera is about to draw the renderer on
/// its object; Camera::Current() is that camera. It may draw other cameras then.
class DrawListener {
public:
    virtual void OnAboutToBeDrawn() = 0;

protected:
    ~DrawListener() = default;
};

/// Draws a mesh at its object's place, for every camera that sees the object's layer. Material n draws
/// the mesh's part n, or its last part. Cameras draw by render queue, then by sorting order, then by
/// distance.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);
    /// The running ones, in no order.
    static std::span<Renderer* const> All();

    /// The materials as they are, which other renderers may use too.
    const std::vector<Ref<Material>>& SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials) { m_materials = std::move(materials); }
    /// The first of them.
    Ref<Material> SharedMaterial() const { return m_materials.empty() ? nullptr : m_materials[0]; }
    void SetSharedMaterial(Ref<Material> material);

    /// These first replace what is shared by copies, which are destroyed with the renderer.
    const std::vector<Ref<Material>>& OwnMaterials();
    Ref<Material> OwnMaterial();

    /// Values that hold for this renderer alone, over those of its materials.
    PropertyBlock& Properties() { return m_properties; }

    /// Within a render queue, the lower is drawn first.
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    virtual Ref<Mesh> GetMesh() const = 0;
    /// A box around the mesh, in world space.
    const Bounds& WorldBounds();
    /// Whether a camera had it in view in the last frame.
    bool IsVisible() const { return m_isVisible; }

    // For the cameras' use.
    void NoteSeen() { m_wasSeen = true; }
    bool HasDrawListeners();
    void TellDrawListeners();
    /// Ends a frame's drawing, and tells the listeners of what changed.
    static void SettleVisibility();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { m_hasMoved = true; }
    ~Renderer() override;

private:
    /// For a clone, which must not depend on copies that end with its original.
    void TakeMaterials(std::vector<Ref<Material>> materials);
    void MakeOwn(Ref<Material>& material);
    void SetVisible(bool isVisible);

    std::vector<Ref<Material>> m_materials;
    std::vector<Ref<Material>> m_ownMaterials;
    PropertyBlock m_properties;
    Bounds m_localBounds;  ///< What the world bounds were made from.
    Bounds m_worldBounds;
    size_t m_placeInAll = 0;
    /// What the components of the object were when it was last looked for listeners.
    std::pair<size_t, std::uint64_t> m_scannedComponents{0, 0};
    bool m_hasDrawListeners = false;
    int m_sortingOrder = 0;
    bool m_hasMoved = true;
    bool m_wasSeen = false;
    bool m_isVisible = false;
};

/// The renderer of a mesh that it is given.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    Ref<Mesh> GetMesh() const override { return m_mesh ? m_mesh : Primitives::MeshOf(shape); }
    void SetMesh(Ref<Mesh> mesh) { m_mesh = mesh; }

    Primitive shape = Primitive::None;  ///< Drawn while there is no mesh.

private:
    Ref<Mesh> m_mesh;
};

}  // namespace vantor
