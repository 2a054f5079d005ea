/*
 * Builds object hierarchies from JSON or from an existing object, and puts them into the scene.
 * Both ways work in two passes: the first makes every object and component, the second fills in
 * the members, when whatever a reference can point to exists. The results stay templates, so no
 * component wakes in between; BringToLife or SceneObject::Clone ends that state. If a build
 * throws, the partial hierarchy is destroyed on the way out.
 */
#include "engine/scene/SceneBuilder.h"

#include <deque>
#include <nlohmann/json.hpp>

#include "engine/base/ScopeExit.h"
#include "engine/base/Text.h"
#include "engine/scene/Layers.h"

namespace vantor {
namespace {

/// Reads in two passes, since a field may refer to an object that comes later in the file.
class HierarchyReader {
public:
    HierarchyReader(std::string_view file, AssetSource& assets)
        : m_findAsset(assets.Resolver()),
          m_reader(file, JsonReader::Unknown::Refuse, std::bind_front(&HierarchyReader::Resolve, this)) {}

    // Only a failed read leaves roots here, because ReadTemplate and ReadScene take them out on
    // success.
    ~HierarchyReader() {
        for (const Ref<SceneObject> root : m_roots) DestroyNow(root);
    }

    Ref<SceneObject> ReadTemplate(const Json& json) {
        MakeObject(json, nullptr);
        FillObject(json);
        return std::exchange(m_roots, {}).front();
    }

    std::vector<Ref<SceneObject>> ReadScene(const Json& json) {
        m_reader.ExpectObject(json, {"objects"});
        // Every root is made before the first is filled, so a component in the first object can
        // refer to an id in the last.
        ForEach(json, "objects", [&](const Json& object) { MakeObject(object, nullptr); });
        ForEach(json, "objects", [&](const Json& object) { FillObject(object); });
        return std::exchange(m_roots, {});
    }

private:
    void ForEach(const Json& json, const char* member, const std::function<void(const Json&)>& visit) {
        const auto list = json.find(member);
        // A missing member counts as an empty list; one that is present but no list is an error.
        if (list == json.end()) return;
        const JsonReader::Place inMember(m_reader, member);
        if (!list->is_array()) m_reader.Fail("expected a list");
        for (size_t i = 0; i < list->size(); ++i) {
            const JsonReader::Place atIndex(m_reader, i);
            visit((*list)[i]);
        }
    }

    template <class T>
    T Member(const Json& json, std::string_view name, T fallback = {}) {
        m_reader.ReadMember(json, name, fallback);
        return fallback;
    }

    void MakeObject(const Json& json, Ref<Transform> parent) {
        m_reader.ExpectObject(json, {"name", "id", "tag", "layer", "active", "position", "rotation", "scale",
                                     "components", "children"});
        const auto name = Member<std::string>(json, "name");
        // Only the root is marked as a template. That covers the children too, since IsTemplate
        // asks the root.
        const auto object = parent ? SceneObject::Create(name, parent) : SceneObject::CreateTemplate(name);
        // Noted before anything else is read, so that the destructor finds the object if a later
        // member fails.
        if (!parent) m_roots.push_back(object);
        NoteId(json, object);

        object->SetTag(Member<std::string>(json, "tag"));
        object->SetActive(Member(json, "active", true));
        // Create has already copied the parent's layer, so under a parent on layer 5 a child
        // without "layer" stays on 5. This works because children are made last, after the
        // parent's own layer is set.
        m_reader.AtThisPlace([&] { object->SetLayer(ReadLayer(json, object->Layer())); });
        const Ref<Transform> transform = object->GetTransform();
        transform->SetLocalPosition(Member<Vector3>(json, "position"));
        transform->SetLocalRotation(Member<Quaternion>(json, "rotation"));
        transform->SetLocalScale(Member(json, "scale", Vector3::One));

        ForEach(json, "components", [&](const Json& component) { MakeComponent(component, *object); });
        ForEach(json, "children", [&](const Json& child) { MakeObject(child, transform); });
    }

    int ReadLayer(const Json& json, int inherited) {
        // A string is taken as a layer's name, anything else as its number.
        if (!json.contains("layer") || !json["layer"].is_string()) return Member(json, "layer", inherited);
        const auto name = Member<std::string>(json, "layer");
        const int layer = Layers::NumberOf(name);
        if (layer < 0) throw Error("there is no layer \"{}\"", name);
        return layer;
    }

    void MakeComponent(const Json& json, SceneObject& object) {
        const auto name = Member<std::string>(json, "type");
        const TypeInfo* type = Types::Find(name);
        if (!type) m_reader.Fail(fmt::format("unknown type \"{}\"", name));
        // Queued in the order of making. FillObject takes them from the front, so both passes must
        // walk the file alike: an object's components first, then its children.
        m_reader.AtThisPlace([&] { m_unfilled.push_back(object.AddOfType(type)); });
        NoteId(json, m_unfilled.back());
    }

    void FillObject(const Json& json) {
        ForEach(json, "components", [&](const Json& fields) {
            Component& component = *m_unfilled.front();
            m_unfilled.pop_front();
            // "type" and "id" were used by the first pass and are no members of the component.
            m_reader.ReadMembers(fields, component.GetType(), &component, {"type", "id"});
        });
        ForEach(json, "children", [&](const Json& child) { FillObject(child); });
    }

    void NoteId(const Json& json, Ref<Object> object) {
        const auto id = Member<std::string>(json, "id");
        // Objects and components share one set of ids per file, and an empty id is the same as
        // none.
        if (id.empty() || m_byId.emplace(id, object).second) return;
        m_reader.Fail(fmt::format("the id \"{}\" is used twice", id));
    }

    // "#door" means whatever has the id "door" in this file; text without "#" goes to the asset
    // source. The ids are complete only after the first pass, so nothing may be resolved before
    // then.
    Handle Resolve(std::string_view text, const TypeInfo& type) {
        if (!text.starts_with('#')) return m_findAsset(text, type);
        const auto found = m_byId.find(text.substr(1));
        if (found == m_byId.end()) throw Error("nothing has the id \"{}\"", text.substr(1));
        // Pick lets the id of an object stand for a component on it when the field wants that
        // component's type.
        const Ref<Object> object = LoadedAsset{found->second}.Pick(type);
        if (!object) throw Error("\"{}\" is no {} and has none", text, type.DisplayName());
        return object;
    }

    JsonReader::Resolver m_findAsset;
    JsonReader m_reader;
    std::vector<Ref<SceneObject>> m_roots;
    std::deque<Ref<Component>> m_unfilled;
    std::map<std::string, Ref<Object>, std::less<>> m_byId;
};

// CopyShape must have covered the whole hierarchy before CopyMembers runs, or references to
// objects not yet copied would keep pointing at the originals.
class HierarchyCopier {
public:
    void CopyShape(const SceneObject& from, SceneObject& to) {
        to.SetTag(from.Tag());
        to.SetLayer(from.Layer());
        to.SetActive(from.IsActiveSelf());
        const Transform& source = *from.GetTransform();
        to.GetTransform()->SetLocalPosition(source.LocalPosition());
        to.GetTransform()->SetLocalRotation(source.LocalRotation());
        to.GetTransform()->SetLocalScale(source.LocalScale());
        m_copies[from.Self().Id()] = to.Self();
        m_copies[source.Self().Id()] = to.GetTransform();

        // The first component is the transform, which the new object already has and which was
        // copied above.
        for (const Ref<Component> component : std::span(from.Components()).subspan(1)) {
            if (!Types::Find(typeid(*component))) {
                throw Error("{} is not described, so it cannot be copied", Types::NameOf(typeid(*component)));
            }
            m_originals.push_back(component);
            m_copies[component.Id()] = to.AddOfType(&component->GetType());
        }
        for (const Ref<Transform> child : source.Children()) {
            CopyShape(*child->Owner(), *SceneObject::Create(child->Name(), to.GetTransform()));
        }
    }

    // Goes by the list of originals, not by the tree, and finds each copy by the original's id.
    void CopyMembers() {
        for (const Ref<Component> original : m_originals) {
            CopyStored(original->GetType(), original.Get(), m_copies[original.Id()].GetObject());
        }
    }

private:
    void CopyStored(const TypeInfo& type, void* from, void* to) {
        type.ForEachStored([&](const Variable& variable) {
            if (variable.IsField()) {
                // Remap passes the same address twice for a value that is already copied and only
                // needs its references changed.
                if (from != to) variable.type->assign(variable.Address(to), variable.Address(from));
                Remap(*variable.type, variable.Address(to));
            } else {
                // A variable that is no field has no address to change in place, so its value is
                // read, remapped and written back.
                const Any value = Any::Read(variable, from);
                Remap(*variable.type, value.Address());
                Any::Write(variable, to, value);
            }
        });
    }

    /// Makes a copied value the copy's own: its references, and the records it holds by pointer.
    void Remap(const TypeInfo& type, void* value) {
        if (type.kind == TypeKind::Handle) {
            auto& handle = *static_cast<Handle*>(value);
            // A reference to something inside the hierarchy moves to its copy; one to an asset or
            // an outside object is not in the map and stays. If a door's script refers to its own
            // hinge and to the player, the copy gets its own hinge and the same player.
            if (const auto copy = m_copies.find(handle.Id()); copy != m_copies.end()) handle = copy->second;
        } else if (type.kind == TypeKind::Class) {
            CopyStored(type, value, value);
        } else if (type.kind == TypeKind::Shared) {
            // A null pointer stays null.
            if (const auto record = type.shared->get(value))
                type.shared->set(value, CopyRecord(*type.element, record));
        } else if (type.kind == TypeKind::List && type.element->kind >= TypeKind::Class) {
            const Any element = Any::Default(*type.element);
            for (size_t i = 0; i < type.list->size(value); ++i) {
                type.list->get(value, i, element.Address());
                Remap(*type.element, element.Address());
                type.list->set(value, i, element.Address());
            }
        } else if (type.kind == TypeKind::Map) {
            // The walk is over a copy, because set changes the map itself.
            const Any original = Any::CopyOf(type, value);
            type.map->forEach(original.Address(), [&](const void* key, const void* element) {
                const Any copy = Any::CopyOf(*type.element, element);
                Remap(*type.element, copy.Address());
                type.map->set(value, key, copy.Address());
            });
        }
    }

    /// A record that cannot be made anew stays shared.
    std::shared_ptr<void> CopyRecord(const TypeInfo& declared, const std::shared_ptr<void>& record) {
        // The record may be of a class derived from the declared one, and the copy must have the
        // members of the actual class.
        const TypeInfo& type = declared.ClassOf(record.get());
        if (!type.makeShared) return record;
        // Two fields that share a record share its copy as well, since the second finds the entry
        // of the first.
        const auto [entry, isNew] = m_records.try_emplace(record.get());
        // The new record is stored in the entry before its members are copied. Records that point
        // at each other then find it and stop, instead of recursing without end.
        if (isNew) CopyStored(type, record.get(), (entry->second = type.makeShared()).get());
        return entry->second;
    }

    std::vector<Ref<Component>> m_originals;
    std::unordered_map<std::uint64_t, Handle> m_copies;
    // Nested copies insert while CopyRecord still holds an iterator; those of std::map stay valid
    // through that.
    std::map<void*, std::shared_ptr<void>> m_records;
};

const AssetKind kTemplate({".template"}, [](AssetFile file) -> AssetMaker {
    // The maker owns the parsed JSON and the path, so it does not depend on the file's bytes. A
    // syntax error shows when the file is decoded, before anything is built.
    return [json = ParseJson(text::Decode(file.bytes), file.path), path = file.path](const auto& source) {
        return LoadedAsset{SceneBuilder::BuildTemplate(json, path, *source)};
    };
});

}  // namespace

Ref<SceneObject> SceneBuilder::BuildTemplate(const Json& json, std::string_view file, AssetSource& assets) {
    return HierarchyReader(file, assets).ReadTemplate(json);
}

std::vector<Ref<SceneObject>> SceneBuilder::BuildScene(const Json& json, std::string_view file,
                                                       AssetSource& assets) {
    return HierarchyReader(file, assets).ReadScene(json);
}

Ref<SceneObject> SceneBuilder::CopyAsTemplate(const SceneObject& original) {
    Ref<SceneObject> copy = SceneObject::CreateTemplate(original.Name());
    // Destroys the partial copy if a step throws. On success the exchange below empties `copy`
    // first, so the finished hierarchy survives the guard.
    const ScopeExit unlessComplete([&] { DestroyNow(copy); });
    HierarchyCopier copier;
    copier.CopyShape(original, *copy);
    copier.CopyMembers();
    return std::exchange(copy, nullptr);
}

void SceneBuilder::BringToLife(const std::vector<Ref<SceneObject>>& roots) {
    std::vector<Ref<Component>> affected;
    for (const Ref<SceneObject> root : roots) {
        root->m_standing = SceneObject::Standing::InScene;
        // Templates are not listed as roots, so this has to follow the change of standing.
        root->RefreshRootListing();
        // A root has no parent to hold it back, hence true. Components are only collected here;
        // they are refreshed after the loop, when every root has its new state.
        root->CollectActiveChanges(true, affected);
    }
    SceneObject::Refresh(affected);
}

}  // namespace vantor
