/*
 * Lets rays hit the triangles of a mesh through a Bullet tree built in the mesh's own space.
 * Because the tree knows nothing of pose or scale, colliders in different places can share it, and
 * moving one rebuilds nothing. A collider takes its tree when it starts or is given a mesh; for
 * each cast it carries the ray into local space and the hit back into world space.
 */
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/base/Forever.h"
#include "engine/meta/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace vantor {

namespace {

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

}  // namespace

/// A mesh's triangles, arranged for rays. The colliders of one mesh share it.
class TriangleTree {
public:
    struct Crossing {
        float fraction;  ///< Of the way.
        Vector3 normal;
    };

    /// Null for a mesh without triangles.
    static std::shared_ptr<TriangleTree> Of(Ref<Mesh> mesh) {
        // The constructor reads positions through the indices unchecked and in threes, so meshes
        // that fail here must not reach it.
        if (!mesh || mesh->Indices().empty() || !mesh->CheckIndices()) return nullptr;
        auto& known = Forever<std::map<Ref<Mesh>, std::weak_ptr<TriangleTree>>>();
        // A mesh whose shape has changed gets a new tree, while colliders that hold the old one
        // keep it until they take triangles again.
        if (auto tree = known[mesh].lock(); tree && tree->m_version == mesh->ShapeVersion()) return tree;
        // The map holds weak pointers, so a tree lives as long as some collider uses it. Entries
        // left without one are dropped whenever a tree is built.
        std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
        const auto tree = std::make_shared<TriangleTree>(*mesh);
        known[mesh] = tree;
        return tree;
    }

    explicit TriangleTree(const Mesh& mesh) : m_bounds(mesh.LocalBounds()), m_version(mesh.ShapeVersion()) {
        const auto corner = [&](size_t index) { return ToBullet(mesh.Positions()[mesh.Indices()[index]]); };
        for (size_t i = 0; i < mesh.Indices().size(); i += 3)
            m_triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
        // Built only after the last triangle is added, since it arranges the triangles it finds at
        // this moment.
        m_shape.emplace(&m_triangles, true);
    }

    const Bounds& LocalBounds() const { return m_bounds; }

    /// The first front that the way crosses.
    std::optional<Crossing> Cross(Vector3 from, Vector3 to) {
        struct Nearest : btTriangleRaycastCallback {
            using btTriangleRaycastCallback::btTriangleRaycastCallback;
            btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
                crossing = {fraction, {normal.x(), normal.y(), normal.z()}};
                // Bullet takes the returned fraction as its new limit and reports only nearer
                // triangles from then on, so the last report is the nearest.
                return fraction;
            }
            std::optional<Crossing> crossing;
        } nearest(ToBullet(from), ToBullet(to), btTriangleRaycastCallback::kF_FilterBackfaces);
        m_shape->performRaycast(&nearest, nearest.m_from, nearest.m_to);
        return nearest.crossing;
    }

private:
    btTriangleMesh m_triangles;
    // Points into m_triangles, so it is declared after it to be destroyed first, and the tree must
    // stay where it was made.
    std::optional<btBvhTriangleMeshShape> m_shape;
    Bounds m_bounds;
    std::uint32_t m_version;
};

void MeshCollider::SetMesh(Ref<Mesh> mesh) {
    m_mesh = mesh;
    // A collider that is not running takes them in OnEnable.
    if (IsRunning()) TakeTriangles();
}

void MeshCollider::OnEnable() {
    TakeTriangles();
}

void MeshCollider::TakeTriangles() {
    const auto renderer = Owner()->Get<Renderer>();
    // The collider's own mesh wins over the renderer's. With neither, the result is null and rays
    // pass through.
    m_triangles = TriangleTree::Of(m_mesh || !renderer ? m_mesh : renderer->GetMesh());
    NoteChanged();
}

Bounds MeshCollider::WorldBounds() const {
    return (m_triangles ? m_triangles->LocalBounds() : Bounds{}).MappedBy(GetTransform()->LocalToWorld());
}

std::optional<Collider::Entry> MeshCollider::Enter(Ray ray, float reach) {
    if (!m_triangles) return std::nullopt;
    // The way ends behind the mesh, because Bullet needs an end and is more exact on a short way.
    const Bounds bounds = WorldBounds();
    // This also makes an endless reach finite. With the centre 10 away and a diagonal of 4, the
    // box ends at 12 at the latest and the way at 14.
    const float way = std::min(reach, Distance(ray.origin, bounds.Center()) + bounds.Size().Length());
    const Matrix4 toLocal = GetTransform()->WorldToLocal();
    const Vector3 from = toLocal.MapPoint(ray.origin), to = toLocal.MapPoint(ray.At(way));
    // A way that shrinks to almost nothing in local space has no usable direction.
    const auto crossing = Distance(from, to) > kTinyLength ? m_triangles->Cross(from, to) : std::nullopt;
    if (!crossing) return std::nullopt;
    // Fractions survive the mapping, so 0.25 of a way of 14 is 3.5 in world space. Normals need
    // the inverse transpose of local to world, which is the transpose of toLocal; otherwise uneven
    // scales would tilt them.
    return Entry{crossing->fraction * way, toLocal.Transposed().MapVector(crossing->normal)};
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>();
    type.StoredProperty("Mesh", &MeshCollider::GetMesh, &MeshCollider::SetMesh);
}

VANTOR_TYPE(MeshCollider);

}  // namespace vantor
