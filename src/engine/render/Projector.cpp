/*
 * Keeps the list of enabled projectors and works out the matrix from the world to a projector's
 * clip space. That one matrix serves both the test of which boxes are reached and the value handed
 * to the shader, so the two agree. Enabling or disabling a projector changes the list, so a span
 * from All must not be kept across that.
 */
#include "engine/render/Projector.h"

#include "engine/base/Forever.h"
#include "engine/meta/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/scene/Transform.h"

namespace vantor {
namespace {

const int kWorldToProjector = PropertyId("u_worldToProjector");

using Running = std::vector<Projector*>;

}  // namespace

std::span<Projector* const> Projector::All() {
    return Forever<Running>();
}

void Projector::OnEnable() {
    Forever<Running>().push_back(this);
}

void Projector::OnDisable() {
    std::erase(Forever<Running>(), this);
}

Matrix4 Projector::WorldToClip() const {
    // Half the height of the view: the same at any distance when orthographic, else at distance 1,
    // where 60 degrees give tan 30, about 0.58.
    const float half = isOrthographic ? orthographicSize : std::tan(fieldOfView * kRadiansPerDegree / 2);
    const Quaternion back = GetTransform()->Rotation().Inverse();
    // The inverse of the object's pose, leaving out its scale: a point p becomes back * (p -
    // position).
    const Matrix4 worldToView = Matrix4::FromPose(back * -GetTransform()->Position(), back, Vector3::One);
    return ViewToClip(isOrthographic, {half * aspectRatio, half}, nearClipPlane, farClipPlane) * worldToView;
}

bool Projector::Reaches(const Bounds& bounds) const {
    return Frustum(WorldToClip()).Touches(bounds);
}

const PropertyBlock& Projector::Properties() {
    // Worked out on each call, as the transform and the public fields may have changed since the
    // last.
    m_properties.SetMatrix(kWorldToProjector, WorldToClip());
    return m_properties;
}

void Projector::Describe(Type<Projector>& type) {
    VANTOR_MEMBERS(type, material, isOrthographic, orthographicSize, fieldOfView, aspectRatio, nearClipPlane,
                   farClipPlane, ignoreLayers);
    VANTOR_GETTERS(type, WorldToClip);
}

VANTOR_TYPE(Projector);

}  // namespace vantor
