#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

/// The dialogue animation's values, on the blur camera's template: how far the camera swings in, over how
/// long, how far the blur camera stands to the side, the end rotations of both, and the progress curve.
class NpcCamera : public vantor::Component {
public:
    static void Describe(vantor::Type<NpcCamera>& type);

    float aniDis = 2;        ///< World units.
    float aniTime = 0.5f;    ///< Seconds.
    float deltaDis = 0.45f;  ///< World units.
    vantor::Vector3 modelCamAngle{-5, 0, 0};
    vantor::Vector3 mainCamAngle{5, 0, 0};
    vantor::Curve curve;
};
