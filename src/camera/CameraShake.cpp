// The field camera's shake: steps of a fixed interval between two offsets in the camera's parent space,
// each swing weaker by the rate, and a last half step back to the centre. The offsets are added after
// the placement of the step, so they never build up.
#include <cmath>

#include "camera/CameraLogic.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "host/GfxLogicBrige.h"
#include "host/GfxPlayerPrefsData.h"

using vantor::Clock;
using vantor::Vector2;
using vantor::Vector3;

namespace {

float RandomSide(float power) {
    return (vantor::Random::Between(-1, 1) > 0 ? 1.0f : 0.0f) * power;
}

}  // namespace

void CameraLogic::BeginShakeCamera() {
    BeginShakeCamera(m_nShakeCountConfig, m_fShakeIntervalConfig, m_fShakePowerConfig, m_eShakeModeConfig,
                     m_fRateConfig, m_fDelayConfig, -1);
}

void CameraLogic::DrawShakeOffsets(float power) {
    switch (m_eShakeMode) {
        case CameraShakeMode::Random:
            m_ShakeStartPos = {RandomSide(power), RandomSide(power)};
            m_ShakeNextPos = {RandomSide(power), RandomSide(power)};
            break;
        case CameraShakeMode::vertical:
            m_ShakeStartPos = {0, power};
            m_ShakeNextPos = {0, -power};
            break;
        case CameraShakeMode::Horizontal:
            m_ShakeStartPos = {-power, 0};
            m_ShakeNextPos = {power, 0};
            break;
    }
}

void CameraLogic::BeginShakeCamera(int nCount, float fShakeInterval, float fPower, CameraShakeMode eMode,
                                   float fRate, float fDelay, int nIdShake) {
    if (GfxPlayerPrefsData::CombatShakeCamera() > 0 || nCount < 1 || GfxLogicBrige::Instance().IsFitting)
        return;
    if (m_bIsShaking && m_fShakeIntensity > fPower) return;
    const float now = Clock::Time();
    m_fRate = fRate;
    m_nShakeCount = m_nLeftCount = nCount;
    m_fShakeIntensity = fPower;
    m_eShakeMode = eMode;
    m_bIsShaking = true;
    m_fShakeInterval = fShakeInterval;
    m_fShakTotolTime = static_cast<float>(nCount) * fShakeInterval;
    m_nIdShake = nIdShake;
    m_fShakeStartTime = now + fDelay;
    m_fShakPerStartTime = now + fDelay - 0.5f * fShakeInterval;
    m_bShakeUpLeft = true;
    DrawShakeOffsets(fPower);
}

void CameraLogic::UpdateShake() {
    const float now = Clock::Time();
    if (now < m_fShakeStartTime) return;
    // A shake of no interval has no length: it ends when it starts, also in the frame that began it,
    // where no time has passed and its step would divide nothing by nothing.
    if (now - m_fShakeStartTime > m_fShakTotolTime || !(m_fShakeInterval > 0)) {
        EndShakeCamera();
        return;
    }
    if (!mCameraTr) return;
    if (now - m_fShakPerStartTime > m_fShakeInterval) {
        m_ShakeStartPos = m_ShakeNextPos;
        if (now - m_fShakeStartTime > m_fShakTotolTime - 0.5f * m_fShakeInterval) {
            m_ShakeNextPos = {};
            m_fShakeInterval *= 0.5f;
        } else {
            const int previousLeft = m_nLeftCount--;
            const float swing =
                std::pow(m_fRate, static_cast<float>(m_nShakeCount - previousLeft + 1)) * m_fShakeIntensity;
            switch (m_eShakeMode) {
                case CameraShakeMode::Random:
                    m_ShakeNextPos = {RandomSide(m_fShakeIntensity), RandomSide(m_fShakeIntensity)};
                    break;
                case CameraShakeMode::vertical: m_ShakeNextPos = {0, m_bShakeUpLeft ? swing : -swing}; break;
                case CameraShakeMode::Horizontal:
                    m_ShakeNextPos = {m_bShakeUpLeft ? -swing : swing, 0};
                    break;
            }
            m_bShakeUpLeft = !m_bShakeUpLeft;
        }
        m_fShakPerStartTime = now;
        mCameraTr->SetLocalPosition(mCameraTr->LocalPosition() + WithZ(m_ShakeStartPos));
        return;
    }
    const Vector2 offset =
        Lerp(m_ShakeStartPos, m_ShakeNextPos, (now - m_fShakPerStartTime) / m_fShakeInterval);
    mCameraTr->SetLocalPosition(mCameraTr->LocalPosition() + WithZ(offset));
}

void CameraLogic::EndShakeCamera() {
    m_bIsShaking = false;
    m_nIdShake = -1;
}

void CameraLogic::CancleShakeCamera(int nIdShake) {
    if (m_bIsShaking && m_nIdShake == nIdShake) EndShakeCamera();
}
