/*
 * Builds scene objects and assets from the lists of a glTF model. DecodeModel reads the file and
 * returns a maker that calls MakeObjects, which feeds an Assembler pictures, surfaces, shapes,
 * skins and nodes in that order, because later kinds refer to earlier ones by index. FinishSkins
 * then completes the skinned meshes, and Result() pairs the root object with the parts, both for
 * success and for cleaning up after a failure.
 */
#include "engine/render/Model.h"

#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

/// Makes a model's objects, each kind before those that use it.
class Assembler {
public:
    void Add(Model::Picture& picture) {
        const auto texture = Texture::FromFile(std::move(picture.image));
        // Listed before it is configured, so that a failure in the calls below still leaves the
        // texture where the cleanup finds it.
        m_parts.push_back(m_textures.emplace_back(texture));
        texture->SetName(picture.name);
        texture->SetFilter(picture.filter);
        texture->SetWrap(picture.wrap);
    }

    void Add(const Model::Surface& surface) {
        const auto shader = Shader::Find(surface.isTransparent ? "Lit/Transparent" : "Lit/Diffuse");
        const auto material = AddPart(m_materials, surface.name, shader);
        material->SetMainColor(surface.color);
        // A negative index means no picture, and the material keeps the texture its shader gave
        // it.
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
        // Joints and weights belong to the renderer, not the mesh, so they wait here under the
        // shape's index until FinishSkins needs them.
        m_weightsOfMesh.emplace_back(shape.joints, shape.weights);
        auto& materials = m_materialsOfMesh.emplace_back();
        // One material for each surface entry, in order, to match the mesh's parts. An entry of -1
        // takes the plain material, so the later parts keep their places.
        for (const int surface : shape.surfaces)
            materials.push_back(surface >= 0 ? m_materials[surface] : Primitives::PlainMaterial());
    }

    void Add(const Model::Skin& skin) { m_skins.push_back(&skin); }

    void Add(const Model::Node& node) {
        // A parent must stand before its children in the list, since m_nodes holds just the nodes
        // made so far: a node with parent 1 needs node 1 to exist. A negative parent places the
        // node under the root.
        const auto object =
            SceneObject::Create(node.name, node.parent >= 0 ? m_nodes[node.parent] : m_root->GetTransform());
        const auto pose = m_nodes.emplace_back(object->GetTransform());
        pose->SetLocalPosition(node.position);
        pose->SetLocalRotation(node.rotation);
        pose->SetLocalScale(node.scale);
        // A node without a shape still has its transform, which can carry children or serve as a
        // bone.
        if (node.shape < 0) return;
        // The bones may come later in the list, so skinned meshes are finished at the end.
        if (node.skin >= 0) {
            m_skinnedNodes.emplace_back(object, node);
            return;
        }
        const auto renderer = object->Add<MeshRenderer>();
        renderer->SetMesh(m_meshes[node.shape]);
        renderer->SetSharedMaterials(m_materialsOfMesh[node.shape]);
    }

    void FinishSkins() {
        for (const auto& [object, node] : m_skinnedNodes) {
            // An index out of range throws here, and for the joints below, and MakeObjects then
            // destroys what was made.
            const Model::Skin& skin = *m_skins.at(node.skin);
            const auto renderer = object->Add<SkinnedMeshRenderer>();
            renderer->sharedMesh = m_meshes[node.shape];
            renderer->SetSharedMaterials(m_materialsOfMesh[node.shape]);
            for (const int joint : skin.joints) renderer->bones.push_back(m_nodes.at(joint));
            // As glTF has it, the vertices are in the space that the bind matrices take, whatever the
            // pose of the node that holds the mesh.
            renderer->bindPoses = skin.inverseBinds;
            // Copied rather than moved, because several nodes may share one shape.
            std::tie(renderer->boneIndexes, renderer->boneWeights) = m_weightsOfMesh[node.shape];
        }
    }

    LoadedAsset Result() const { return {m_root, m_parts}; }

private:
    // Makes a part and enters it in both its own list, where its position is the index other data
    // uses, and m_parts, which Result() hands on. Both happen before SetName, so the part is
    // already recorded if that fails.
    template <class T, class... Arguments>
    Ref<T> AddPart(std::vector<Ref<T>>& list, const std::string& name, Arguments&&... arguments) {
        const Ref<T> part = list.emplace_back(Make<T>(std::forward<Arguments>(arguments)...));
        m_parts.push_back(part);
        part->SetName(name);
        return part;
    }

    // Created with the assembler itself, so Result() has a root to destroy even when the first
    // picture fails.
    Ref<SceneObject> m_root = SceneObject::CreateTemplate("");
    std::vector<Ref<Object>> m_parts;
    std::vector<Ref<Texture>> m_textures;
    std::vector<Ref<Material>> m_materials;
    std::vector<Ref<Mesh>> m_meshes;
    std::vector<std::vector<Ref<Material>>> m_materialsOfMesh;
    std::vector<Ref<Transform>> m_nodes;
    std::vector<std::pair<std::vector<Vector4>, std::vector<Vector4>>> m_weightsOfMesh;
    std::vector<const Model::Skin*> m_skins;  ///< Those of the model, which outlives the assembler.
    std::vector<std::pair<Ref<SceneObject>, Model::Node>> m_skinnedNodes;
};

// The function's try block adds the path to errors from Model::Read. It does not cover the maker,
// which runs after this function has returned.
AssetMaker DecodeModel(AssetFile file) try {
    // The maker is mutable because MakeObjects changes the model, passing its images on as
    // rvalues.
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
        for (const Skin& skin : skins) assembler.Add(skin);
        for (const Node& node : nodes) assembler.Add(node);
        assembler.FinishSkins();
    } catch (...) {
        // Takes down the root and the parts made so far, then lets the original error continue.
        assembler.Result().Destroy();
        throw;
    }
    return assembler.Result();
}

}  // namespace vantor
