#pragma once

#include "engine/math/Matrix4.h"
#include "engine/scene/Component.h"

namespace vantor {

/// An object's place in the world and in the hierarchy. Every scene object has exactly one.
/// "Local" is relative to the parent; the rest is in world space. Angles are degrees.
class Transform final : public Component {
public:
    static void Describe(Type<Transform>& type);

    Vector3 LocalPosition() const { return m_localPosition; }
    Quaternion LocalRotation() const { return m_localRotation; }
    Vector3 LocalEuler() const { return m_localRotation.Euler(); }
    Vector3 LocalScale() const { return m_localScale; }
    /// A value that is not finite is an Error and changes nothing.
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEuler(Vector3 angles) { SetLocalRotation(Quaternion::FromEuler(angles)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld().c3.XYZ(); }
    Quaternion Rotation() const;
    Vector3 Euler() const { return Rotation().Euler(); }
    /// Exact unless a rotated object lies below an unevenly scaled one.
    Vector3 WorldScale() const;
    Vector3 Forward() const { return Rotation() * Vector3::Forward; }
    Vector3 Right() const { return Rotation() * Vector3::Right; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEuler(Vector3 angles) { SetRotation(Quaternion::FromEuler(angles)); }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookAlong(direction)); }

    /// Does nothing when `point` is where the object stands.
    void LookAt(Vector3 point, Vector3 up = Vector3::Up);
    /// Turns about the object's own axes.
    void Rotate(Vector3 angles) { SetLocalRotation(m_localRotation * Quaternion::FromEuler(angles)); }
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 PointToWorld(Vector3 point) const { return LocalToWorld().MapPoint(point); }
    Vector3 PointToLocal(Vector3 point) const;
    Vector3 DirectionToWorld(Vector3 direction) const { return Rotation() * direction; }
    Vector3 DirectionToLocal(Vector3 direction) const { return Rotation().Inverse() * direction; }

    Ref<Transform> Parent() const { return m_parent; }
    Ref<Transform> Root();
    /// Becomes the last child of `parent`, or a root without one.
    void SetParent(Ref<Transform> parent, bool keepWorldPose = true);
    /// True for the transform itself too.
    bool IsWithin(Ref<Transform> ancestor) const;

    /// Copy this before a loop that may change the hierarchy.
    const std::vector<Ref<Transform>>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Ref<Transform> Child(int index) const;
    /// The descendant at a path of names such as "Arm/Hand"; empty when there is none.
    Ref<Transform> Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Changes whenever a component joins or leaves this object or one below it, or an object joins,
    /// leaves or moves among the children of any of them. Lets a search below it be kept until then.
    std::uint64_t HierarchyVersion() const { return m_hierarchyVersion; }

private:
    friend class Component;
    friend class SceneObject;

    void MarkMoved();
    void NotifyParentChanged();
    static void CheckCanAdopt(Ref<Transform> parent, std::string_view child);
    /// Changes only the links.
    void MoveUnder(Ref<Transform> parent);
    /// Moves the hierarchy version of this transform and of all its ancestors.
    void NoteHierarchyChange();

    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::One;
    Ref<Transform> m_parent;
    std::vector<Ref<Transform>> m_children;
    std::uint64_t m_hierarchyVersion = 0;

    // When a transform is stale, so are all its descendants.
    mutable Matrix4 m_localToWorld;
    mutable Quaternion m_rotation;
    mutable bool m_isStale = true;
};

}  // namespace vantor
