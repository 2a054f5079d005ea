/*
 * Ties components, a transform and a place in the hierarchy together as one object. The tree
 * itself lives in the transforms, and objects reach parents and children through them. An object
 * is active when it and all its ancestors are switched on and the root is no template; a change is
 * first worked out for the whole subtree and only then passed to the components, since their
 * callbacks may change anything. Destruction goes from components to children to the transform.
 */
#include "engine/scene/SceneObject.h"

#include "engine/meta/Type.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Scenes.h"

namespace vantor {
namespace {

const TypeInfo& ComponentType(const TypeInfo* type) {
    if (!type || !type->IsA(TypeOf<Component>())) {
        throw Error("{} is not a component", type ? type->DisplayName() : "a missing type");
    }
    return *type;
}

Ref<SceneObject> FindActive(const std::function<bool(const SceneObject&)>& accept) {
    for (const Ref<Transform> transform : Scenes::FindAll<Transform>()) {
        if (accept(*transform->Owner())) return transform->Owner();
    }
    return nullptr;
}

// Matches from the last name backwards. For "/ship/gun" the object must be named "gun" and its
// parent must match "/ship", where the slash at 0 demands an object without a parent. "ship/gun"
// fits at any depth.
bool IsAtPath(const SceneObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps to 0, so the whole path is compared with the name.
    if (object.Name() != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    const Ref<Transform> parent = object.GetTransform()->Parent();
    return slash == 0 ? !parent : parent && IsAtPath(*parent->Owner(), path.substr(0, slash));
}

}  // namespace

SceneObject::SceneObject(std::string name, Standing standing)
    : m_name(std::move(name)), m_standing(standing) {
    m_transform = Make<Transform>();
    m_transform->m_owner = this;
    m_transform->m_transform = m_transform;
    // The transform stays at index 0; Dispose, CollectActiveChanges and the copier in SceneBuilder
    // skip it by position.
    m_components.push_back(m_transform);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    // Checked before the object exists, so a refusal leaves nothing to clean up, and before the
    // name is moved away.
    Transform::CheckCanAdopt(parent, name);
    const Ref<SceneObject> object = new SceneObject(std::move(name), Standing::InScene);
    object->m_transform->MoveUnder(parent);
    object->m_isActive = !parent || parent->Owner()->m_isActive;
    // Inherited only at this moment: a later SetLayer on the parent does not reach the child.
    if (parent) object->m_layer = parent->Owner()->m_layer;
    return object;
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name) {
    return new SceneObject(std::move(name), Standing::Template);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    return FindActive([&](const SceneObject& object) { return IsAtPath(object, path); });
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    return FindActive([&](const SceneObject& object) { return object.m_tag == tag; });
}

void SceneObject::SetLayer(int layer) {
    // Layers are bits of a 32-bit mask, so 0 to 31 are valid. The old layer stays when this
    // throws.
    if (layer < 0 || layer > 31) throw Error("there is no layer {}", layer);
    m_layer = layer;
}

void SceneObject::SetLayerWithChildren(int layer) {
    SetLayer(layer);
    for (const Ref<Transform> child : m_transform->Children()) child->Owner()->SetLayerWithChildren(layer);
}

void SceneObject::SetActive(bool isActive) {
    m_isActiveSelf = isActive;
    RefreshActive();
}

bool SceneObject::IsTemplate() const {
    return m_transform->Root()->Owner()->m_standing == Standing::Template;
}

void SceneObject::KeepAcrossScenes() {
    // The mark goes to the root, so it holds for the whole hierarchy. A template is left alone, as
    // the new standing would turn it into a scene object.
    if (!IsTemplate()) m_transform->Root()->Owner()->m_standing = Standing::KeptAcrossScenes;
}

Ref<SceneObject> SceneObject::Clone(Ref<Transform> parent) const {
    Transform::CheckCanAdopt(parent, m_name);
    const Ref<SceneObject> copy = SceneBuilder::CopyAsTemplate(*this);
    // The standing has to change before RefreshActive, which treats a root template as inactive.
    // Refreshing comes last, so components wake under their final parent.
    copy->m_standing = Standing::InScene;
    copy->m_transform->MoveUnder(parent);
    copy->RefreshActive();
    return copy;
}

void SceneObject::RefreshRootListing() {
    // The exchange comes last in the condition, so the flag is set only when the object really
    // gets listed, and a second call does nothing.
    if (!m_transform->Parent() && m_standing != Standing::Template &&
        !std::exchange(m_isListedAsRoot, true)) {
        Scenes::NoteRoot(*this);
    }
}

void SceneObject::RefreshActive() {
    const Ref<Transform> parent = m_transform->Parent();
    // The whole hierarchy changes state before any component hears of it.
    std::vector<Ref<Component>> affected;
    // An object without a parent is treated as if it had an active one, unless it is a template.
    CollectActiveChanges(parent ? parent->Owner()->m_isActive : m_standing != Standing::Template, affected);
    Refresh(affected);
}

void SceneObject::Refresh(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component> component : components) {
        // Refreshing an earlier component may have destroyed this one.
        if (component) component->Refresh();
    }
}

void SceneObject::CollectActiveChanges(bool isParentActive, std::vector<Ref<Component>>& affected) {
    const bool isActive = isParentActive && m_isActiveSelf && !IsBeingDestroyed();
    // Children depend on this object only through its active state, so when that stays the same
    // the whole subtree can be skipped. Switching on a child of an inactive parent ends here.
    if (std::exchange(m_isActive, isActive) == isActive) return;
    // The transform has nothing to wake for, but it may have routines to end.
    const int first = isActive ? 1 : 0;
    affected.insert(affected.end(), m_components.begin() + first, m_components.end());
    for (const Ref<Transform> child : m_transform->Children())
        child->Owner()->CollectActiveChanges(isActive, affected);
}

void SceneObject::Dispose() {
    // An object being destroyed counts as inactive, so the components below it hear of that before
    // any of them is destroyed.
    RefreshActive();
    // Components hear of their end while the hierarchy around them is still whole.
    for (const Ref<Component> component : std::vector(m_components.begin() + 1, m_components.end())) {
        DestroyNow(component);
    }
    while (m_transform->ChildCount() > 0) {
        const Ref<Transform> child = m_transform->Children().back();
        DestroyNow(child->Owner());
        // Still there when its own end led to this one.
        if (child && child->Parent() == m_transform) child->MoveUnder(nullptr);
    }
    // As a template it cannot be listed as a root when it loses its parent.
    m_standing = Standing::Template;
    m_transform->MoveUnder(nullptr);
    DestroyNow(m_transform);
}

// Takes over the component even when it refuses it: it is destroyed before the error is thrown.
void SceneObject::Attach(Ref<Component> component) {
    if (IsBeingDestroyed() || component.As<Transform>()) {
        DestroyNow(component);
        throw Error("\"{}\" {}", m_name,
                    IsBeingDestroyed() ? "is being destroyed" : "has a transform already");
    }
    component->m_owner = this;
    component->m_transform = m_transform;
    m_components.push_back(component);
    m_transform->NoteHierarchyChange();
    // Last, because the component may wake here and must find its owner, its transform and itself
    // in the list.
    component->Refresh();
}

Ref<Component> SceneObject::AddOfType(const TypeInfo* type) {
    if (!ComponentType(type).make) throw Error("a {} cannot be made", type->name);
    const Ref<Component> component = static_cast<Component*>(type->make());
    Attach(component);
    return component;
}

Ref<Component> SceneObject::GetOfType(const TypeInfo* type) const {
    const TypeInfo& wanted = ComponentType(type);
    const auto isWanted = [&](Component& component) { return component.GetType().IsA(wanted); };
    // The predicate has already checked the type, so no second check is needed. Derived types
    // match too, and the first in the list wins.
    return Ref<Component>::Unchecked(First(isWanted, Scope::Self, true));
}

// Looks at this object first, then at the ancestors or, depth first, at the children.
// includeInactive matters only downwards, and the starting object is searched even when it is
// inactive.
Handle SceneObject::First(const Visitor& accept, Scope scope, bool includeInactive) const {
    for (const Ref<Component> component : m_components) {
        if (accept(*component)) return component;
    }
    if (scope == Scope::Up && m_transform->Parent())
        return m_transform->Parent()->Owner()->First(accept, scope, true);
    if (scope != Scope::Down) return {};
    for (const Ref<Transform> child : m_transform->Children()) {
        const SceneObject& object = *child->Owner();
        // Tests the child's own switch, not m_isActive, which is false throughout a template. An
        // inactive child hides everything below it.
        if (!includeInactive && !object.m_isActiveSelf) continue;
        if (const Handle found = object.First(accept, scope, includeInactive)) return found;
    }
    return {};
}

bool SceneObject::Send(std::string_view method, std::initializer_list<Any> arguments) {
    if (!m_isActive) return false;
    bool wasTaken = false;
    // A receiver may add or destroy components, so this walks a copy and skips those that are
    // gone. The message goes on to the rest after one has taken it.
    for (const Ref<Component> component : std::vector(m_components)) {
        if (component && component->Receive(method, arguments)) wasTaken = true;
    }
    return wasTaken;
}

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Factory(&SceneObject::Create, "name, parent = null");
    VANTOR_PROPERTIES(type, Name, Tag, Layer);
    VANTOR_GETTERS(type, IsActiveSelf, IsActive, IsTemplate, Components);
    type.Property("Transform", &SceneObject::GetTransform);
    VANTOR_MEMBERS(type, Find, FindWithTag, SetActive, SetLayerWithChildren, KeepAcrossScenes, AddOfType,
                   GetOfType);
    type.Member("Clone", &SceneObject::Clone, "parent = null");
    // Registered twice under one name, with no argument and with one; the unary plus turns each
    // lambda into a plain function pointer.
    type.Extension(
        "Send", +[](SceneObject& self, std::string_view method) { return self.Send(method); }, "method");
    type.Extension(
        "Send",
        +[](SceneObject& self, std::string_view method, Any argument) {
            return self.Send(method, {argument});
        },
        "method, argument");
}

VANTOR_TYPE(SceneObject);

}  // namespace vantor
