/*
 * Merges the meshes under a root that use the same materials, so that each such set is drawn by
 * one renderer. Vertices are baked into the root's space: the batch follows the root, but not a
 * piece that is moved on its own afterwards. The new child object carries a StaticBatch, which
 * owns the combined mesh and destroys it.
 */
#include "engine/render/StaticBatch.h"

#include <map>

#include "engine/meta/Type.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace vantor {
namespace {

/// Adds the mesh of `renderer`, moved into the space of `root`, to `combined`.
void Append(const MeshRenderer& renderer, const Matrix4& toRoot, Model::Shape& combined) {
    const Ref<Mesh> mesh = renderer.GetMesh();
    const Matrix4 place = toRoot * renderer.GetTransform()->LocalToWorld();
    // Normals turn with the inverse transpose, which keeps them upright on a stretched mesh.
    const Matrix4 turn = place.Inverse().Transposed();
    // Taken before any vertex is added. When 24 are there already, the mesh's index 2 becomes 26.
    const auto first = static_cast<std::uint32_t>(combined.positions.size());
    const auto copy = [&](auto values, auto& into, size_t count, auto fallback) {
        // Fills up lists that are short or absent. Without this, the values of the next mesh would
        // slide onto the vertices of this one.
        for (size_t i = 0; i < count; ++i) into.push_back(i < values.size() ? values[i] : fallback);
    };
    const size_t count = mesh->Positions().size();
    for (const Vector3 position : mesh->Positions()) combined.positions.push_back(place.MapPoint(position));
    for (size_t i = 0; i < count; ++i) {
        const Vector3 normal = i < mesh->Normals().size() ? mesh->Normals()[i] : Vector3{0, 0, -1};
        combined.normals.push_back(turn.MapVector(normal).Normalized());
    }
    copy(mesh->Uvs(), combined.uvs, count, Vector2{});
    copy(mesh->SecondUvs(), combined.secondUvs, count, Vector2{});
    copy(mesh->Colors(), combined.colors, count, Color::White);
    for (const std::uint32_t index : mesh->Indices()) combined.indices.push_back(first + index);
}

}  // namespace

void StaticBatch::Combine(Ref<SceneObject> root) {
    // The key is the whole list, so the same materials in another order make another set.
    std::map<std::vector<Ref<Material>>, std::vector<Ref<MeshRenderer>>> sets;
    for (const Ref<MeshRenderer> renderer : root->GetAllInChildren<MeshRenderer>()) {
        const Ref<Mesh> mesh = renderer->GetMesh();
        // The combined mesh gets a single index list, so meshes of several parts stay out.
        if (renderer->Owner() == root || !renderer->IsRunning() || !mesh || mesh->PartCount() != 1) continue;
        sets[renderer->SharedMaterials()].push_back(renderer);
    }
    const Matrix4 toRoot = root->GetTransform()->WorldToLocal();
    for (const auto& [materials, renderers] : sets) {
        // A lone renderer would gain nothing from a copy.
        if (renderers.size() < 2) continue;
        Model::Shape shape;
        for (const Ref<MeshRenderer> renderer : renderers) Append(*renderer, toRoot, shape);
        const auto mesh = Make<Mesh>();
        mesh->SetName("Combined Mesh");
        mesh->SetPositions(shape.positions);
        mesh->SetNormals(shape.normals);
        mesh->SetUvs(shape.uvs);
        mesh->SetSecondUvs(shape.secondUvs);
        mesh->SetColors(shape.colors);
        mesh->SetIndices(shape.indices);

        const auto combined = SceneObject::Create("Combined Mesh", root->GetTransform());
        // The first renderer decides the layer for the whole set.
        combined->SetLayer(renderers.front()->Owner()->Layer());
        const auto drawn = combined->Add<MeshRenderer>();
        drawn->SetMesh(mesh);
        drawn->SetSharedMaterials(materials);
        combined->Add<StaticBatch>()->mesh = mesh;
        // Only the renderers are turned off; the objects and their other components stay as they
        // were.
        for (const Ref<MeshRenderer> renderer : renderers) renderer->SetEnabled(false);
    }
}

// Not in OnDestroy, which a batch that never woke does not get.
StaticBatch::~StaticBatch() {
    if (mesh) DestroyNow(mesh);
}

void StaticBatch::Describe(Type<StaticBatch>& type) {
    VANTOR_MEMBERS(type, Combine);
}

VANTOR_TYPE(StaticBatch);

}  // namespace vantor
