#pragma once

#include <memory>
#include <utility>

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

struct btDbvtNode;

namespace vantor {

class Mesh;
class TriangleTree;

/// A shape that rays hit while it runs. It follows its object's pose and scale.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    /// A box around the shape, in world space.
    virtual Bounds WorldBounds() const = 0;
    /// Casts a ray, whose direction has length 1, against this collider alone.
    std::optional<RayHit> Cast(Ray ray, float reach);

protected:
    struct Entry {
        float distance;
        Vector3 normal;  ///< In world space, of any length.
    };

    void OnEnable() override { NoteChanged(); }
    void OnDisable() override;
    void OnMoved() override { NoteChanged(); }

    /// Has the next cast look at the shape again.
    void NoteChanged();
    template <class T>
    void Change(T& member, T value) {
        if (std::exchange(member, value) != value) NoteChanged();
    }

private:
    friend class ColliderTree;

    virtual std::optional<Entry> Enter(Ray ray, float reach) = 0;

    btDbvtNode* m_leaf = nullptr;
    bool m_isChangeNoted = false;
};

/// A box, which may be flat.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vector3 Center() const { return m_center; }
    Vector3 Size() const { return m_size; }
    void SetCenter(Vector3 center) { Change(m_center, center); }
    void SetSize(Vector3 size) { Change(m_size, size); }
    Bounds WorldBounds() const override;

private:
    std::optional<Entry> Enter(Ray ray, float reach) override;

    Vector3 m_center;
    Vector3 m_size = Vector3::One;
};

/// A sphere. It stays round: the largest of its object's scales counts.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    Vector3 Center() const { return m_center; }
    float Radius() const { return m_radius; }
    void SetCenter(Vector3 center) { Change(m_center, center); }
    void SetRadius(float radius) { Change(m_radius, radius); }
    Bounds WorldBounds() const override;

private:
    std::optional<Entry> Enter(Ray ray, float reach) override;
    float WorldRadius() const;

    Vector3 m_center;
    float m_radius = 0.5f;
};

/// A capsule along its object's y axis. The height includes both round ends.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    Vector3 Center() const { return m_center; }
    float Radius() const { return m_radius; }
    float Height() const { return m_height; }
    void SetCenter(Vector3 center) { Change(m_center, center); }
    void SetRadius(float radius) { Change(m_radius, radius); }
    void SetHeight(float height) { Change(m_height, height); }
    Bounds WorldBounds() const override;

private:
    struct WorldShape {
        Vector3 bottom, top;  ///< The centres of the round ends.
        float radius;
    };

    std::optional<Entry> Enter(Ray ray, float reach) override;
    WorldShape InWorld() const;

    Vector3 m_center;
    float m_radius = 0.5f;
    float m_height = 2;
};

/// The triangles of a mesh as they are when the collider is given it or starts running. Without a mesh
/// it takes that of the renderer on its object.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    Ref<Mesh> GetMesh() const { return m_mesh; }
    void SetMesh(Ref<Mesh> mesh);
    Bounds WorldBounds() const override;

private:
    void OnEnable() override;
    std::optional<Entry> Enter(Ray ray, float reach) override;
    void TakeTriangles();

    Ref<Mesh> m_mesh;
    std::shared_ptr<TriangleTree> m_triangles;
};

}  // namespace vantor
