// The field camera's skill zoom: the view narrows by up to 20 degrees over half the time and widens
// back over the other half. Each step eases from the present field of view, and the end restores the
// exact start.
#include "camera/CameraLogic.h"
#include "engine/base/Clock.h"
#include "host/GfxLogicBrige.h"

using vantor::Clock;

void CameraLogic::BeginSkillAnim(float fTotalTime, float fDelayTime) {
    m_DelteTime = 0;
    m_CacheView = m_StartView = FieldOfView();
    isFar = false;
    isClose = true;
    m_PlayingSkillAnim = true;
    m_EndView = FieldOfView() - 20;
    m_SkillAnimStartTime = Clock::Time() + fDelayTime;
    m_SkillAnimTotleTime = fTotalTime;
    m_SkillAnimTime = fTotalTime * 0.5f;
}

void CameraLogic::UpdateSkillAnim() {
    const float now = Clock::Time();
    if (GfxLogicBrige::Instance().IsFitting || m_SkillAnimStartTime < 0 || now < m_SkillAnimStartTime) return;
    if (now > m_SkillAnimStartTime + m_SkillAnimTotleTime) {
        EndSkillAnim();
        return;
    }
    if (isClose) {
        m_DelteTime += Clock::Delta();
        if (m_SkillAnimTime <= m_DelteTime) {
            isClose = false;
            isFar = true;
            m_DelteTime = 0;
        } else {
            SetFieldOfView(vantor::Lerp(FieldOfView(), m_EndView, m_DelteTime / m_SkillAnimTime));
        }
    }
    if (isFar) {
        m_DelteTime += Clock::Delta();
        if (m_SkillAnimTime <= m_DelteTime) {
            m_DelteTime = 0;
            isFar = false;
            EndSkillAnim();
        } else {
            SetFieldOfView(vantor::Lerp(FieldOfView(), m_StartView, m_DelteTime / m_SkillAnimTime));
        }
    }
}

void CameraLogic::EndSkillAnim() {
    m_PlayingSkillAnim = false;
    m_SkillAnimStartTime = -1;
    SetFieldOfView(m_CacheView);
    isClose = isFar = false;
}
