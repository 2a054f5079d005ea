#include "engine/render/Model.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

/// Makes a model's objects, each kind before those that use it.
class Assembler {
public:
    void Add(Model::Picture& picture) {
        const auto texture = AddPart(m_textures, picture.name, std::move(picture.image));
        texture->SetFilter(picture.filter);
        texture->SetWrap(picture.wrap);
    }

    void Add(const Model::Surface& surface) {
        const auto shader = Shader::Find(surface.isTransparent ? "Lit/Transparent" : "Lit/Diffuse");
        const auto material = AddPart(m_materials, surface.name, shader);
        material->SetMainColor(surface.color);
        if (surface.picture >= 0) material->SetMainTexture(m_textures[surface.picture]);
    }

    void Add(const Model::Shape& shape) {
        const auto mesh = AddPart(m_meshes, shape.name);
        mesh->SetPositions(shape.positions);
        mesh->SetNormals(shape.normals);
        mesh->SetUvs(shape.uvs);
        mesh->SetSecondUvs(shape.secondUvs);
        mesh->SetColors(shape.colors);
        mesh->SetIndices(shape.indices, shape.partStarts);
        auto& materials = m_materialsOfMesh.emplace_back();
        for (const int surface : shape.surfaces)
            materials.push_back(surface >= 0 ? m_materials[surface] : Primitives::PlainMaterial());
    }

    void Add(const Model::Node& node) {
        const auto object = SceneObject::Create(node.name, node.parent >= 0 ? m_nodes[node.parent] : m_root->GetTransform());
        const auto pose = m_nodes.emplace_back(object->GetTransform());
        pose->SetLocalPosition(node.position);
        pose->SetLocalRotation(node.rotation);
        pose->SetLocalScale(node.scale);
        if (node.shape < 0) return;
        const auto renderer = object->Add<MeshRenderer>();
        renderer->SetMesh(m_meshes[node.shape]);
        renderer->SetSharedMaterials(m_materialsOfMesh[node.shape]);
    }

    LoadedAsset Result() const { return {m_root, m_parts}; }

private:
    template <class T, class... Arguments>
    Ref<T> AddPart(std::vector<Ref<T>>& list, const std::string& name, Arguments&&... arguments) {
        const Ref<T> part = list.emplace_back(Make<T>(std::forward<Arguments>(arguments)...));
        m_parts.push_back(part);
        part->SetName(name);
        return part;
    }

    Ref<SceneObject> m_root = SceneObject::CreateTemplate("");
    std::vector<Ref<Object>> m_parts;
    std::vector<Ref<Texture>> m_textures;
    std::vector<Ref<Material>> m_materials;
    std::vector<Ref<Mesh>> m_meshes;
    std::vector<std::vector<Ref<Material>>> m_materialsOfMesh;
    std::vector<Ref<Transform>> m_nodes;
};

AssetMaker DecodeModel(AssetFile file) try {
    return [model = Model::Read(file.bytes)](const auto&) mutable { return model.MakeObjects(); };
} catch (const std::exception& error) {
    throw FormatError("{}: {}", file.path, error.what());
}

const AssetKind kModel({".gltf", ".glb"}, DecodeModel);

}  // namespace

LoadedAsset Model::MakeObjects() {
    Assembler assembler;
    try {
        for (Picture& picture : pictures) assembler.Add(picture);
        for (const Surface& surface : surfaces) assembler.Add(surface);
        for (const Shape& shape : shapes) assembler.Add(shape);
        for (const Node& node : nodes) assembler.Add(node);
    } catch (...) {
        assembler.Result().Destroy();
        throw;
    }
    return assembler.Result();
}

}  // namespace vantor
