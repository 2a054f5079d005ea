#pragma once

#include <cmath>

namespace vantor {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 180 / kPi;

/// Unlike std::clamp this allows `least` above `most`; the lower limit is tested first.
constexpr float Clamp(float value, float least, float most) {
    return value < least ? least : value > most ? most : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// From `a` to `b` as `t`, which is clamped, goes from 0 to 1.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Where `value` lies between `a` and `b`, from 0 to 1.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// The remainder that lies between 0 and `length` whatever the sign of `value`.
inline float Wrap(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

/// The shortest turn from one angle to another, in degrees from -180 to 180.
inline float AngleBetween(float from, float to) {
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

inline float MoveTowards(float current, float target, float mostStep) {
    if (std::abs(target - current) <= mostStep) return target;
    return target > current ? current + mostStep : current - mostStep;
}

/// One step of `delta` seconds of a critically damped approach that takes about `smoothTime` seconds
/// and never passes its target. The caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta);

/// SmoothDamp for degrees, the short way round.
inline float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float delta) {
    return SmoothDamp(current, current + AngleBetween(current, target), velocity, smoothTime, delta);
}

}  // namespace vantor
