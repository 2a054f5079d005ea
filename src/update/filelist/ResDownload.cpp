/*
 * Brings the installed resources up to the CDN's version. CheckResVersion compares the versions of
 * device, app and CDN; then the CDN's file list is fetched into the cache folder and compared with
 * the installed one, and what differs is downloaded, checked by MD5 and copied into the resource
 * folder. The steps hand over to each other through routines and download callbacks, and share the
 * two file lists, the download size and the current step as members. Version file and cache come
 * last, so an interrupted update can be taken up again. UpdateFinish receives the result and moves
 * on, schedules a retry or shows an error.
 */
#include "update/filelist/ResDownload.h"

#include "engine/app/App.h"
#include "engine/app/Device.h"
#include "engine/app/Settings.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "host/EnvUtils.h"
#include "host/GfxLogicBrige.h"
#include "host/GfxUtils.h"
#include "host/PathConfig.h"
#include "platform/ChanConnector.h"
#include "platform/QKDot.h"
#include "platform/SdkRecords.h"
#include "update/cdn/URLConfig.h"
#include "update/filelist/FileListRules.h"
#include "update/format/VersionText.h"

using namespace vantor;

namespace {

// The attribution tokens of the download's start and end, as the channel's analytics know them.
const Setting<std::string> kStartToken("filelist.startToken", "u7k2qa");
const Setting<std::string> kFinishToken("filelist.finishToken", "f3n8xd");
// The app's id in its store, until the CDN's version file names another.
const Setting<std::string> kStoreId("filelist.storeId", "");

// In seconds, on the clock of Clock::Time.
constexpr float kRetryDelay = 3;
// Hashing and copying files block the main thread, so the loops give up a frame after this many.
constexpr int kFilesPerFrame = 10;

// The ids of texts that the screen looks up with GetTipByID. The numbers belong to that table and
// cannot be reassigned here.
enum Tip {
    kChecking = 0,
    kAsking = 3,
    kQuestion = 4,
    kCheckingFiles = 5,
    kAppIsNewer = 7,
    kRetrying = 13,
    kForceUpdate = 30,
    kCopying = 35,
    kForceUpdateAndroid = 36,
    kAskingDetail = 103,
};

// Indexed by the number of an UpdateResult, so the order must follow that enum; a name put in the
// middle shifts the reports of the later results.
constexpr const char* kResultNames[] = {"NONE",
                                        "Success",
                                        "GetVersionFail",
                                        "GetUpdateInfoFileFail",
                                        "DownloadInComplete",
                                        "DownloadFail",
                                        "CopyDataFileFail",
                                        "GenerateVersionFileFail",
                                        "GenerateFileListFail",
                                        "CleanCacheFail",
                                        "LoadRomoteFailListError"};

using Answer = std::shared_ptr<WebRequest>;

// The callback writes into this coroutine's frame, which stays alive until the awaited request is
// over. `name` is taken by value for the same reason: it must outlast the caller's expression.
RoutineOf<Answer> Fetch(std::string name, bool isByChannel) {
    Answer answer;
    const DownloadHelper::RequestCallback keep = [&answer](const Answer& request) { answer = request; };
    co_await DownloadHelper::GetCDNWWW(std::move(name), keep, true, isByChannel);
    co_return answer;
}

void Funnel(const char* event) {
    ChanConnector::CustomizedEvent(event, "", "");
}

std::string Lines(std::string_view text, size_t index) {
    const auto lines = text::Split(text, '\n');
    if (index >= lines.size()) return "";
    std::string_view line = lines[index];
    if (line.ends_with('\r')) line.remove_suffix(1);
    return std::string(line);
}

/// Line 1 of the CDN's version file, without the blanks around the version.
std::string RemoteVersionOf(std::string_view text) {
    const std::string line = Lines(text, 0);
    return std::string(text::Trim(line));
}

// Sent on both ways out of CheckResVersion, also when the old resources could not be cleared.
void ReportAppLaunch() {
    JsonData& launch = ChanConnector::GetJsonData();
    launch.Set("sdk_event_type", "3");
    launch.Set("trackName", "app_launcher");
    launch.Set("eventPropertiesJson", "");
    ChanConnector::GameEvent(launch);
}

std::string CacheFolder() {
    return PathConfig::Instance().DownLoadCachePath();
}

std::string ResourceFolder() {
    return PathConfig::Instance().PersistenPath();
}

// The address used in reports. It leaves the channel out even when IsChannelRes sent the download
// itself by channel.
std::string WithoutChannel(const std::string& name) {
    return URLConfig::Instance().GetURLCDN(name, false);
}

}  // namespace

ResDownload::ResDownload(std::shared_ptr<UpdateScreen> screen)
    : m_AppStoreId(*kStoreId), m_UILogic(std::move(screen)) {}

// The routines and callbacks of this class hold a plain `this`, so the object must outlive what it
// starts on the host.
void ResDownload::Start(Routine routine) const {
    m_UILogic->Host()->StartRoutine(std::move(routine));
}

// 0 as long as no downloader has been made.
float ResDownload::AlreadyDownloadSize() const {
    return m_dataFileDownloader ? m_dataFileDownloader->AlreadyDownloadSize() : 0;
}

void ResDownload::ReCheckResVersion() {
    Start(CheckResVersion());
}

// Takes up the update at the comparison, with the file list already in the cache and without
// asking for the version again. Files that arrived whole in an earlier attempt are found by their
// hash and not downloaded twice.
void ResDownload::ReCompairUpdateInfo() {
    m_curUpdateStep = UpdateStep::CompareRes;
    Start(BeginCompairUpdateInfo());
}

// Ends in one of four ways: an error while clearing old resources, OnCheckVersion with or without
// a CDN version, or the download of the base patches for a small app that has nothing installed.
Routine ResDownload::CheckResVersion() {
    UpdateScreen& screen = *m_UILogic;
    const PathConfig& paths = PathConfig::Instance();
    GfxLogicBrige& shared = GfxLogicBrige::Instance();
    screen.SetProgressTips(screen.GetTipByID(kChecking));
    screen.SetProgressTips3("");
    screen.SetProgressTxt(0.5f);

    // The versions of the device, the app and the CDN.
    const std::string installedFile = paths.LocalVersionFilePath();
    const bool hadInstalledFile = files::Exists(installedFile);
    if (hadInstalledFile) {
        const std::string text = GfxUtils::GetFileString(installedFile);
        m_stringLocalVersion = ReadInstalledVersion(text);
        Log::Info("### m_stringLocalVersion:{} versionTxt:{}", m_stringLocalVersion, text);
    }
    // The app's own version file is given by an address rather than a path, so it is read with a
    // request. If that fails, the error is logged and the check goes on with the app version it
    // had.
    const Answer appFile = WebRequest::Get(paths.GetAppDataURL(paths.VersionFileName()));
    co_await appFile;
    if (!appFile->HasFailed()) {
        const std::string text = appFile->Text();
        m_stringAppVersion = Lines(text, 0);
        m_bMinApk = Lines(text, 2) == "1";
        shared.SetCodeVersion(m_stringAppVersion);
        shared.SetClientVersion(m_stringLocalVersion);
        ChanConnector::AppVersionCheck(m_stringAppVersion);
        Log::Info("### appVer:{}", text);
    } else {
        Log::Error("## CheckResVersion 2.8  {}", appFile->ErrorText());
    }

    // The indices 3, 2, 1 and 0 are all tried, the last three through IsNewDllVersion.
    if (VersionCheck(m_stringLocalVersion, m_stringAppVersion, 3) ||
        IsNewDllVersion(m_stringLocalVersion, m_stringAppVersion)) {
        // The app brings newer resources than those installed, which would hide them.
        screen.SetProgressTips(screen.GetTipByID(kAppIsNewer));
        const bool isCleared = IsFileStepDone([&] {
            GfxUtils::DeleteFolder(ResourceFolder());
            if (hadInstalledFile) files::Remove(installedFile);
        });
        // The error is already on the screen. Ending here keeps an update from being laid over
        // resources that are older than the app.
        if (!isCleared) {
            ReportAppLaunch();
            co_return;
        }
        // With the old resources gone, the app's version is what the device has, and the CDN is
        // compared with that.
        m_stringLocalVersion = m_stringAppVersion;
    }

    screen.SetProgressTxt(1);
    ChanConnector::ResourceServerVisit(paths.VersionFileName(), paths.VersionFileName());
    // A version file whose version is damaged counts as not fetched: it would be installed as it is.
    const auto isWhole = [](const Answer& file) {
        return !file->HasFailed() && IsVersionText(RemoteVersionOf(file->Text()));
    };
    // The channel's own version file has precedence, and the common one is asked only when that is
    // missing or damaged. The outcome stays in IsChannelRes, so the file list and the resource
    // files come from the same place as the version.
    Answer remoteFile = co_await Fetch(paths.VersionFileName(), true);
    IsChannelRes = isWhole(remoteFile);
    if (!IsChannelRes) remoteFile = co_await Fetch(paths.VersionFileName(), false);
    Log::Info("### IsChannelRes:{}", IsChannelRes);
    ChanConnector::AppVersionCheck(m_stringAppVersion);

    // Reached with a damaged file as well as a failed request; only the damaged one has a text
    // worth logging.
    if (!isWhole(remoteFile)) {
        if (!remoteFile->HasFailed()) Log::Error("### damaged VersionInfo.txt: {}", remoteFile->Text());
        OnCheckVersion(false);
        Funnel("ResdownLoad.GetVersionInfoFalse");
    } else {
        Funnel("ResdownLoad.GetVersionInfoTrue");
        const std::string text = remoteFile->Text();
        ReadRemoteVersionFile(text);
        Log::Info("### m_stringRemoteVersion:{} remoteVer:{} {}", m_stringRemoteVersion, text,
                  remoteFile->Url());
        screen.SetProgressTips(screen.GetTipByID(kChecking));

        // Only the download table can force an update of the app, and only a newer app needs one.
        if (IsNewDllVersion(m_stringAppVersion, m_stringRemoteVersion)) {
            const Answer table = co_await Fetch(URLConfig::Instance().AppDownloadCfg(), false);
            // A missing table is no reason to stop: without it no forced update is read from it,
            // and the resource check continues.
            if (table->HasFailed()) {
                Log::Error("downloadCfg: {} {}", table->Url(), table->ErrorText());
            } else {
                Log::Info("downloadCfg: {}", table->Text());
                FetchDownloadTable(table->Text());
            }
        }

        // Asks the storage again instead of using hadInstalledFile, because the clearing above may
        // have removed the file since. A forced update goes through OnCheckVersion instead, so no
        // base patches are loaded for an app that must be replaced.
        if (!ChanConnector::IsForceUpdateApp && m_bMinApk && !files::Exists(installedFile)) {
            if (IsFileStepDone([] { files::MakeFolders(ResourceFolder()); })) Start(CheckAndDownloadPatch());
        } else {
            OnCheckVersion(true);
        }
    }
    ReportAppLaunch();
}

// Shows a FileError on the screen and tells the caller to stop. Exceptions of other kinds pass
// through.
bool ResDownload::IsFileStepDone(const std::function<void()>& step) const {
    try {
        step();
        return true;
    } catch (const FileError& error) {
        m_UILogic->ShowFileFailure(error);
        return false;
    }
}

void ResDownload::ReadRemoteVersionFile(const std::string& text) {
    GfxLogicBrige& shared = GfxLogicBrige::Instance();
    m_stringRemoteVersion = RemoteVersionOf(text);
    // An empty line 2, as a last line end leaves it, names no store.
    if (std::string storeId = Lines(text, 1); !storeId.empty()) m_AppStoreId = std::move(storeId);
    // A line that is no number leaves the features as they are.
    if (const auto bits = text::TryParse<int>(Lines(text, 2))) ApplyFeatureBits(*bits, shared);
    // Read after the bits, which are applied to the same object that answers IsTiShenFu.
    if (shared.IsTiShenFu()) shared.IsShowGM = Lines(text, 3) == "1";
    Log::Error("### isUseThread:{}IsShowGM:{} UseAsemblyRelect:{}IsJITOnDemand:{}", shared.IsUseThread,
               shared.IsShowGM, shared.UseAsemblyRelect, shared.IsJITOnDemand);
}

// The try covers the whole body, so a damaged table is logged and the caller goes on as if it had
// found nothing.
void ResDownload::FetchDownloadTable(const std::string& text) try {
    const std::string channel = ChanConnector::GetChannelId();
    const std::string appVersion(text::Trim(App::Version()));
    MatchDownloadTable(ReadDownloadTable(text, "the download table"), channel, appVersion);
    Log::Info("### app download url channelId:{} appVer:{} url:{}  force:{}", channel, appVersion,
              ChanConnector::AppDownloadUrl, ChanConnector::IsForceUpdateApp);
} catch (const Error& error) {
    Log::Error("downloadCfg: {}", error.what());
}

// A forced app update comes before the comparison of resources: it shows its message and starts
// nothing else, so the update rests there until the app is replaced.
void ResDownload::OnCheckVersion(bool isFetched) {
    if (!isFetched) {
        GameStatics::DeviceActivationMonitor(150);
        return UpdateFinish(UpdateResult::GetVersionFail);
    }
    GameStatics::DeviceActivationMonitor(200);
    GfxLogicBrige& shared = GfxLogicBrige::Instance();
    if (ChanConnector::IsForceUpdateApp) {
        const int tip = EnvUtils::IsVANTOR_ANDROID() ? kForceUpdateAndroid : kForceUpdate;
        m_UILogic->ShowMessageBox(m_UILogic->GetTipByID(tip), [] {
            // Asked for when the button is pressed, not when the message is shown.
            const std::string url = ChanConnector::GetAppDownloadUrl();
            Log::Info("####@   Open URL {}", url);
            Guarded("the app's download address", [&] { Device::OpenUrl(url); });
        });
    } else if (VersionCheck(m_stringLocalVersion, m_stringRemoteVersion, 3)) {
        // Names the new version before its files have arrived. The version file on the device
        // changes only at the end of CopyResToPersistenPath.
        shared.GameVersion = m_stringRemoteVersion;
        const auto onList = [this](bool isDownloaded) { OnDownloadUpdateInfoFile(isDownloaded); };
        // The new list goes to the cache folder, because the installed one is still needed for the
        // comparison.
        m_DownloadVersionFile = DownloadHelper::StartDownload(
            m_UILogic->Host(), PathConfig::Instance().UpdateInfoFileName(), true,
            CacheFolder() + PathConfig::m_UpdateInfoFileName, onList, IsChannelRes);
    } else {
        shared.GameVersion = m_stringLocalVersion;
        UpdateFinish(UpdateResult::Success);
    }
}

// Makes sure that there is an installed list to compare with, if the app can provide one, and then
// starts the comparison.
void ResDownload::OnDownloadUpdateInfoFile(bool isDownloaded) {
    if (!isDownloaded) {
        Funnel("ResdownLoad.DownRemoteUpdateInfoFalse");
        return UpdateFinish(UpdateResult::GetUpdateInfoFileFail);
    }
    Funnel("ResdownLoad.DownRemoteUpdateInfoTrue");
    m_curUpdateStep = UpdateStep::CompareRes;
    const std::string installedList = ResourceFolder() + PathConfig::m_UpdateInfoFileName;
    if (files::Exists(installedList)) return Start(BeginCompairUpdateInfo());

    // The app's own list says what it ships. Without one, nothing counts as installed.
    const auto onCopied = [this](bool isCopied) {
        if (!isCopied) Log::Warning("### the app has no file list, so every listed file is downloaded");
        Start(BeginCompairUpdateInfo());
    };
    // Copies the list out of the app into the resource folder. The comparison starts from the
    // callback, after the copy has ended one way or the other.
    DownloadHelper::StartDownload(m_UILogic->Host(),
                                  PathConfig::Instance().GetAppDataURL(PathConfig::m_UpdateInfoFileName),
                                  false, installedList, onCopied, false);
}

// Builds two lists: m_lstUpdateFiles with all that differs from the installed list, which is
// copied in the end, and m_lstDownloadFiles with the part of it that the cache does not hold in
// the right state.
Routine ResDownload::BeginCompairUpdateInfo() {
    m_lstUpdateFiles.clear();
    UpdateFileList installed, remote;
    ReadUpdateInfo(ResourceFolder() + PathConfig::m_UpdateInfoFileName, installed);  // What it has counts.
    if (!ReadUpdateInfo(CacheFolder() + PathConfig::m_UpdateInfoFileName, remote)) {
        Funnel("ResdownLoad.ReadUpdateInfoFalse");
        UpdateFinish(UpdateResult::LoadRomoteFailListError);
        co_return;
    }
    Funnel("ResdownLoad.ReadUpdateInfoTrue");
    m_lstUpdateFiles = ChangedEntries(installed, remote);
    // Makes the names paths below both the cache and the resource folder: "ui/a.bin" becomes
    // "/Res/ui/a.bin". The same name is later asked from the CDN.
    for (UpdateFileInfo& entry : m_lstUpdateFiles) entry.FileName = "/Res/" + entry.FileName;
    if (m_lstUpdateFiles.empty()) {
        // Nothing differs, yet the way still leads through the copy step, which merges the list
        // and writes the new version. Otherwise the next check would find the same update again.
        co_await CheckDownloadFiles(true);
        co_return;
    }

    m_lstDownloadFiles.clear();
    m_fDownloadSize = 0;
    Log::Info("BeginCompairUpdateInfo  Calcu Download size {}", m_lstUpdateFiles.size());
    // Counted apart, so a frame ends after ten hashed files or ten missing ones; nine of each pass
    // without a wait.
    int hashed = 0, others = 0;
    for (size_t i = 0; i < m_lstUpdateFiles.size(); ++i) {
        m_UILogic->SetProgressTxt(static_cast<float>(i) / m_lstUpdateFiles.size());
        const UpdateFileInfo& entry = m_lstUpdateFiles[i];
        const std::string cached = CacheFolder() + entry.FileName;
        const bool isCached = files::Exists(cached);
        // A file that is missing is not hashed. One that is there with another hash, say from an
        // older update, is downloaded again.
        if (!isCached || !text::EqualsIgnoringCase(GfxUtils::GetMD5Hash(cached), entry.MD5)) {
            m_lstDownloadFiles.push_back(entry);
            m_fDownloadSize += static_cast<float>(entry.FileSize);
        }
        int& counter = isCached ? hashed : others;
        if (++counter == kFilesPerFrame) {
            counter = 0;
            co_await EndOfFrame();
        }
    }
    // Divided by 1024 here and once more for the question: a sum of 5,242,880 becomes 5,120 and is
    // shown as 5.
    m_fDownloadSize /= 1024;
    if (m_lstDownloadFiles.empty()) {
        co_await CheckDownloadFiles(true);
    } else {
        AskDownload();
    }
}

// Asks before the first download and again after three attempts. The question sets nTry to 0 and
// BeginDownload raises it to 1; two retries start unasked and raise it to 2 and 3, and the next
// one finds 3 > 2 and asks.
void ResDownload::AskDownload() {
    UpdateScreen& screen = *m_UILogic;
    Funnel("ResdownLoad.AskDownloadTips");
    screen.SetProgressTxt(0);
    screen.SetProgressTips(screen.GetTipByID(kAsking));
    screen.SetProgressTips3(screen.GetTipByID(kAskingDetail));
    if (m_fDownloadSize > 0) {
        if (!HasAskedDownload || nTry > 2) {
            nTry = 0;
            const std::string question = FormatTip(screen.GetTipByID(kQuestion), m_fDownloadSize / 1024);
            screen.ShowMessageBox(question, [this] { BeginDownload(); });
            HasAskedDownload = true;
            // Failures of the last attempt are shown along with the question and written to a log.
            // If the log cannot be written, the question still stands.
            if (!builder.empty()) {
                screen.ShowErrorTip(builder);
                try {
                    WriteFailedDownloadLog(ResourceFolder(), builder);
                } catch (const std::exception& error) {
                    Log::Error("AskDownload  {}", error.what());
                }
            }
            return;
        }
        // Drops the failures of the attempt before, so that the next question shows those of the
        // latest one.
        builder.clear();
    }
    // Reached for a retry that needs no question, and when the listed sizes add up to 0.
    BeginDownload();
}

// Runs once per attempt, while the report of the start goes out only the first time, guarded by
// hasReportResDownload.
void ResDownload::BeginDownload() {
    ++nTry;
    GfxLogicBrige::Instance().IsAutoShowGongGao = true;
    if (m_fDownloadSize > 0 && !GfxLogicBrige::Instance().IsTiShenFu() && !hasReportResDownload) {
        Funnel("ResdownLoad.BeginDownloadRes");
        hasReportResDownload = true;
        ChanConnector::ResourceUpdateStart(WithoutChannel(PathConfig::m_UpdateInfoFileName));
        TriggerBeginDownloadEvent();
    }
    GameStatics::DeviceActivationMonitor(210);
    m_curUpdateStep = UpdateStep::DownloadRes;

    // The two lists belong together by position: a name to fetch and the cache path it is stored
    // under.
    std::vector<std::string> names, paths;
    for (const UpdateFileInfo& entry : m_lstDownloadFiles) {
        names.push_back(entry.FileName);
        paths.push_back(CacheFolder() + entry.FileName);
    }
    // Success and failure both lead to CheckDownloadFiles, which sorts them out.
    const auto onDone = [this](bool isDownloaded) { Start(CheckDownloadFiles(isDownloaded)); };
    const auto onFailure = [this](const std::string& url, const std::string& error) {
        OnDownloadFailFileHandler(url, error);
    };
    m_dataFileDownloader = DownloadHelper::StartDownload(m_UILogic->Host(), std::move(names), true,
                                                         std::move(paths), onDone, onFailure, IsChannelRes);
}

// Adds two lines per failed file, the address and the error, for AskDownload to show later.
void ResDownload::OnDownloadFailFileHandler(const std::string& url, const std::string& error) {
    builder += url + "\n" + error + "\n";
    if (m_fDownloadSize > 0 && !GfxLogicBrige::Instance().IsTiShenFu()) {
        ChanConnector::ResourceUpdate(url, "file download fail", error);
    }
}

// Checks only what this attempt downloaded, since BeginCompairUpdateInfo has already hashed the
// other files in the cache.
Routine ResDownload::CheckDownloadFiles(bool isDownloaded) {
    Log::Info("### CheckDownloadFiles: {}", isDownloaded);
    m_curUpdateStep = UpdateStep::CheckRes;
    if (!isDownloaded) {
        Funnel("ResdownLoad.OnDownloadResFalse");
        UpdateFinish(UpdateResult::DownloadFail);
        co_return;
    }
    UpdateScreen& screen = *m_UILogic;
    Funnel("ResdownLoad.OnDownloadResTrue");
    screen.SetProgressTxt(0.9f);
    screen.SetProgressTips(screen.GetTipByID(kCheckingFiles));
    screen.SetProgressTips3("");
    bool isAnyMismatched = false;
    for (size_t i = 0; i < m_lstDownloadFiles.size(); ++i) {
        screen.SetProgressTxt(static_cast<float>(i) / m_lstDownloadFiles.size());
        const UpdateFileInfo& entry = m_lstDownloadFiles[i];
        const std::string path = CacheFolder() + entry.FileName;
        // A missing file ends the check at once, whereas a wrong hash is noted and the loop goes
        // on, so that the log names the other mismatches too.
        if (!files::Exists(path)) {
            Log::Error("### CheckDownloadFiles Not Exist: {}", path);
            Funnel("ResdownLoad.OnDownloadResFalse_1");
            UpdateFinish(UpdateResult::DownloadInComplete);
            co_return;
        }
        if (const std::string md5 = GfxUtils::GetMD5Hash(path); !text::EqualsIgnoringCase(md5, entry.MD5)) {
            Log::Error("OnDownloadRes MD5 dismatch!!! {}   {}   {}", path, md5, entry.MD5);
            isAnyMismatched = true;
        }
        // Waits after the 10th, 20th and 30th file; with i alone it would wait after the very
        // first.
        if ((i + 1) % kFilesPerFrame == 0) co_await EndOfFrame();
    }
    // The bad files stay in the cache. The next comparison sees their wrong hash and puts them on
    // the download list again.
    if (isAnyMismatched) {
        Funnel("ResdownLoad.OnDownloadResFalse_1");
        UpdateFinish(UpdateResult::DownloadInComplete);
        co_return;
    }
    co_await CopyResToPersistenPath();
}

// Installs in a fixed order: files, merged list, version file, and last the removal of the cache.
// If it stops before the version is written, the device still has its old version, so the next
// check finds the update again and the cache still holds the files.
Routine ResDownload::CopyResToPersistenPath() {
    UpdateScreen& screen = *m_UILogic;
    Log::Info("### CopyResToPersistenPath");
    m_curUpdateStep = UpdateStep::CopyRes;
    screen.SetProgressTips(screen.GetTipByID(kCopying));
    // Goes through m_lstUpdateFiles, not m_lstDownloadFiles, because files cached by an earlier
    // attempt must be installed as well.
    for (size_t i = 0; i < m_lstUpdateFiles.size(); ++i) {
        screen.SetProgressTxt(static_cast<float>(i) / m_lstUpdateFiles.size());
        const std::string& name = m_lstUpdateFiles[i].FileName;
        try {
            // The folder that the file goes into, whether or not its name has an extension.
            files::MakeFolders(files::FolderOf(ResourceFolder() + name));
            files::Copy(CacheFolder() + name, ResourceFolder() + name);
        } catch (const std::exception& error) {
            Log::Error("### CopyResToPersistenPath    {}", error.what());
            UpdateFinish(UpdateResult::CopyDataFileFail);
            co_return;
        }
        if ((i + 1) % kFilesPerFrame == 0) co_await EndOfFrame();
    }

    // Follows the copying, as the list says what is installed: merged earlier, it would name files
    // that may not be there yet, and a later comparison would pass them over.
    try {
        MergeUpdateInfo(CacheFolder() + PathConfig::m_UpdateInfoFileName,
                        ResourceFolder() + PathConfig::m_UpdateInfoFileName);
    } catch (const std::exception& error) {
        Log::Error("####   CopyResToPersistenPath2 {}", error.what());
        UpdateFinish(UpdateResult::CopyDataFileFail);
        co_return;
    }
    Log::Info("###  UpdateInfo更新成功");
    co_await EndOfFrame();

    try {
        // From here on the update counts as installed.
        files::Replace(PathConfig::Instance().LocalVersionFilePath(), m_stringRemoteVersion);
        Funnel("ResdownLoad.CopyResToPersistenPathTrue");
    } catch (const std::exception& error) {
        Log::Error("### {}", error.what());
        Funnel("ResdownLoad.CopyResToPersistenPathFalse");
        UpdateFinish(UpdateResult::CopyDataFileFail);
        co_return;
    }
    // A failure here is reported as CleanCacheFail although the new version is already in place.
    try {
        GfxUtils::DeleteFolder(CacheFolder());
    } catch (const std::exception& error) {
        Log::Error("### {}", error.what());
        Funnel("ResdownLoad.DeleteCacheFilesFalse");
        UpdateFinish(UpdateResult::CleanCacheFail);
        co_return;
    }
    Funnel("ResdownLoad.DeleteCacheFilesTrue");
    m_curUpdateStep = UpdateStep::FINISH;
    UpdateFinish(UpdateResult::Success);
}

// Only Success leads on to the server list. DownloadFail sets up a retry without an error text,
// and the other results leave their tip on the screen. The end of the update is recorded in each
// case, before the result is looked at.
void ResDownload::UpdateFinish(UpdateResult result) {
    UpdateScreen& screen = *m_UILogic;
    const bool isReviewed = GfxLogicBrige::Instance().IsTiShenFu();
    QKDot::Instance().RecordDot(QKEvent::EVENT_HOTFIX_END);
    if (result == UpdateResult::Success) {
        Funnel("ResdownLoad.UpdateFinishTrue");
        screen.SetProgressTxt(1);
        // Reports a finished download only if there was something to download, the same condition
        // on the size as for the start.
        if (m_fDownloadSize > 0 && !isReviewed) {
            ChanConnector::ResourceUpdate(WithoutChannel(PathConfig::m_UpdateInfoFileName), "succ", "succ");
            TriggerEndDownloadEvent();
        }
        GameStatics::DeviceActivationMonitor(300);
        return screen.BeginRequestServerLst();
    }
    if (result == UpdateResult::DownloadFail) {
        // Sets the time and the step for the retry; the download itself is not started here.
        screen.SetRetryTime(Clock::Time() + kRetryDelay);
        screen.SetProgressTips(screen.GetTipByID(kRetrying));
        screen.SetProgressTips3("");
        m_curUpdateStep = UpdateStep::ReTryDownLoadRes;
        return;
    }

    const auto tip = screen.GetUpdateErrorTip(static_cast<int>(result));
    if (!isReviewed) {
        // These two are reported with the address that was asked for, the others with their name
        // from kResultNames.
        if (result == UpdateResult::GetUpdateInfoFileFail || result == UpdateResult::GetVersionFail) {
            const bool isList = result == UpdateResult::GetUpdateInfoFileFail;
            const std::string address =
                WithoutChannel(isList ? PathConfig::m_UpdateInfoFileName : PathConfig::m_VersionFileName);
            ChanConnector::ResourceUpdate(
                address, (isList ? "get updateinfo fail: " : "get versioninfo fail: ") + address, tip);
        } else {
            const char* name = kResultNames[static_cast<int>(result)];
            ChanConnector::ResourceUpdate(name, fmt::format("other fail {}", name), tip);
        }
    }
    screen.SetProgressTips(tip);
    screen.SetProgressTips3("");
}

// std::exchange returns the old flag while setting it, so the first call passes and later ones
// return at once. One record is sent twice: the second time only its type and its track name are
// changed.
void ResDownload::TriggerBeginDownloadEvent() {
    if (std::exchange(IsTriggerBeginDLEvent, true)) return;
    m_UILogic->BeginCountingUpdateTime();
    JsonData& record = ChanConnector::GetJsonData();
    record.Set("event_type", Game_Event::EVENT_NAME_PATH_START);
    record.Set("sdk_event_type", "3");
    record.Set("trackName", "update_start");
    record.Set("eventPropertiesJson", "");
    ChanConnector::GameEvent(record);
    record.Set("sdk_event_type", "5");
    record.Set("trackName", *kStartToken);
    ChanConnector::GameEvent(record);
}

void ResDownload::TriggerEndDownloadEvent() {
    if (std::exchange(IsTriggerEndDLEvent, true)) return;
    // Goes into the report as the duration, so a count of 1800 gives {"duration":1800}. The
    // doubled braces in the format stand for single ones.
    const std::int64_t frames = m_UILogic->StopCountingUpdateTime();
    JsonData& record = ChanConnector::GetJsonData();
    record.Set("event_type", Game_Event::EVENT_NAME_PATH_END);
    record.Set("sdk_event_type", "3");
    record.Set("trackName", "update_finish");
    record.Set("eventPropertiesJson", fmt::format(R"({{"duration":{}}})", frames));
    ChanConnector::GameEvent(record);
    record.Set("sdk_event_type", "5");
    record.Set("trackName", *kFinishToken);
    ChanConnector::GameEvent(record);
}

bool ResDownload::VersionCheck(const std::string& oldVersion, const std::string& newVersion, int index) {
    return CompareVersions(oldVersion, newVersion, index);
}

// Leaves out index 3, so a difference there alone is not tested. CheckResVersion relies on this to
// fetch the download table for app updates and not for mere resource updates.
bool ResDownload::IsNewDllVersion(const std::string& oldVersion, const std::string& newVersion) {
    return VersionCheck(oldVersion, newVersion, 2) || VersionCheck(oldVersion, newVersion, 1) ||
           VersionCheck(oldVersion, newVersion, 0);
}

bool ResDownload::ReadUpdateInfo(const std::string& path, UpdateFileList& list) {
    return ReadFileList(path, list);
}

// The names given here are what scripts use, so renaming a member changes what they can call.
void ResDownload::Describe(Type<ResDownload>& type) {
    VANTOR_MEMBERS(type, CheckResVersion, ReCheckResVersion, ReCompairUpdateInfo, StopDownloadBasePatch,
                   VersionCheck, IsNewDllVersion, ReadUpdateInfo, CheckAndDownloadPatch, HasAskedDownload,
                   IsChannelRes, m_AppStoreId);
    VANTOR_GETTERS(type, CurUpdateStep, TotolDownloadSize, AlreadyDownloadSize);
}

VANTOR_TYPE(ResDownload);
VANTOR_ENUM(UpdateStep, NONE, CheckVersion, GetUpdateInfoFile, CompareRes, AskIsDonwload, DownloadRes,
            DownBaseRes, UnZipBaseRes, ReTryDownLoadRes, CheckRes, CopyRes, CleanCache, FINISH);
// The same order as in kResultNames, which must change along with it.
VANTOR_ENUM(UpdateResult, NONE, Success, GetVersionFail, GetUpdateInfoFileFail, DownloadInComplete,
            DownloadFail, CopyDataFileFail, GenerateVersionFileFail, GenerateFileListFail, CleanCacheFail,
            LoadRomoteFailListError);
