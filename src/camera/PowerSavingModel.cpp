/*
 * Each physics step measures the time since the last touch. Once that reaches `Duration`, the code
 * saves the screen brightness, dims to 0 and fires an event; the next touch undoes this. Before
 * power saving starts, the same idle time also drives repeated requests for path search and auto
 * combat. `StartTime` is the clock behind all of it, moved by touches and by the reset event.
 */
#include "camera/PowerSavingModel.h"

#include <optional>

#include "camera/CameraLogic.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/device/Input.h"
#include "engine/meta/Type.h"
#include "host/GfxLogicBrige.h"
#include "platform/android/AndroidFuction.h"

namespace {

constexpr float kAutoCombatWindow = 5;  ///< Seconds of requests after `SceneWaitTime`.

// A failing plugin call is logged and dropped, so `Enter` and `Leave` still finish their state
// change and fire their events.
void SetScreenBrightness(float value) {
    try {
        AndroidFuction::CallPluginMethod<bool>(PowerSavingModel::PLUGIN_NAME, "SetScreenBrightness", value);
    } catch (const std::exception& error) {
        vantor::Log::Info("Setting the screen brightness failed: {}", error.what());
    }
}

/// Empty when the device can't tell.
std::optional<float> GetScreenBrightness() {
    try {
        return AndroidFuction::CallPluginMethod<float>(PowerSavingModel::PLUGIN_NAME, "GetScreenBrightness");
    } catch (const std::exception& error) {
        vantor::Log::Info("Reading the screen brightness failed: {}", error.what());
        return std::nullopt;
    }
}

void Fire(GfxEventType type) {
    GfxLogicBrige::GfxEventManager().FireEvent(type);
}

bool IsTouched() {
    return vantor::Input::TouchCount() > 0;
}

}  // namespace

void PowerSavingModel::OnEnable() {
    GfxLogicBrige::GfxEventManager().RegisterEvent(GfxEventType::Gfx_ResetStartTime, this,
                                                   &PowerSavingModel::ResetStartTime);
}

void PowerSavingModel::OnDisable() {
    GfxLogicBrige::GfxEventManager().UnRegisterEvent(GfxEventType::Gfx_ResetStartTime, this,
                                                     &PowerSavingModel::ResetStartTime);
}

void PowerSavingModel::OnFirstFrame() {
    Brightness = 0;
    m_hasBrightness = false;
    StartTime = vantor::Clock::Time();
    IsInPowerSavingModel = false;
}

// Restarts the idle count only. A screen that is already dimmed stays so until a touch.
void PowerSavingModel::ResetStartTime() {
    StartTime = vantor::Clock::Time();
}

void PowerSavingModel::OnFixedStep() {
    if (IsInPowerSavingModel) {
        IsAnyInput = IsTouched();
        if (IsAnyInput) Leave();
    }
    // On the step that ends power saving the code goes on past this line, so the same touch also
    // restarts the idle clock. Otherwise the old idle time would still be at least `Duration` and
    // the next step would enter again.
    if (IsInPowerSavingModel) return;
    IsAnyInput = IsTouched();
    if (IsAnyInput) StartTime = vantor::Clock::Time();
    const float idle = vantor::Clock::Time() - StartTime;
    if (idle >= Duration) Enter();
    // The step that enters power saving still gets here; later ones return above, so the requests
    // stop while it lasts.
    if (!IsAnyInput) RequestIdleWork(idle);
}

void PowerSavingModel::Enter() {
    IsInPowerSavingModel = true;
    // Read before dimming, or the saved level would be the dimmed one.
    const std::optional<float> level = GetScreenBrightness();
    // Dimming a screen whose brightness is unknown would leave it dark for good once power saving ends.
    m_hasBrightness = level.has_value();
    if (m_hasBrightness) {
        Brightness = *level;
        SetScreenBrightness(0);
    }
    Fire(GfxEventType::Gfx_EnterPowerSave);
}

void PowerSavingModel::Leave() {
    IsInPowerSavingModel = false;
    if (m_hasBrightness) SetScreenBrightness(Brightness);
    Fire(GfxEventType::Gfx_ExitPowerSave);
}

// Both requests can go out in one step, and they repeat on every step in their range, so handlers
// must accept repeats.
void PowerSavingModel::RequestIdleWork(float idle) {
    const GfxLogicBrige& bridge = GfxLogicBrige::Instance();
    if (!bridge.GoMainPlayer || bridge.IsAutocombat()) return;
    if (idle >= NovicePlayerAutoOnMainMissonTime && !bridge.OutOfAutoOnMainMissionLevel) {
        Fire(GfxEventType::Gfx_BeginAutoOnMainMissionPathSearch);
    }
    // With `SceneWaitTime` 20 the requests run from 20 seconds up to, but not including, 25. The
    // first test is what keeps -1 off: without it, idle times from 0 to below 4 would pass the
    // other two.
    if (SceneWaitTime >= 0 && idle >= SceneWaitTime && idle < SceneWaitTime + kAutoCombatWindow) {
        Fire(GfxEventType::Gfx_BeginAutoCombat);
    }
}

// Pausing while dimmed gives the saved brightness back, and resuming dims again; power saving
// itself goes on.
void PowerSavingModel::OnPause(bool isPaused) {
    if (!IsInPowerSavingModel || !m_hasBrightness) return;
    SetScreenBrightness(isPaused ? Brightness : 0);
}

void PowerSavingModel::SetCameraPowerSaving(bool bUp) {
    const vantor::Ref<CameraLogic> camera = CameraLogic::Instance;
    if (!camera || !camera->Inited()) return;
    camera->SetCameraAutoRoate(bUp ? -70 : 65, 0, camera->GetDistance());
}

void PowerSavingModel::ResetCamera() {
    const vantor::Ref<CameraLogic> camera = CameraLogic::Instance;
    if (!camera || !camera->Inited()) return;
    camera->RecoverCamera();
}

void PowerSavingModel::Describe(vantor::Type<PowerSavingModel>& type) {
    VANTOR_MEMBERS(type, Duration, NovicePlayerAutoOnMainMissonTime, SceneWaitTime, StartTime,
                   IsInPowerSavingModel, IsAnyInput, Brightness, ResetCamera);
    type.Constant("PLUGIN_NAME", std::string(PLUGIN_NAME));
    type.Member("SetCameraPowerSaving", &PowerSavingModel::SetCameraPowerSaving, "bUp");
}

VANTOR_TYPE(PowerSavingModel);
