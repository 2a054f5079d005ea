#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace vantor {

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = toTime == fromTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
    return {{{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}}};
}

Curve Curve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
    return {{{fromTime, fromValue}, {toTime, toValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::find_if(keys, [&](const CurveKey& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const CurveKey& from = next[-1];
    const CurveKey& to = *next;
    if (std::isinf(from.slopeOut) || std::isinf(to.slopeIn)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.slopeOut) +
           t * t * ((1 + 2 * rest) * to.value - rest * span * to.slopeIn);
}

}  // namespace vantor
