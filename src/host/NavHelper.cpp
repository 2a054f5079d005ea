#include "host/NavHelper.h"

#include "engine/base/Clock.h"
#include "engine/meta/Type.h"
#include "engine/navigation/NavigationAgent.h"
#include "host/GfxUtils.h"

vantor::Vector3 NavHelper::GetVector3SmoothDamp(Vector3 current, Vector3 target, float smoothTime) {
    return SmoothDamp(current, target, m_Speed, smoothTime, vantor::Clock::Delta());
}

float NavHelper::GetNavSampleHeight(Vector3 point) const {
    return GfxUtils::GetNavSampleHeight(point);
}

float NavHelper::CalcSearchDistanceOnLand(vantor::Ref<vantor::NavigationAgent> agent, Vector3 point,
                                          float fallback) const {
    if (!agent) return fallback;
    agent->obstacleAvoidance = false;
    const bool wasEnabled = agent->Enabled();
    agent->SetEnabled(true);
    vantor::NavigationPath path;
    const bool found = agent->CalculatePath(point, path);
    agent->SetEnabled(wasEnabled);
    return found && path.status == vantor::NavigationPathStatus::Complete && !path.corners.empty() ? 0
                                                                                                   : fallback;
}

VANTOR_TYPE(NavHelper, [](vantor::Type<NavHelper>& type) {
    type.Constructor<>();
    VANTOR_MEMBERS(type, GetNewV3, GetVector3Zero, GetVector3Up, GetVector3Back, GetVector3One,
                   GetVector3Distance, GetVector3Normalized, GetVector3Dot, GetVector3SmoothDamp, m_Speed,
                   GetNavSampleHeight, CalcSearchDistanceOnLand);
});
