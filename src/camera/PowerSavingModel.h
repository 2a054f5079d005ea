#pragma once

#include "engine/scene/SceneObject.h"

/// Dims the screen after a long time without touches and raises the idle events that the script turns
/// into auto path search and auto combat. Times are seconds of game time; the brightness is the
/// "brightness" plugin's, from 0 to 1. Every physics step; main thread.
class PowerSavingModel : public vantor::Component {
public:
    static void Describe(vantor::Type<PowerSavingModel>& type);

    static constexpr const char* PLUGIN_NAME = "brightness";

    float Duration = 300;                         ///< Without touches before power saving.
    float NovicePlayerAutoOnMainMissonTime = 15;  ///< Idle before the auto main-mission path search.
    float SceneWaitTime = -1;  ///< Idle that opens five seconds of auto-combat requests; negative: off.
    float StartTime = 0;       ///< Of the last touch or reset of the idle clock.
    bool IsInPowerSavingModel = false;
    bool IsAnyInput = false;  ///< A touch was down in this step.
    float Brightness = 0;     ///< Saved on entering power saving.

    // The game script's entries.

    /// Turns the field camera to look steeply down (`bUp`) or up, at its current distance.
    void SetCameraPowerSaving(bool bUp);
    void ResetCamera();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnPause(bool isPaused) override;

    void ResetStartTime();
    void Enter();
    void Leave();
    void RequestIdleWork(float idle);

    /// Whether `Brightness` was read; when not, power saving leaves the screen as it is.
    bool m_hasBrightness = false;
};
