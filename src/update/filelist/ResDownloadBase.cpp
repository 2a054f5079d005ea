// The file-list updater's base archives, for an app package that ships without the base resources.

#include <cmath>
#include <limits>

#include "engine/app/App.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "host/EnvUtils.h"
#include "host/GfxLogicBrige.h"
#include "host/GfxUtils.h"
#include "host/PathConfig.h"
#include "platform/ChanConnector.h"
#include "update/cdn/URLConfig.h"
#include "update/filelist/FileListRules.h"
#include "update/filelist/HttpDownLoad.h"
#include "update/filelist/MyZipTool.h"
#include "update/filelist/ResDownload.h"

using namespace vantor;

namespace {

// The values are the ids passed to GetTipByID, so a reordered or extended list must keep each
// number.
enum Tip {
    kQuestion = 33,
    kDownloadError = 34,
    kReceivedKiB = 110,
    kReceivedMiB = 111,
    kDownloading = 200,
    kDownloadErrorWithoutText = 201,
    kCheckingArchives = 202,
    kAsking = 203,
    kUnpacking = 300,
    kUnpackingFailed = 301,
    kUnpackingFailedBox = 302,
    kUnpackingSpeed = 303,
    kDiskFull = 304,
    kStorageWarning = 305,
    kNoPatchList = 411,
    kNoRoute = 412,
};

// A double, so byte counts divided by it keep their fraction: 1572864 bytes give 1.5.
constexpr double kMiB = 1024.0 * 1024;
/// Downloads in a row after which an archive that keeps failing its MD5 is reported.
constexpr int kMismatchesToReport = 3;

// Report sends these as the classification, so the spelling is part of the reported data.
constexpr const char* kDownloading_ = "basezip_donwload";
constexpr const char* kUnpacking_ = "basezip_uncompress";

void Report(const char* classification, const std::string& activity, const std::string& detail = "") {
    ChanConnector::SendGameInfoLog(classification, classification, activity, activity, detail);
}

std::string CacheFolder() {
    return PathConfig::Instance().DownLoadCachePath();
}

// Trimmed because DownPatchCfg compares the whole text with each route's appVer, where a stray
// space or line break would match nothing.
std::string AppVersionText() {
    return std::string(text::Trim(App::Version()));
}

/// A remote document, or none after logging why not.
RoutineOf<std::optional<std::string>> FetchDocument(std::string url) {
    // The url is taken by value, so it lives in the routine's own frame and is still there for the
    // log line after the wait.
    const auto request = WebRequest::Get(url);
    co_await request;
    if (request->HasFailed()) {
        Log::Error("### {} {}", request->ErrorText(), url);
        co_return std::nullopt;
    }
    co_return request->Text();
}

}  // namespace

// One pass of a loop: load the archive list, hash the cache, then download what is lacking or
// unpack. DownMultiBatch starts a new pass when it ends well, so freshly downloaded archives are
// hashed here before UnzipPatch sees them. HasAskedDownload stays set between passes, so the
// question is not repeated.
Routine ResDownload::CheckAndDownloadPatch() {
    co_await DownPatchCfg();
    UpdateScreen& screen = *m_UILogic;
    // Empty after a failed fetch, an unreadable list or an app version without a route. In the
    // last case DownPatchCfg has already opened a message box.
    if (!m_PatchCfg) {
        Log::Error("无基础资源包");
        screen.SetProgressTips(screen.GetTipByID(kNoPatchList));
        co_return;
    }
    std::vector<Patch> needed;
    try {
        needed = co_await CalAndGetDownloadPatch();
    } catch (const FileError& error) {  // A damaged archive that cannot be removed.
        // The awaited routine's exception arrives at the co_await above. The pass ends here
        // without starting another.
        screen.ShowFileFailure(error);
        co_return;
    }
    for (auto& [name, count] : m_mismatchedArchives) {
        if (count < kMismatchesToReport) continue;
        // Only the reported archive starts counting afresh, so a retry gets three more mismatches
        // before the next box. Without the reset, each later pass would stop here again until the
        // archive matched.
        count = 0;
        const std::string error = fmt::format("{} does not match its MD5", name);
        screen.ShowMessageBox(FormatTip(screen.GetTipByID(kDownloadError), error),
                              [this] { Start(CheckAndDownloadPatch()); });
        co_return;
    }
    // The total covers only archives that are not in the cache, so a pass that finds them all goes
    // on to unpacking without a question.
    if (TotalPatchSize > 0 && !HasAskedDownload) {
        HasAskedDownload = true;
        ShowDownloadResZipTip(needed);
        co_return;
    }
    co_await EndOfFrame();
    if (!needed.empty()) {
        co_await DownMultiBatch(needed);
    } else {
        co_await UnzipPatch(*m_PatchCfg);
    }
}

void ResDownload::ShowDownloadResZipTip(std::vector<Patch> patches) {
    UpdateScreen& screen = *m_UILogic;
    screen.SetProgressTips(screen.GetTipByID(kAsking));
    std::string question = FormatTip(screen.GetTipByID(kQuestion), TotalPatchSize / kMiB);
    const std::int64_t freeStorage = ChanConnector::getAvaliableStorageSize();
    // Archives and their unpacked content are on disk together, so twice the download is reckoned.
    // With 300 MiB to fetch and 500 MiB free, 100 MiB are lacking and the warning names 600 MiB.
    // Zero or less means enough room and no warning.
    const std::int64_t lacking = 2 * TotalPatchSize - freeStorage;
    Log::Error("ShowDownloadResZipTip AvaliableStorageSize:{}, needSize:{}", freeStorage, lacking);
    if (lacking > 0) {
        question +=
            "[ff0000]" + FormatTip(screen.GetTipByID(kStorageWarning), 2 * TotalPatchSize / kMiB) + "[-]";
    }
    Report(kDownloading_, "basezip_donwload_show_tips");
    basePatchLength = TotalPatchSize;
    // The answer comes after this function has returned, so the callback holds its own copy of the
    // list.
    screen.ShowMessageBox(question, [this, patches] {
        Start(patches.empty() ? UnzipPatch(*m_PatchCfg) : DownMultiBatch(patches));
    });
}

// Works in two stages: a routes document maps the app version and base version to a route, and
// that route leads to the archive list. Failures are logged and leave m_PatchCfg empty, which the
// caller tests. Once both documents are read, later passes reuse them.
Routine ResDownload::DownPatchCfg() {
    if (m_PatchPath && m_PatchCfg) co_return;
    const bool logsMore = EnvUtils::IsDevelopmentOrEditor();
    const URLConfig& urls = URLConfig::Instance();

    const std::string routesUrl =
        DownloadHelper::AddTimestampToUrl(urls.GetPatchPathURL(PathConfig::PatchPath));
    if (logsMore) Log::Info("### patchPathUrl:{}", routesUrl);
    if (const std::optional<std::string> routes = co_await FetchDocument(routesUrl)) {
        if (logsMore) Log::Info("PatchPath: {}", *routes);
        try {
            m_PatchPath = ReadPatchPath(*routes, PathConfig::PatchPath);
        } catch (const Error& error) {
            Log::Error("{}", error.what());
        }
    }
    // Routes read in an earlier pass survive a failed fetch, so this stops only when there have
    // never been any.
    if (!m_PatchPath) co_return;

    const std::string appVersion = AppVersionText();
    const auto& routes = m_PatchPath->routes;
    // Both versions must match as a pair, and the first such route wins.
    const auto route = std::ranges::find_if(
        routes, [&](const Route& r) { return r.appVer == appVersion && r.baseVer == m_stringAppVersion; });
    if (route == routes.end()) {
        Log::Error("### 通知研发人员配置首包资源路径 version:{} baseRes:{}", appVersion, m_stringAppVersion);
        const std::string text = fmt::format("{} {},{}", m_UILogic->GetTipByID(kNoRoute).value_or(""),
                                             appVersion, m_stringAppVersion);
        m_UILogic->ShowMessageBox(text, [this] { ReCheckResVersion(); });
        co_return;
    }

    PathConfig::PatchRoute = route->route;
    const std::string listUrl =
        DownloadHelper::AddTimestampToUrl(urls.GetPatchURL(PathConfig::Instance().MultiPatchCfg()));
    if (const std::optional<std::string> list = co_await FetchDocument(listUrl)) {
        if (logsMore) Log::Info("### PatchCfg: {}", *list);
        try {
            m_PatchCfg = ReadPatchCfg(*list, PathConfig::Instance().MultiPatchCfg());
        } catch (const Error& error) {
            Log::Error("JSON文件解析失敗 {}", error.what());
        }
    }
    if (!m_PatchCfg) Log::Error("### 补丁配置获取失败，请获取日志并发给研发人员");
}

// Sorts the listed archives into cached and needed by MD5, deletes those that do not match and
// adds up the needed sizes in TotalPatchSize. The loop refers to m_PatchCfg across frames, so it
// must not be reset meanwhile.
RoutineOf<std::vector<Patch>> ResDownload::CalAndGetDownloadPatch() {
    UpdateScreen& screen = *m_UILogic;
    screen.SetProgressTips(screen.GetTipByID(kCheckingArchives));
    TotalPatchSize = 0;
    std::vector<Patch> needed;
    const std::vector<Patch>& patches = m_PatchCfg->patchs;
    for (size_t i = 0; i < patches.size(); ++i) {
        // With four archives the bar shows 0, 0.25, 0.5 and 0.75. An empty list never gets to the
        // division.
        screen.SetProgress(static_cast<float>(i) / patches.size());
        const Patch& patch = patches[i];
        const std::string path = CacheFolder() + "/" + patch.name;
        const bool isThere = files::Exists(path);
        const bool isCached = isThere && GfxUtils::GetMD5Hash(path) == patch.md5;
        if (isCached) {
            // A match ends the run of mismatches. A missing archive leaves its count as it is,
            // since nothing was compared.
            m_mismatchedArchives.erase(patch.name);
        } else if (isThere) {
            ++m_mismatchedArchives[patch.name];
            files::Remove(path);
        }
        // Hashing a large archive holds up the main thread, so the screen gets a frame after each
        // one, cached or not.
        co_await EndOfFrame();
        if (isCached) continue;
        needed.push_back(patch);
        // An archive whose size cannot be added is still downloaded.
        if (!AddPatchSize(patch, TotalPatchSize)) Log::Error("{} Size[{}] invaild.", patch.name, patch.size);
    }
    screen.SetProgressTxt(1);
    co_return needed;
}

Routine ResDownload::DownMultiBatch(std::vector<Patch> patches) {
    UpdateScreen& screen = *m_UILogic;
    TriggerBeginDownloadEvent();
    Report(kDownloading_, "basezip_donwload_confirm_download");
    screen.SetProgressTips(screen.GetTipByID(kDownloading));
    m_curUpdateStep = UpdateStep::DownBaseRes;
    bool hasFailed = false;
    std::string error;
    lastReportProgress = 0;

    // These callbacks refer to locals of this routine, which is sound because it waits for the
    // downloader before it ends. If several failures are reported, the last text is the one shown.
    const HttpDownLoad::Completion onComplete = [&](bool isDone, const std::string& text) {
        if (isDone) return;
        hasFailed = true;
        error = text.empty() ? screen.GetTipByID(kDownloadErrorWithoutText).value_or("")
                             : FormatTip(screen.GetTipByID(kDownloadError), text);
    };
    const HttpDownLoad::Progress onProgress = [&](float fraction) {
        // Reports at steps of at least 20 points since the last report: fractions 0.10, 0.25, 0.40
        // and 0.50 report 25 and 50.
        if ((fraction - lastReportProgress) * 100 >= 20) {
            const long percent = std::lround(fraction * 100);
            Report(kDownloading_, fmt::format("basezip_donwload_progress_{}", percent),
                   fmt::format("progress:{}", percent));
            lastReportProgress = fraction;
        }
        screen.SetProgress(fraction);
    };
    const HttpDownLoad::Info onInfo = [&](std::int64_t received, std::int64_t total, std::int64_t speed) {
        // Each tip states its unit: sizes and whole speeds in MiB beyond a MiB a second, else in KiB.
        const bool isFast = speed > 1024 * 1024;
        const auto tip = screen.GetTipByID(isFast ? kReceivedMiB : kReceivedKiB);
        const double unit = isFast ? kMiB : 1024;
        // Whole-number division drops the rest, so 1.5 MiB a second shows as 1. Exactly 1 MiB a
        // second still counts as slow and shows as 1024 KiB.
        const std::int64_t wholeSpeed = speed / static_cast<std::int64_t>(unit);
        screen.SetProgressTips3(
            FormatTip(tip, received / unit, total / unit, wholeSpeed, GfxLogicBrige::Instance().GameVersion));
    };
    HttpDownLoad downloader;
    co_await downloader.Start(m_UILogic, patches, CacheFolder(), onComplete, onProgress, onInfo);

    screen.SetProgressTips3("");
    co_await EndOfFrame();
    if (hasFailed) {
        Report(kDownloading_, "basezip_donwload_fail", "fail " + error);
        screen.ShowMessageBox(error, [this] { Start(CheckAndDownloadPatch()); });
    } else {
        Report(kDownloading_, "basezip_donwload_success", "success");
        // Goes back to the check rather than straight to UnzipPatch, because only the check
        // compares the MD5s.
        Start(CheckAndDownloadPatch());
    }
    Report(kDownloading_, "basezip_donwload_end");
}

Routine ResDownload::UnzipPatch(PatchCfg patches) {
    UpdateScreen& screen = *m_UILogic;
    const PathConfig& paths = PathConfig::Instance();
    // The download uses the same field and may have left it near 1, which would hold back the
    // reports of this stage.
    lastReportProgress = 0;
    screen.SetProgressTips(screen.GetTipByID(kUnpacking));
    co_await NextFrame();

    Report(kUnpacking_, "basezip_uncompress_begin");
    std::string error;
    const MyZipTool::OnProgressChange onProgress = [&](float fraction, UnZipStep step,
                                                       const std::string& text) {
        if (step == UnZipStep::Progress) {
            screen.SetProgressTxt(fraction);
            if ((fraction - lastReportProgress) * 100 >= 20) {
                const long percent = std::lround(fraction * 100);
                Report(kUnpacking_, fmt::format("basezip_uncompress_progress_{}", percent),
                       fmt::format("progress:{}", percent));
                lastReportProgress = fraction;
            }
        } else if (step == UnZipStep::Fail) {
            // An empty error means success so far, and each step after unpacking runs only while
            // it is empty.
            error = text;
        } else if (step == UnZipStep::Finish) {
            Log::Info("### Extract File Finish. {}", Clock::LocalNow().ToText());
        }
    };
    const MyZipTool::OnUnzipSpdChange onSpeed = [&](std::int64_t bytesPerSecond) {
        screen.SetProgressTips3(FormatTip(screen.GetTipByID(kUnpackingSpeed), bytesPerSecond / kMiB));
    };
    co_await MyZipTool::UnZipFileCo(patches.patchs, paths.PersistenPath(), "", onProgress, onSpeed);

    // The archives' own version file says that their resources are in place, so it goes last.
    const std::string versionFile = paths.PersistenPath() + paths.VersionFileName();
    if (error.empty() && !files::Exists(versionFile)) error = "the base archives hold no VersionInfo.txt";
    if (error.empty()) {
        try {
            files::Move(versionFile, paths.LocalVersionFilePath());
            // The move changes the folder's entries, so the folder is synced, and that before the
            // archives are deleted below.
            files::Sync(files::FolderOf(paths.LocalVersionFilePath()));
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    }
    if (error.empty()) {
        // The archives go only once the version file is in place. Until then a retry needs them.
        Guarded("### the download cache stays", [] { GfxUtils::DeleteFolder(CacheFolder()); });
        TriggerEndDownloadEvent();
        Report(kUnpacking_, "basezip_uncompress_success");
        screen.SetProgressTxt(1);
        // The version check starts over, now with the base archives' version file as the local
        // one.
        ReCheckResVersion();
    } else {
        Log::Error("### {}", error);
        Report(kUnpacking_, "basezip_uncompress_fail", "fail:" + error);
        screen.SetProgress(1);
        // Depends on the exact wording and case of the error text, so a change to that message
        // would bring up the general tip instead.
        const bool isDiskFull = error.find("Disk full") != std::string::npos;
        screen.SetProgressTips(screen.GetTipByID(isDiskFull ? kDiskFull : kUnpackingFailed));
        // The cache is kept after a failure, so the next pass can find the archives intact and
        // unpack them again without a download.
        screen.ShowMessageBox(screen.GetTipByID(kUnpackingFailedBox),
                              [this] { Start(CheckAndDownloadPatch()); });
    }
    Report(kUnpacking_, "basezip_uncompress_end");
}
