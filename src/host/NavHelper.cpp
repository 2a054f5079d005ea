#include "host/NavHelper.h"

#include "engine/base/Clock.h"
#include "engine/meta/Type.h"

vantor::Vector3 NavHelper::GetVector3SmoothDamp(Vector3 current, Vector3 target, float smoothTime) {
    return SmoothDamp(current, target, m_Speed, smoothTime, vantor::Clock::Delta());
}

VANTOR_TYPE(NavHelper, [](vantor::Type<NavHelper>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, GetNewV3, GetVector3Zero, GetVector3Up, GetVector3Back, GetVector3One,
                   GetVector3Distance, GetVector3Normalized, GetVector3Dot, GetVector3SmoothDamp, m_Speed);
});
