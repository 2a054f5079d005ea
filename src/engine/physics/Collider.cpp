/*
 * Meets rays with boxes, balls and capsules by formula in world space, and gives the world bounds
 * of each shape. Cast asks the shape's Enter where the ray's line first goes in, then applies the
 * range and normalises the normal, so an Enter may return a distance behind the origin or a normal
 * of any length. The collider tree is told of changes only while a collider runs, and drops it
 * when it is disabled.
 */
#include "engine/physics/Collider.h"

#include "engine/meta/Type.h"
#include "engine/physics/ColliderTree.h"
#include "engine/scene/Transform.h"

// The simple shapes are met by formula. Bullet's own convex casts work with margins and tolerances
// that are larger than a whole widget of the interface.
namespace vantor {
namespace {

/// How far along a line a ball around the origin is entered; negative when that lies behind.
std::optional<float> EnterBall(Vector3 origin, Vector3 direction, float radius) {
    // This is the squared length, so the direction need not be a unit vector and the result is in
    // multiples of it. From (0,0,-5) along (0,0,1) with radius 1, closest is 5, inside is 1 and
    // the entry is at 4.
    const float speed = direction.SquaredLength();
    if (speed < 1e-12f) return std::nullopt;
    const float closest = -Dot(origin, direction) / speed;
    const float inside = radius * radius - (origin + direction * closest).SquaredLength();
    if (inside < 0) return std::nullopt;
    return closest - std::sqrt(inside / speed);
}

}  // namespace

std::optional<RayHit> Collider::Cast(Ray ray, float reach) {
    const auto entry = Enter(ray, reach);
    // A ray that starts inside a shape has its entry behind it and so misses. The negated form
    // also refuses a NaN distance.
    if (!entry || !(entry->distance >= 0 && entry->distance <= reach)) return std::nullopt;
    const float length = entry->normal.Length();
    // A normal of zero length, as from a ball of radius 0, cannot be normalised, so the hit faces
    // back along the ray.
    return RayHit{this, ray.At(entry->distance), length > 0 ? entry->normal / length : -ray.direction, entry->distance};
}

void Collider::OnDisable() {
    ColliderTree::Remove(*this);
}

void Collider::NoteChanged() {
    if (IsRunning()) ColliderTree::NoteChanged(*this);
}

Bounds BoxCollider::WorldBounds() const {
    return Bounds::Around(m_center, m_size).MappedBy(GetTransform()->LocalToWorld());
}

// Cuts the line by the three pairs of parallel faces, working along the box's own axes so that its
// rotation needs no further care. The line is in the box from the latest entry to the earliest
// exit.
std::optional<Collider::Entry> BoxCollider::Enter(Ray ray, float) {
    const Transform& pose = *GetTransform();
    const Vector3 offset = ray.origin - pose.PointToWorld(m_center);
    const Vector3 half = Abs(Scaled(m_size, pose.WorldScale())) / 2;
    const std::pair<Vector3, float> slabs[] = {{pose.Right(), half.x}, {pose.Up(), half.y}, {pose.Forward(), half.z}};

    Entry entry{-Physics::kEndless, {}};
    float exit = Physics::kEndless;
    for (const auto& [axis, reach] : slabs) {
        const float start = Dot(offset, axis), speed = Dot(ray.direction, axis);
        // A ray parallel to these faces never crosses them: it either misses outright or leaves
        // the interval as it is.
        if (speed == 0) {
            if (std::abs(start) > reach) return std::nullopt;
            continue;
        }
        // The face met first is on the side the ray comes from. With start -5, speed 1 and reach 1
        // it is at -1, giving an entry at 4 and an exit at 6.
        const float nearSide = std::copysign(reach, -speed);
        if (const float in = (nearSide - start) / speed; in > entry.distance) entry = {in, speed > 0 ? -axis : axis};
        exit = std::min(exit, (-nearSide - start) / speed);
    }
    return entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

float SphereCollider::WorldRadius() const {
    const Vector3 scale = Abs(GetTransform()->WorldScale());
    // A ball stays a ball under uneven scale, taking the largest of the three.
    return std::abs(m_radius) * std::max({scale.x, scale.y, scale.z});
}

Bounds SphereCollider::WorldBounds() const {
    return Bounds::Around(GetTransform()->PointToWorld(m_center), Vector3::One * 2 * WorldRadius());
}

std::optional<Collider::Entry> SphereCollider::Enter(Ray ray, float) {
    const Vector3 center = GetTransform()->PointToWorld(m_center);
    const auto distance = EnterBall(ray.origin - center, ray.direction, WorldRadius());
    if (!distance) return std::nullopt;
    return Entry{*distance, ray.At(*distance) - center};
}

CapsuleCollider::WorldShape CapsuleCollider::InWorld() const {
    const Transform& pose = *GetTransform();
    const Vector3 scale = Abs(pose.WorldScale()), center = pose.PointToWorld(m_center);
    const float radius = std::abs(m_radius) * std::max(scale.x, scale.z);
    // The height includes the round ends, so a height of 2 with radius 0.5 puts each end's centre
    // 0.5 from the middle. A capsule shorter than it is wide becomes a ball.
    const Vector3 toTop = pose.Up() * std::max(m_height * scale.y / 2 - radius, 0.0f);
    return {center - toTop, center + toTop, radius};
}

Bounds CapsuleCollider::WorldBounds() const {
    const auto [bottom, top, radius] = InWorld();
    return Bounds::Around((bottom + top) / 2, Abs(top - bottom) + Vector3::One * 2 * radius);
}

std::optional<Collider::Entry> CapsuleCollider::Enter(Ray ray, float) {
    const WorldShape shape = InWorld();
    const Vector3 axis = GetTransform()->Up();
    const auto across = [&](Vector3 v) { return v - axis * Dot(v, axis); };

    // The side is a ball to a ray from which all that runs along the axis is taken.
    if (const auto side = EnterBall(across(ray.origin - shape.bottom), across(ray.direction), shape.radius)) {
        const Vector3 point = ray.At(*side);
        // The side is tested as an endless cylinder, so an entry beyond either end is not on the
        // capsule. A ray along the axis has no side entry and goes on to the ends.
        if (Dot(point - shape.bottom, axis) >= 0 && Dot(point - shape.top, axis) <= 0)
            return Entry{*side, across(point - shape.bottom)};
    }
    // The nearer of the two end balls is where the line goes in.
    std::optional<Entry> first;
    for (const Vector3 end : {shape.bottom, shape.top}) {
        const auto distance = EnterBall(ray.origin - end, ray.direction, shape.radius);
        if (distance && (!first || *distance < first->distance)) first = {*distance, ray.At(*distance) - end};
    }
    return first;
}

void Collider::Describe(Type<Collider>& type) {
    VANTOR_GETTERS(type, WorldBounds);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    VANTOR_STORED_PROPERTIES(type, Center, Size);
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>();
    VANTOR_STORED_PROPERTIES(type, Center, Radius);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>();
    VANTOR_STORED_PROPERTIES(type, Center, Radius, Height);
}

VANTOR_TYPE(Collider);
VANTOR_TYPE(BoxCollider);
VANTOR_TYPE(SphereCollider);
VANTOR_TYPE(CapsuleCollider);

}  // namespace vantor
