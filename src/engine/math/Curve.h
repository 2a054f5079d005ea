#pragma once

#include <vector>

namespace vantor {

struct CurveKey {
    float time = 0;
    float value = 0;
    float slopeIn = 0;  ///< Value per unit of time, as the curve arrives; infinite for a step.
    float slopeOut = 0;
};

/// A value over time: cubic pieces through keys that are ordered by time.
struct Curve {
    std::vector<CurveKey> keys;

    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
    static Curve EaseInOut(float fromTime, float fromValue, float toTime, float toValue);

    /// Before the first key and after the last the curve is level. Without keys it is 0.
    float Evaluate(float time) const;
};

}  // namespace vantor
