// The start screen on the file-list road: it starts the file-list updater, which drives the screen, and
// polls the updater's download every 100 ms.

#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "host/GfxLogicBrige.h"
#include "net/clock/ServerTimeHelperScriptMain.h"
#include "platform/QKDot.h"
#include "platform/SdkRecords.h"
#include "platform/services/PushNotificationConnector.h"
#include "startup/UpdateTips.h"
#include "startup/UpdateUILogic.h"
#include "update/filelist/FileListRules.h"
#include "update/filelist/ResDownload.h"

using namespace vantor;

namespace {

constexpr std::int64_t kTickMilliseconds = 100;
constexpr int kDownloadingTip = 10;
constexpr int kReceivedKiB = 110, kReceivedMiB = 111;

/// The screen as the updater sees it. The updater's routines run on the screen and end with it.
class FileListScreen : public UpdateScreen {
public:
    explicit FileListScreen(Ref<UpdateUILogic> screen) : m_screen(screen) {}

    Ref<Component> Host() const override { return m_screen; }
    Tip GetTipByID(int id) const override { return UpdateTips::GetTipByID(id); }
    Tip GetUpdateErrorTip(int updateResult) const override {
        return UpdateTips::GetUpdateErrorTip(updateResult);
    }
    void SetProgressTips(const Tip& tip) override { m_screen->SetProgressTips(tip); }
    void SetProgressTips3(const Tip& tip) override { m_screen->SetProgressTips3(tip); }
    void SetProgressTxt(float fraction) override { m_screen->SetProgressTxt(fraction); }
    void SetProgress(float fraction) override { m_screen->SetProgress(fraction); }
    void ShowMessageBox(const Tip& tip, Action onOk) override {
        m_screen->ShowMessageBox(tip, std::move(onOk));
    }
    void ShowErrorTip(const std::string& tip) override { m_screen->ShowErrorTip(tip); }
    void ShowFileFailure(const FileError& error) override { m_screen->ShowFileFailure(error); }
    void BeginRequestServerLst() override { m_screen->BeginRequestServerLst(); }
    void SetRetryTime(float time) override { m_screen->m_fTimeReTryDownload = time; }
    void BeginCountingUpdateTime() override {
        m_screen->updateAllTime = 0;
        m_screen->canCountUpdateTime = true;
    }
    std::int64_t StopCountingUpdateTime() override {
        m_screen->canCountUpdateTime = false;
        return m_screen->updateAllTime;
    }

private:
    Ref<UpdateUILogic> m_screen;
};

}  // namespace

void UpdateUILogic::BeginUpdate() {
    PushNotificationConnector::init(false);
    m_ResDownload = std::make_shared<ResDownload>(std::make_shared<FileListScreen>(Ref(this)));
    QKDot::Instance().RecordDot(QKEvent::EVENT_HOTFIX_START);
    StartRoutine(m_ResDownload->CheckResVersion());
}

void UpdateUILogic::StartFileListTimer() {
    m_TimerMS100 = std::make_shared<MyTimer>();
    m_TimerMS100->BeginTimer(kTickMilliseconds, ServerTimeHelperScriptMain::CurLocalTime());
}

void UpdateUILogic::OnQuit() {
    if (m_ResDownload) m_ResDownload->StopDownloadBasePatch();
}

void UpdateUILogic::PollFileList() {
    if (canCountUpdateTime) ++updateAllTime;
    const std::int64_t now = ServerTimeHelperScriptMain::CurLocalTime();
    if (!m_TimerMS100 || !m_TimerMS100->CountingTimer(now)) return;
    if (m_fCurProgress < m_fToProgress) {
        m_fCurProgress += m_fProgressSpeed;
        SetProgressTxt(std::min(m_fCurProgress, m_fToProgress));
    }
    if (!m_ResDownload) return;

    switch (m_ResDownload->CurUpdateStep()) {
        case UpdateStep::ReTryDownLoadRes:
            if (Clock::Time() > m_fTimeReTryDownload) m_ResDownload->ReCompairUpdateInfo();
            return;
        case UpdateStep::DownloadRes: break;
        default: return;
    }

    const float done = m_ResDownload->AlreadyDownloadSize(), total = m_ResDownload->TotolDownloadSize();
    const float fraction = total > 0 ? done / total : 0;
    constexpr std::pair<float, int> kMarks[] = {{0.3f, 220}, {0.6f, 230}, {0.9f, 240}};
    for (const auto& [mark, step] : kMarks) {
        if (fraction >= mark && m_fLastUpdateProgress < mark) GameStatics::DeviceActivationMonitor(step);
    }
    m_fLastUpdateProgress = fraction;
    SetProgress(fraction);
    SetProgressTips(UpdateTips::GetTipByID(kDownloadingTip));

    const double seconds = static_cast<double>(now - m_CurTime) / 1000;
    const std::int64_t speed =
        seconds > 0 ? std::max<std::int64_t>(
                          0, static_cast<std::int64_t>((done - m_CurAlreadyDownloadSize) / seconds))
                    : 0;
    const std::string& version = GfxLogicBrige::Instance().GameVersion;
    if (total > 1024) {
        SetProgressTips3(FormatTip(UpdateTips::GetTipByID(kReceivedMiB), done / 1024, total / 1024,
                                   static_cast<float>(speed) / 1024, version));
    } else {
        SetProgressTips3(FormatTip(UpdateTips::GetTipByID(kReceivedKiB), done, total, speed, version));
    }
    m_CurAlreadyDownloadSize = done;
    m_CurTime = now;
}
