// How the start screen starts the package updater and follows it.

#include "content/bundles/AssetBundleManager.h"
#include "diag/OutLog.h"
#include "engine/app/App.h"
#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/meta/Type.h"
#include "host/GfxLogicBrige.h"
#include "host/PathConfig.h"
#include "startup/UpdateTips.h"
#include "startup/UpdateUILogic.h"
#include "update/cdn/URLConfig.h"
#include "update/filelist/FileListRules.h"
#include "update/format/LogUtil.h"
#include "update/package/Orbek.h"

using namespace vantor;
using Quillo::LogType;
using Quillo::Orbek;
using Quillo::QL_STEP;

namespace {

enum TipId {
    kChecking = 0,
    kComparing = 3,
    kInstalling = 5,
    kCleaning = 7,
    kUpToDate = 8,
    kDownloading = 10,
    kFailed = 13,
    kNotInstalled = 18,
    kKibibytesFormat = 110,
    kMebibytesFormat = 111
};

std::string_view NameOf(QL_STEP step) {
    const auto& steps = TypeOf<QL_STEP>().enumerators;
    return std::ranges::find(steps, static_cast<int>(step), &TypeInfo::Enumerator::value)->name;
}

void LogUpdaterLine(const std::string& line, LogType type) {
    if (type != LogType::Error && type != LogType::Exception) return Log::Info(line);
    Log::Error(line);
    if (Orbek::Inst().IsInit()) return;
    OutLog::Log(OutLog::kShownLevel, {text::Format("{0} {1}", NameOf(Orbek::Inst().GetStep()), line)});
}

}  // namespace

void UpdateUILogic::InitQuillo() {
    using Status = Quillo::PkgStatus;
    Orbek& updater = Orbek::Inst();
    Quillo::LogUtil::RegisterLogHandler(LogUpdaterLine);
    const auto onFraction = [this](float fraction) {
        if (Orbek::Inst().GetStep() == QL_STEP::CheckPkgResMd5) SetUpdateTargetPorgress(fraction);
    };
    updater.RegProgressChangeEvent(Status::FractionHandler(this, onFraction), true);
    m_lastDownloaded = 0;
    m_lastProgressTime = Clock::Time();
    updater.RegProgressChangeEvent(Status::UpdateProgressHandler(this, &UpdateUILogic::OnUpdateProgress),
                                   true);
    updater.RegStepChangeEvent({this, &UpdateUILogic::OnUpdaterStep}, true);
    AssetBundleManager::RuntimeDL = {&updater, &Orbek::RuntimeDL};
    StartRoutine(LoadClientResCo());
}

Routine UpdateUILogic::LoadClientResCo() {
    const Ref<AssetBundleManager> bundles = GfxLogicBrige::Instance().ABManager;
    co_await bundles->LoadClientRes();

    const PathConfig& paths = PathConfig::Instance();
    const URLConfig& urls = URLConfig::Instance();
    bundles->pathResolver.PkgBundleCacheDir = paths.PkgResPath() + paths.ResFolderPath();
    Orbek::Inst().SetPackAssetAction(
        {bundles, Overload<const std::string&, const std::string&>(&AssetBundleManager::IsPackAsset)});
    Orbek::Inst().Init(urls.GetUpdPkgInfoUrl(), paths.PersistenPath() + paths.ResFolderPath(),
                       urls.GetPkgInfoUrl(), bundles->pathResolver.PkgBundleCacheDir);
}

void UpdateUILogic::OnUpdaterStep(QL_STEP step) {
    const auto showTip = [&](TipId id) { SetProgressTips(UpdateTips::GetTipByID(id)); };
    Quillo::LogUtil::Log(NameOf(step));
    switch (step) {
        case QL_STEP::BeginInit:
        case QL_STEP::CheckLocalVerWithUpdatePkgInfoVer: showTip(kChecking); return SetProgressTips3("");
        case QL_STEP::CheckLocalWithNorPkgInfoVer: return showTip(kComparing);
        case QL_STEP::CleanUpdateResCache: return showTip(kCleaning);
        case QL_STEP::InitSuccess:
            GfxLogicBrige::Instance().GameVersion = Orbek::Inst().CurrentResVersion();
            return GameActive();
        case QL_STEP::InitFail:
            showTip(kFailed);
            return ShowMessageBox(UpdateTips::GetTipByID(kFailed), [] { App::Quit(); });
        case QL_STEP::NeeUpdateRes: return Orbek::Inst().StartUpdateResDL();
        case QL_STEP::DoNotUpdateRes:
        case QL_STEP::ResUpdateSuccess:
            SetProgress(0.08f);
            showTip(kUpToDate);
            return BeginRequestServerLst();
        case QL_STEP::ResUpdateResFail: return ReportFailedUpdate();
        case QL_STEP::BeginUpdateLocalResLst:
            CallLater({this, &UpdateUILogic::ReportFailedInstallation}, 0);
            return showTip(kInstalling);
        default: return;
    }
}

void UpdateUILogic::ReportFailedInstallation() {
    // Installing takes one call of the updater, which stays at this step when that fails.
    if (Orbek::Inst().GetStep() == QL_STEP::BeginUpdateLocalResLst) ReportFailedUpdate();
}

void UpdateUILogic::ReportFailedUpdate() {
    SetProgressTips(UpdateTips::GetTipByID(kNotInstalled));
    ShowMessageBox(UpdateTips::GetTipByID(kNotInstalled), [] { App::Quit(); });
}

void UpdateUILogic::OnUpdateProgress(float fraction, std::int64_t downloaded, std::int64_t total) {
    if (!Orbek::Inst().IsInUpdate() || Orbek::Inst().GetStep() == QL_STEP::ResUpdateResFail) return;
    SetProgressTips(UpdateTips::GetTipByID(kDownloading));
    SetProgress(fraction);

    // Two events in one frame keep the speed as it was.
    if (const float seconds = Clock::Time() - m_lastProgressTime; seconds > 0) {
        m_bytesPerSecond =
            std::max(std::trunc(static_cast<float>(downloaded - m_lastDownloaded) / seconds), 0.0f);
        m_lastDownloaded = downloaded;
        m_lastProgressTime = Clock::Time();
    }
    const bool isLarge = total > 1 << 20;
    const float unit = isLarge ? 1 << 20 : 1 << 10;
    const Tip format = UpdateTips::GetTipByID(isLarge ? kMebibytesFormat : kKibibytesFormat);
    SetProgressTips3(FormatTip(format, downloaded / unit, total / unit, m_bytesPerSecond / unit,
                               GfxLogicBrige::Instance().GameVersion));
}
