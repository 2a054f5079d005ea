#include "startup/UpdateUILogic.h"

#include <cerrno>

#include "camera/CameraLogic.h"
#include "content/bundles/AssetBundleManager.h"
#include "engine/app/App.h"
#include "engine/app/Preferences.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/io/File.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "host/GfxLogicBrige.h"
#include "host/PathConfig.h"
#include "host/StartCoroutineManager.h"
#include "net/clock/ServerTimeHelperScriptMain.h"
#include "platform/ChanConnector.h"
#include "platform/QKDot.h"
#include "script/GameLoadBase.h"
#include "startup/UpdateTips.h"
#include "startup/VantorInvoke.h"
#include "startup/VantorPlayerInvoke.h"
#include "update/cdn/ClientCfg.h"
#include "update/cdn/URLConfig.h"
#include "update/package/Orbek.h"

using namespace vantor;

namespace {

using Answer = std::shared_ptr<WebRequest>;

constexpr int kReviewAttempts = 3;
constexpr int kLoadingTip = 23;
constexpr int kFailedTip = 18;
constexpr int kDiskFullTip = 304;
constexpr auto kSetBarFromScript = Overload<float, float>(&UpdateUILogic::SetUpdateTargetPorgress);

bool IsAppleReviewBuild() {
    return GfxLogicBrige::Instance().IsTiShen && (EnvUtils::IsVANTOR_IOS() || EnvUtils::IsVANTOR_IPHONE());
}

RoutineOf<Answer> Fetch(std::string name, bool isByChannel) {
    Answer answer;
    const DownloadHelper::RequestCallback keep = [&answer](const Answer& request) { answer = request; };
    co_await DownloadHelper::GetCDNWWW(std::move(name), keep, true, isByChannel);
    co_return answer;
}

/// From the channel's folder, or else from the one for all channels.
Routine FetchServerText(std::string& text, std::string name) {
    Answer answer = co_await Fetch(name, true);
    if (answer->HasFailed()) answer = co_await Fetch(name, false);
    if (!answer->HasFailed()) text = answer->Text();
}

/// A review list on the CDN under the app's own version marks a build under store review.
Routine DetectReviewBuild() {
    const PathConfig& paths = PathConfig::Instance();
    const Answer versionFile = WebRequest::Get(paths.GetAppDataURL(paths.VersionFileName()));
    co_await versionFile;
    const std::string version(text::Trim(text::Split(versionFile->Text(), '\n').front()));
    const std::string name = URLConfig::Instance().GetTiShenSvrURL(version);

    GfxLogicBrige& shared = GfxLogicBrige::Instance();
    shared.IsTiShen = false;
    for (int attempt = 0; attempt < kReviewAttempts; ++attempt) {
        const Answer list = co_await Fetch(name, false);
        if (list->ResponseCode() == 404) break;
        if (list->HasFailed()) continue;
        shared.TxtServerList = list->Text();
        Log::Error("<color=green>######## CheckIsTiShenTu TxtServerList {}</color>", shared.TxtServerList);
        ChanConnector::GameServerListed("null", "null", "succ");
        shared.IsTiShen = true;
        break;
    }
}

}  // namespace

void UpdateUILogic::OnWake() {
    App::SetRunsInBackground(true);
    GfxLogicBrige::Instance().GameStartTime = Clock::Time();
    const Ref<SceneObject> manager = SceneObject::Create("GameManagerObject");
    manager->Add<StartCoroutineManager>();
    manager->Add<VantorInvoke>();
    manager->Add<VantorPlayerInvoke>();
    manager->Add<CameraLogic>();
    manager->Add<ChanConnector>();
    SetStage(0.05f);
    if (!std::exchange(m_isUrlFixed, true)) URLConfig::Instance().RefixURL();  // It asks the channel.
    GfxLogicBrige::Instance().ABManager = manager->Add<AssetBundleManager>();
    GfxLogicBrige::GfxEventManager().RegisterEvent(GfxEventType::Gfx_RefreshUpdateUIProgress, this,
                                                   kSetBarFromScript);
}

void UpdateUILogic::OnFirstFrame() {
    GfxLogicBrige::GfxEventManager().RegisterEvent(GfxEventType::Gfx_CloseUpdateUI, this,
                                                   &UpdateUILogic::CloseUI);
    if (EnvUtils::TakesPackageRoad()) return OnDownloadClientCfgFinish(false);
    SetStage(0.06f);
    StartRoutine(CheckIsTiShenTu());
}

void UpdateUILogic::OnDestroy() {
    GfxEventManager& bus = GfxLogicBrige::GfxEventManager();
    bus.UnRegisterEvent(GfxEventType::Gfx_RefreshUpdateUIProgress, this, kSetBarFromScript);
    bus.UnRegisterEvent(GfxEventType::Gfx_CloseUpdateUI, this, &UpdateUILogic::CloseUI);
}

void UpdateUILogic::OnDownloadClientCfgFinish(bool hasRecord) {
    if (hasRecord) {
        StartRoutine(CheckIsTiShenTu());
    } else {
        ClientCfg::GetClientCfg({this, &UpdateUILogic::OnDownloadClientCfgFinish});
    }
}

Routine UpdateUILogic::CheckIsTiShenTu() {
    GfxLogicBrige& shared = GfxLogicBrige::Instance();
    const bool isEditor = EnvUtils::IsVantor_Editor();
    shared.ABManager->UseQuillo = EnvUtils::TakesPackageRoad();
    if (!isEditor)
        QKDot::Instance().Init(Device::UniqueId(), Device::UniqueId(), ChanConnector::GetChannelId());
    QKDot::Instance().RecordDot(QKEvent::EVENT_CLIENT_STARTUP);
    shared.TxtMaintainInfo = shared.TxtNoticeList = shared.TxtServerList = "";
    CallLater({this, &UpdateUILogic::SetProgressTips2}, 0.2f, 3);
    SetStage(0.07f);

    if (!isEditor) co_await DetectReviewBuild();
    SetProgressShown(!IsAppleReviewBuild());
    shared.ABManager->UseQuillo ? InitQuillo() : GameActive();
}

void UpdateUILogic::GameActive() {
    App::SetBackgroundLoadingPriority(LoadingPriority::High);
    if (EnvUtils::IsVANTOR_ANDROID()) GameStatics::DeviceActivationMonitor(100);
    ChanConnector::CustomizedEvent("UpdateUILogic.Start", "", "");
    SkipVideo();
}

void UpdateUILogic::SkipVideo() {
    SetStage(0.08f);
    if (EnvUtils::IsVANTOR_ANDROID()) ChanConnector::onActivate();
    if (m_bVideoFinished) return;
    m_HideGo->SetActive(true);
    m_bVideoFinished = true;

    if (GfxLogicBrige::Instance().ABManager->UseQuillo) return;  // That updater's steps lead on.
    StartFileListTimer();
    if (IsAppleReviewBuild()) return BeginRequestServerLst();
    m_bOpenUpdate ? BeginUpdate() : BeginLoadResource();
}

void UpdateUILogic::BeginRequestServerLst() {
    SetStage(0.09f);
    RequestConfig();
    BeginLoadResource();
}

void UpdateUILogic::RequestConfig() {
    if (!CanVisitCDN()) return;
    GfxLogicBrige& shared = GfxLogicBrige::Instance();
    const URLConfig& urls = URLConfig::Instance();
    const std::pair<std::string&, std::string> texts[] = {{shared.TxtServerList, urls.SvrLstURL()},
                                                          {shared.TxtNoticeList, urls.NoticesURL()},
                                                          {shared.TxtMaintainInfo, urls.MaintainInfoURL()}};
    for (const auto& [text, name] : texts) {
        if (text.empty()) StartCoroutineManager::inst->ProcessFun(FetchServerText(text, name));
    }
}

bool UpdateUILogic::CanVisitCDN() {
    return !EnvUtils::IsVantor_Editor();
}

void UpdateUILogic::BeginLoadResource() {
    ChanConnector::CustomizedEvent("UpdateUILogic.BeginLoadResource", "", "");
    GameStatics::DeviceActivationMonitor(310);
    SetProgressTips(UpdateTips::GetTipByID(kLoadingTip));
    SetProgressTips3("");
    const DateTime now(ServerTimeHelperScriptMain::CurServerTime() * DateTime::kTicksPerMillisecond);
    ChanConnector::ResourceLoading(now.ToText());

    AssetBundleManager& bundles = *GfxLogicBrige::Instance().ABManager;
    bundles.pathResolver.BundleCacheDir =
        PathConfig::Instance().PersistenPath() + PathConfig::Instance().ResFolderPath();
    try {
        files::MakeFolders(bundles.pathResolver.BundleCacheDir);
    } catch (const FileError& error) {
        return ShowFileFailure(error);
    }
    SetStage(0.10f);
    bundles.Init({this, &UpdateUILogic::OnABInitFinish});
    if (bundles.UseQuillo) Quillo::Orbek::Inst().StartBgDL();
}

void UpdateUILogic::ShowFileFailure(const FileError& error) {
    Log::Error("### {}", error.what());
    const bool isDiskFull = error.Code() == ENOSPC || error.Code() == EDQUOT;
    ShowFailure(isDiskFull ? kDiskFullTip : kFailedTip);
}

void UpdateUILogic::ShowScriptFailure() {
    // The load logic has logged why.
    ShowFailure(kFailedTip);
}

void UpdateUILogic::ShowFailure(int tipId) {
    const Tip tip = UpdateTips::GetTipByID(tipId);
    SetProgressTips(tip);
    ShowMessageBox(tip, [] { App::Quit(); });
}

void UpdateUILogic::OnABInitFinish() {
    SetStage(0.15f);
    QKDot::Instance().RecordDot(QKEvent::EVENT_AB_INIT_FINISH);
    ChanConnector::CustomizedEvent("UpdateUILogic.OnABInitFinish", "", "");
    StartRoutine(StartGame());
}

Routine UpdateUILogic::StartGame() {
    SetStage(0.17f);
    co_await EndOfFrame();
    const auto loader = GameLoadBase::CreateLoadLogic();
    loader->onLoadFailed = {this, &UpdateUILogic::ShowScriptFailure};
    SetStage(0.18f);
    co_await loader->LoadDll();
    co_await loader->LoadAssembly();
    SetStage(0.20f);
    co_await EndOfFrame();
}

void UpdateUILogic::CloseUI() {
    DestroyNow(Owner());
}

void UpdateUILogic::DelAllPrefKey() {
    Preferences::DeleteAll();
    Preferences::Save();
}

void UpdateUILogic::Describe(Type<UpdateUILogic>& type) {
    VANTOR_MEMBERS(type, m_LblProgress, m_ProgressSlider, m_LblTips, m_LblTips_2, m_LblTips_3, m_MessageBox,
                   m_lblMessageTips, m_NetTips, errorTipLab, m_HideGo, m_bOpenUpdate);
    VANTOR_MEMBERS(type, BeginUpdate, m_ResDownload, m_TimerMS100, m_fTimeReTryDownload, m_CurTime,
                   m_CurAlreadyDownloadSize, m_fLastUpdateProgress, updateAllTime, canCountUpdateTime);
    VANTOR_MEMBERS(type, RequestConfig, CanVisitCDN, BeginRequestServerLst, CloseUI, DelAllPrefKey,
                   SetProgressTxt, SetProgress, SetProgressTips, SetProgressTips2, SetProgressTips3,
                   SetNetTips, ShowErrorTip, OnClickOk, OnClickCancle);
    type.Member("ShowMessageBox", &UpdateUILogic::ShowMessageBox, "strTips, onOk");
    type.Member("SetUpdateTargetPorgress", kSetBarFromScript, "fCur, fTo");
    type.Member("SetUpdateTargetPorgress", Overload<float>(&UpdateUILogic::SetUpdateTargetPorgress), "fTo");
}

VANTOR_TYPE(UpdateUILogic);
