// The descriptions of the engine's types that stand below the description machinery itself.

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Shapes.h"
#include "engine/meta/Type.h"

namespace vantor {

VANTOR_TYPE(Vector2, [](Type<Vector2>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, x, y);
});

VANTOR_TYPE(Vector3, [](Type<Vector3>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, x, y, z);
    type.Member("Angle", Overload<Vector3, Vector3>(&Angle), "a, b");
    type.Member("MoveTowards", Overload<Vector3, Vector3, float>(&MoveTowards), "current, target, mostStep");
    type.Member("SmoothDamp", Overload<Vector3, Vector3, Vector3&, float, float>(&SmoothDamp),
                "current, target, ref velocity, smoothTime, delta");
});

VANTOR_TYPE(Vector4, [](Type<Vector4>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, x, y, z, w);
});

VANTOR_TYPE(Quaternion, [](Type<Quaternion>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, x, y, z, w, Inverse);
    VANTOR_GETTERS(type, Euler, Normalized);
    type.Member("FromEuler", Overload<float, float, float>(&Quaternion::FromEuler), "pitch, yaw, roll");
    type.Member("FromEuler", Overload<Vector3>(&Quaternion::FromEuler), "angles");
    type.Member("AroundAxis", &Quaternion::AroundAxis, "axis, degrees");
    type.Member("LookAlong", &Quaternion::LookAlong, "forward, up");
    type.Member(
        "LookAlong", +[](Vector3 forward) { return Quaternion::LookAlong(forward); }, "forward");
    type.Member("Between", &Quaternion::Between, "from, to");
    type.Member("Angle", Overload<Quaternion, Quaternion>(&Angle), "a, b");
    type.Member("After", Overload<Quaternion>(&Quaternion::operator*), "first");
    type.Member("Rotate", Overload<Vector3>(&Quaternion::operator*), "vector");
    type.Member("Slerp", &Slerp, "a, b, t");
    type.Member("Lerp", Overload<Quaternion, Quaternion, float>(&Lerp), "a, b, t");
});

VANTOR_TYPE(Matrix4, [](Type<Matrix4>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, c0, c1, c2, c3, FromPose, Inverse, MapPoint, MapVector, Project);
});

VANTOR_TYPE(Color, [](Type<Color>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, r, g, b, a, White, Black, Clear, Grey, Red, Green, Blue, WithAlpha);
    type.Member("Lerp", Overload<Color, Color, float>(&Lerp), "from, to, t");
});

VANTOR_TYPE(Rect, [](Type<Rect>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, x, y, width, height, Contains);
});

VANTOR_TYPE(Bounds, [](Type<Bounds>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, min, max, Including);
    VANTOR_GETTERS(type, Center, Size);
});

VANTOR_TYPE(Ray, [](Type<Ray>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, origin, direction, At);
});

VANTOR_TYPE(CurveKey, [](Type<CurveKey>& type) {
    type.AsValue();
    VANTOR_MEMBERS(type, time, value, slopeIn, slopeOut);
});

VANTOR_TYPE(Curve, [](Type<Curve>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, keys, Linear, EaseInOut, Evaluate);
});

VANTOR_TYPE(Clock, [](Type<Clock>& type) {
    VANTOR_GETTERS(type, Time, Delta, UnscaledTime, UnscaledDelta, Frame, RealTime);
    VANTOR_PROPERTIES(type, Scale);
});

VANTOR_TYPE(Random, [](Type<Random>& type) { VANTOR_MEMBERS(type, Seed, Between, Below); });

VANTOR_ENUM(LogLevel, Info, Warning, Error);

VANTOR_TYPE(Log, [](Type<Log>& type) {
    type.ForAnyThread();
    type.Member("Write", &Log::Write, "level, line");
});

}  // namespace vantor
