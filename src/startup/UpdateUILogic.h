#pragma once

#include "engine/io/File.h"
#include "engine/ui/controls/ProgressBar.h"
#include "engine/ui/widgets/Label.h"
#include "host/MyTimer.h"

class ResDownload;

namespace Quillo {
enum class QL_STEP;
}

/// The start screen, which drives the whole start-up: the manager object, the client configuration, the
/// review check, the update, the bundle manager and at last the script, which closes it. Scene data and
/// scripts rely on the spellings.
class UpdateUILogic : public vantor::Component {
public:
    using Tip = std::optional<std::string>;

    static void Describe(vantor::Type<UpdateUILogic>& type);

    vantor::Ref<vantor::Label> m_LblProgress;
    vantor::Ref<vantor::ProgressBar> m_ProgressSlider;  ///< Optional.
    vantor::Ref<vantor::Label> m_LblTips;
    vantor::Ref<vantor::Label> m_LblTips_2;  ///< Loading tips.
    vantor::Ref<vantor::Label> m_LblTips_3;  ///< Sizes and speed.
    vantor::Ref<vantor::SceneObject> m_MessageBox;
    vantor::Ref<vantor::Label> m_lblMessageTips;
    vantor::Ref<vantor::Label> m_NetTips;
    vantor::Ref<vantor::Label> errorTipLab;     ///< Optional.
    vantor::Ref<vantor::SceneObject> m_HideGo;  ///< Activated once the game is.
    bool m_bOpenUpdate = true;                  ///< On the file-list road, false skips the update.

    // The flow (UpdateUILogic.cpp, and UpdateUILogicPackage.cpp for the package updater's part).

    /// Fetches each server text that is still empty, without waiting for it.
    static void RequestConfig();
    static bool CanVisitCDN();
    /// Where an updater leads on to when it has finished.
    void BeginRequestServerLst();
    void CloseUI();
    void DelAllPrefKey();
    /// Where start-up ends when a file operation that it cannot go on without fails: the box with the tip
    /// for a full storage or for a failed update, whose OK quits.
    void ShowFileFailure(const vantor::FileError& error);

    // The display (UpdateUILogicDisplay.cpp). Progress goes from 0 to 1.

    void SetProgressTxt(float fProgress);
    /// Jumps there.
    void SetProgress(float fProgress);
    void SetUpdateTargetPorgress(float fCur, float fTo);
    /// Gets there in about a second.
    void SetUpdateTargetPorgress(float fTo);
    void SetProgressTips(const Tip& strTips) { m_LblTips->SetText(strTips.value_or("")); }
    void SetProgressTips2();
    void SetProgressTips3(const Tip& strTips) { m_LblTips_3->SetText(strTips.value_or("")); }
    void ShowMessageBox(const Tip& strTips, vantor::Action onOk);
    void SetNetTips();
    void ShowErrorTip(const std::string& errorTip);
    void OnClickOk();
    void OnClickCancle();

    // The file-list road (UpdateUILogicFileList.cpp).

    void BeginUpdate();

    std::shared_ptr<ResDownload> m_ResDownload;
    std::shared_ptr<MyTimer> m_TimerMS100;  ///< Milliseconds of the local clock.
    float m_fTimeReTryDownload = 0;         ///< Engine time after which a failed download is tried again.
    std::int64_t m_CurTime = 0;             ///< Of the last speed sample, in milliseconds.
    float m_CurAlreadyDownloadSize = 0;
    float m_fLastUpdateProgress = 0;
    std::int64_t updateAllTime = 0;  ///< Late frames while canCountUpdateTime.
    bool canCountUpdateTime = false;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void OnQuit() override;

    void OnDownloadClientCfgFinish(bool hasRecord);
    vantor::Routine CheckIsTiShenTu();
    void GameActive();
    void SkipVideo();
    void BeginLoadResource();
    void OnABInitFinish();
    vantor::Routine StartGame();
    /// The box for a failed update, whose OK quits: a script that cannot be loaded is a dead end.
    void ShowScriptFailure();
    void ShowFailure(int tipId);

    void InitQuillo();
    vantor::Routine LoadClientResCo();
    void OnUpdaterStep(Quillo::QL_STEP step);
    void ReportFailedInstallation();
    void ReportFailedUpdate();
    void OnUpdateProgress(float fraction, std::int64_t downloaded, std::int64_t total);

    void StartFileListTimer();
    /// Counts the frame, and polls the file-list updater on each 100-ms tick.
    void PollFileList();

    /// Eases towards `target` at the speed that would take ten seconds from 0.
    void SetStage(float target);
    void SetProgressShown(bool isShown);

    static inline bool m_bVideoFinished = false;
    /// The platform's segment joins the CDN addresses once per process, however often a screen wakes.
    static inline bool m_isUrlFixed = false;

    vantor::Action m_MBOnclickOK;
    float m_fCurProgress = 0;
    float m_fToProgress = 0;
    float m_fProgressSpeed = 0;  ///< Per second.
    std::int64_t m_lastDownloaded = 0;
    float m_lastProgressTime = 0;
    float m_bytesPerSecond = 0;
};
