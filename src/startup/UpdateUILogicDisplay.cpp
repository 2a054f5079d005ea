// The start screen's bar, tips and message box.

#include "engine/app/App.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "host/EnvUtils.h"
#include "platform/android/AndroidFuction.h"
#include "startup/UpdateTips.h"
#include "startup/UpdateUILogic.h"

using namespace vantor;

void UpdateUILogic::OnLateFrame() {
    if (m_fCurProgress < m_fToProgress) {
        m_fCurProgress += m_fProgressSpeed * Clock::Delta();
        SetProgressTxt(std::min(m_fCurProgress, m_fToProgress));
    }
    PollFileList();
}

void UpdateUILogic::SetStage(float target) {
    m_fCurProgress = std::max(m_fCurProgress, 0.0f);
    m_fToProgress = target;
    m_fProgressSpeed = target / 10;
    SetProgressTxt(m_fCurProgress);
}

void UpdateUILogic::SetProgressShown(bool isShown) {
    for (const Ref<Component> part :
         std::initializer_list<Ref<Component>>{m_ProgressSlider, m_LblTips, m_LblTips_2, m_LblTips_3}) {
        if (part) part->Owner()->SetActive(isShown);
    }
}

void UpdateUILogic::SetProgressTxt(float fProgress) {
    if (m_ProgressSlider) m_ProgressSlider->SetValue(fProgress);
    m_LblProgress->SetText(fmt::format("{:.0f}%", std::min(std::trunc(fProgress * 100), 100.0f)));
}

void UpdateUILogic::SetProgress(float fProgress) {
    SetProgressTxt(fProgress);
    m_fCurProgress = m_fToProgress = fProgress;
    m_fProgressSpeed = 0;
}

void UpdateUILogic::SetUpdateTargetPorgress(float fCur, float fTo) {
    m_fCurProgress = std::max(m_fCurProgress, fCur);
    m_fToProgress = fTo;
    m_fProgressSpeed = (fTo - fCur) / 10;
    SetProgressTxt(m_fCurProgress);
}

void UpdateUILogic::SetUpdateTargetPorgress(float fTo) {
    m_fToProgress = fTo;
    m_fProgressSpeed = fTo - m_fCurProgress;
}

void UpdateUILogic::SetProgressTips2() {
    if (const std::string tip = UpdateTips::GetTips(); !tip.empty()) m_LblTips_2->SetText(tip);
}

void UpdateUILogic::ShowMessageBox(const Tip& strTips, Action onOk) {
    // The log of a player who asks for help then says what the player was told.
    Log::Info("### MessageBox: {}", strTips.value_or(""));
    m_lblMessageTips->SetText(strTips.value_or(""));
    m_MessageBox->SetActive(true);
    m_MBOnclickOK = std::move(onOk);
    SetNetTips();
}

void UpdateUILogic::SetNetTips() {
    constexpr int kLocalNetworkTip = 31, kOtherNetworkTip = 32;
    const bool isLocal = Device::NetworkReachability() == Reachability::LocalNetwork;
    m_NetTips->SetText(UpdateTips::GetTipByID(isLocal ? kLocalNetworkTip : kOtherNetworkTip).value_or(""));
}

void UpdateUILogic::ShowErrorTip(const std::string& errorTip) {
    if (!errorTipLab) return Log::Error("errorTipLab Is Null  {}", errorTip);
    errorTipLab->SetText(errorTip);
    errorTipLab->Owner()->SetActive(true);
}

void UpdateUILogic::OnClickOk() {
    m_MBOnclickOK();
    if (m_MessageBox) m_MessageBox->SetActive(false);
}

void UpdateUILogic::OnClickCancle() {
    if (EnvUtils::IsVANTOR_ANDROID() && EnvUtils::IsPlatform(Platform::Android)) {
        AndroidFuction::CallVantorPlayerActivityMethod<SdkText>("quit");
    } else if (EnvUtils::IsVANTOR_ANDROID() || EnvUtils::IsVANTOR_IOS()) {
        App::Quit();  // An Android build on another device profile has no activity to ask.
    }
}
