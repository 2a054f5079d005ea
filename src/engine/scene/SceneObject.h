#pragma once

#include <typeinfo>

#include "engine/scene/Transform.h"

namespace vantor {

/// A named thing in the scene: a transform and the components on it.
///
/// A template is a hierarchy that stands in no scene. It is never active, so nothing in it wakes;
/// it is there to be cloned.
class SceneObject final : public Object {
public:
    static void Describe(Type<SceneObject>& type);

    /// A new active object at its parent's origin and on its layer.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = nullptr);
    /// The root of a new template.
    static Ref<SceneObject> CreateTemplate(std::string name);
    /// The first active object with this name, or at a path such as "Root/Arm"; empty when there is none.
    static Ref<SceneObject> Find(std::string_view path);
    static Ref<SceneObject> FindWithTag(std::string_view tag);

    const std::string& Name() const override { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    /// From 0 to 31.
    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    void SetLayerWithChildren(int layer);
    Ref<Transform> GetTransform() const { return m_transform; }

    bool IsActiveSelf() const { return m_isActiveSelf; }
    /// Itself and all its ancestors active, and not part of a template.
    bool IsActive() const { return m_isActive; }
    void SetActive(bool isActive);
    bool IsTemplate() const;
    /// Lets this object's whole hierarchy survive scene loads.
    void KeepAcrossScenes();

    /// A copy with all children and the stored members of all components. References between things
    /// inside the original point to their copies. It keeps its local pose, and wakes once complete.
    Ref<SceneObject> Clone(Ref<Transform> parent = nullptr) const;

    /// Adds a component, which wakes at once when the object is active.
    template <std::derived_from<Component> T>
    Ref<T> Add() {
        const Ref<T> component = Make<T>();
        Attach(component);
        return component;
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> present = Get<T>();
        return present ? present : Add<T>();
    }

    // These give the first match, or an empty handle. The searches begin with the object itself.

    template <class T>
    Ref<T> Get() const {
        return Ref<T>::Unchecked(First(Is<T>, Scope::Self, true));
    }
    /// The first component of exactly this type: one of a type derived from it does not count.
    template <class T>
    Ref<T> GetExactly() const {
        const auto isExactly = [](Component& component) { return typeid(component) == typeid(T); };
        return Ref<T>::Unchecked(First(isExactly, Scope::Self, true));
    }
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        return Ref<T>::Unchecked(First(Is<T>, Scope::Down, includeInactive));
    }
    template <class T>
    Ref<T> GetInParents() const {
        return Ref<T>::Unchecked(First(Is<T>, Scope::Up, true));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return All<T>(Scope::Self, true);
    }
    /// Depth first, each object before its children. The object itself counts even when inactive.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        return All<T>(Scope::Down, includeInactive);
    }
    /// In the order they were added; the transform is the first.
    const std::vector<Ref<Component>>& Components() const { return m_components; }

    // The same by description, for scene data and the script.

    Ref<Component> AddOfType(const TypeInfo* type);
    Ref<Component> GetOfType(const TypeInfo* type) const;

    /// Delivers a message to each component (see Component::Receive). False when none took it, or
    /// when the object is inactive.
    bool Send(std::string_view method, std::initializer_list<Any> arguments = {});

private:
    friend class Component;
    friend class SceneBuilder;
    friend class Scenes;
    friend class Transform;

    enum class Scope { Self, Down, Up };
    enum class Standing : std::uint8_t { InScene, KeptAcrossScenes, Template };
    using Visitor = std::function<bool(Component&)>;

    explicit SceneObject(std::string name, Standing standing);
    void Dispose() override;

    template <class T>
    static bool Is(Component& component) {
        return dynamic_cast<T*>(&component) != nullptr;
    }
    /// Visits components until `accept` takes one.
    Handle First(const Visitor& accept, Scope scope, bool includeInactive) const;
    template <class T>
    std::vector<Ref<T>> All(Scope scope, bool includeInactive) const {
        std::vector<Ref<T>> all;
        const auto collect = [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) all.push_back(match);
            return false;
        };
        First(collect, scope, includeInactive);
        return all;
    }

    void Attach(Ref<Component> component);
    void RefreshActive();
    static void Refresh(const std::vector<Ref<Component>>& components);
    void CollectActiveChanges(bool isParentActive, std::vector<Ref<Component>>& affected);
    void RefreshRootListing();

    std::string m_name;
    std::string m_tag;
    Ref<Transform> m_transform;
    std::vector<Ref<Component>> m_components;
    int m_layer = 0;
    Standing m_standing;  ///< Counts only on a root.
    bool m_isActiveSelf = true;
    bool m_isActive = false;
    bool m_isListedAsRoot = false;
};

}  // namespace vantor
