/*
 * Keeps each transform's local pose and derives its world pose on demand. A change marks the
 * transform and everything below it stale and tells running components; LocalToWorld later
 * recomputes what is stale, parents first. World setters convert their value into the parent's
 * space and go through the local setters, so checks and notices sit in one place. Below a stale
 * transform everything is stale too, and MarkMoved relies on that. Changes of parent go through
 * MoveUnder, which keeps child lists, hierarchy versions and the root listing in step.
 */
#include "engine/scene/Transform.h"

#include "engine/meta/Type.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Component by component; an axis that is scaled to nothing gives 0.
Vector3 Unscaled(Vector3 v, Vector3 scale) {
    // (6, 4, 5) by (2, 0, 1) gives (3, 0, 5). The limit keeps near-zero scales from producing
    // infinities.
    const auto divide = [](float a, float b) { return std::abs(b) > 1e-20f ? a / b : 0; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    // Checked before storing, as one NaN would spread to the world pose of every descendant.
    if (!IsFinite(position)) throw Error("the position for \"{}\" is not finite", Name());
    if (std::exchange(m_localPosition, position) != position) MarkMoved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (rotation == m_localRotation) return;
    // A NaN or infinite component makes the dot product non-finite, so one test covers all four.
    if (!std::isfinite(Dot(rotation, rotation))) throw Error("the rotation for \"{}\" is not finite", Name());
    m_localRotation = rotation.Normalized();
    MarkMoved();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (!IsFinite(scale)) throw Error("the scale for \"{}\" is not finite", Name());
    if (std::exchange(m_localScale, scale) != scale) MarkMoved();
}

const Matrix4& Transform::LocalToWorld() const {
    // The cached matrix and rotation are written together, under this one flag.
    if (std::exchange(m_isStale, false)) {
        m_localToWorld = Matrix4::FromPose(m_localPosition, m_localRotation, m_localScale);
        m_rotation = m_localRotation;
        if (const Transform* parent = m_parent.Get()) {
            m_localToWorld = parent->LocalToWorld() * m_localToWorld;
            // Valid only after the line above, whose call brings the parent's m_rotation up to
            // date. The rotation is kept apart from the matrix, so scale does not distort it.
            m_rotation = parent->m_rotation * m_rotation;
        }
    }
    return m_localToWorld;
}

Quaternion Transform::Rotation() const {
    // Called for its effect: it refreshes m_rotation.
    LocalToWorld();
    return m_rotation;
}

Vector3 Transform::WorldScale() const {
    const Matrix4& matrix = LocalToWorld();
    // Projecting on the object's own axes keeps the sign: an unrotated x scale of -2 gives -2,
    // where a column's length would give 2.
    return {Dot(matrix.c0.XYZ(), Right()), Dot(matrix.c1.XYZ(), Up()), Dot(matrix.c2.XYZ(), Forward())};
}

Vector3 Transform::PointToLocal(Vector3 point) const {
    // Starts at the root and undoes position, rotation and scale at each level. At position (10,
    // 0, 0) with scale 2, the point (14, 0, 0) becomes (2, 0, 0).
    if (m_parent) point = m_parent->PointToLocal(point);
    return Unscaled(m_localRotation.Inverse() * (point - m_localPosition), m_localScale);
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(m_parent ? m_parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(m_parent ? m_parent->Rotation().Inverse() * rotation : rotation);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    const Vector3 direction = (point - Position()).Normalized();
    // A point at the transform's own position gives no direction, and the rotation stays.
    if (direction != Vector3::Zero) SetRotation(Quaternion::LookAlong(direction, up));
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AroundAxis(axis, degrees);
    // Turning (1, 0, 0) by 180 degrees around the y axis through the origin gives (-1, 0, 0). The
    // object's own rotation turns with it.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::MarkMoved() {
    // Already stale means that the whole subtree is stale and has been told. Two moves with no
    // read of the world pose between them therefore give one OnMoved.
    if (std::exchange(m_isStale, true)) return;
    for (const Ref<Transform> child : m_children) child->MarkMoved();
    for (const Ref<Component> component : Owner()->Components()) {
        if (component->IsRunning()) component->Notify("OnMoved", &Component::OnMoved);
    }
}

Ref<Transform> Transform::Root() {
    return m_parent ? m_parent->Root() : this;
}

// A transform counts as within itself, so SetParent also refuses to put it under itself.
bool Transform::IsWithin(Ref<Transform> ancestor) const {
    return Self() == ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPose) {
    // Turns a handle whose object is gone into a plain empty one, so the comparison below treats
    // both alike.
    if (!parent) parent = nullptr;
    if (parent == m_parent) return;
    // A cycle would make the walks up the parents endless. Both checks come before any change, so
    // an error leaves the hierarchy as it was.
    if (parent && parent->IsWithin(this)) throw Error("\"{}\" cannot become its own descendant", Name());
    CheckCanAdopt(parent, Name());

    // Read before the move, since afterwards they would be computed under the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    MoveUnder(parent);
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // With a local scale of 1, WorldScale() shows what the parents contribute. For a wanted 6
        // under a parent scaled by 2, it reads 2, and the local scale becomes 3. The rotation must
        // be set first, as the result depends on it.
        SetLocalScale(Vector3::One);
        SetLocalScale(Unscaled(scale, WorldScale()));
    }
    // Comes after the pose is restored, so components that wake here find the final one.
    Owner()->RefreshActive();
    NotifyParentChanged();
}

void Transform::CheckCanAdopt(Ref<Transform> parent, std::string_view child) {
    if (parent && parent->Owner()->IsBeingDestroyed()) {
        throw Error("\"{}\" cannot go under \"{}\", which is being destroyed", child, parent->Name());
    }
}

void Transform::MoveUnder(Ref<Transform> parent) {
    if (m_parent) {
        // From the back, where the children of an object that is being destroyed leave.
        auto& siblings = m_parent->m_children;
        // base() points one past the match, hence the - 1. This transform must be in the list.
        siblings.erase(std::find(siblings.rbegin(), siblings.rend(), Self()).base() - 1);
        m_parent->NoteHierarchyChange();
    }
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
        parent->NoteHierarchyChange();
    }
    // Needs the new m_parent in place, as does the root listing.
    MarkMoved();
    Owner()->RefreshRootListing();
}

void Transform::NotifyParentChanged() {
    // Refreshing the active state can run code that destroys the object.
    if (!Owner()) return;
    for (const Ref<Component> component : Owner()->GetAllInChildren<Component>()) {
        // The list is a copy, and an earlier handler may have destroyed or stopped a later
        // component.
        if (component && component->IsRunning())
            component->Notify("OnParentChanged", &Component::OnParentChanged);
    }
}

Ref<Transform> Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("\"{}\" has no child {}", Name(), index);
    return m_children[index];
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const Ref<Transform> child : m_children) {
        // Looks at direct children for the first name only. For "Arm/Hand" with two children
        // called "Arm", the second is tried when the first has no "Hand".
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        if (const auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    if (!m_parent) return 0;
    return static_cast<int>(std::find(m_parent->m_children.begin(), m_parent->m_children.end(), Self()) -
                            m_parent->m_children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    std::erase(siblings, Self());
    // The index counts without this transform: moving A to 2 in A, B, C gives B, C, A. Values out
    // of range go to the nearest end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->ChildCount()), this);
    m_parent->NoteHierarchyChange();
}

void Transform::NoteHierarchyChange() {
    // Raises the version up to the root, so a change anywhere below a transform shows in that
    // transform's own number.
    for (Transform* transform = this; transform; transform = transform->m_parent.Get())
        ++transform->m_hierarchyVersion;
}

void Transform::Describe(Type<Transform>& type) {
    VANTOR_PROPERTIES(type, LocalPosition, LocalRotation, LocalEuler, LocalScale, Position, Rotation, Euler,
                      Forward, SiblingIndex);
    VANTOR_GETTERS(type, WorldScale, Right, Up, LocalToWorld, WorldToLocal, Parent, Root, Children,
                   ChildCount);
    VANTOR_MEMBERS(type, Rotate, PointToWorld, PointToLocal, DirectionToWorld, DirectionToLocal, IsWithin,
                   Child, Find);
    type.Member("SetParent", &Transform::SetParent, "parent, keepWorldPose = true");
    type.Member("RotateAround", &Transform::RotateAround, "point, axis, degrees");
    type.Member("LookAt", &Transform::LookAt, "point, up");
    // A member pointer carries no default arguments, so the form without up needs its own
    // function.
    type.Extension(
        "LookAt", +[](Transform& self, Vector3 point) { self.LookAt(point); }, "point");
}

VANTOR_TYPE(Transform);

}  // namespace vantor
