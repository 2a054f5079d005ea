#pragma once

#include "engine/scene/Routine.h"
#include "update/cdn/DownloadHelper.h"
#include "update/filelist/FileListRecords.h"
#include "update/filelist/UpdateScreen.h"

/// The file-list updater's steps. The start screen polls them; scripts rely on the numbers and spellings.
enum class UpdateStep {
    NONE,
    CheckVersion,
    GetUpdateInfoFile,
    CompareRes,
    AskIsDonwload,
    DownloadRes,
    DownBaseRes,
    UnZipBaseRes,
    ReTryDownLoadRes,
    CheckRes,
    CopyRes,
    CleanCache,
    FINISH,
};

/// How an update ends. UpdateTips::GetUpdateErrorTip gives the tip of each.
enum class UpdateResult {
    NONE,
    Success,
    GetVersionFail,
    GetUpdateInfoFileFail,
    DownloadInComplete,
    DownloadFail,
    CopyDataFileFail,
    GenerateVersionFileFail,
    GenerateFileListFail,
    CleanCacheFail,
    LoadRomoteFailListError,
};

/// Brings the resource folder up to date from the CDN by version file and file list, and on a minimal app
/// package first fetches and unpacks the base archives. It drives the start screen itself, and runs every
/// routine on it. Main thread only.
///
/// The installed version and list change only when all files are in place, and each file is replaced in
/// one step, so a start after a kill compares again and finds what it has in the download cache.
class ResDownload {
public:
    static void Describe(vantor::Type<ResDownload>& type);

    explicit ResDownload(std::shared_ptr<UpdateScreen> screen);

    // Driven by the start screen.

    vantor::Routine CheckResVersion();
    void ReCheckResVersion();
    /// After a failed download: compares again, and downloads what the cache lacks.
    void ReCompairUpdateInfo();
    UpdateStep CurUpdateStep() const { return m_curUpdateStep; }
    /// Kilobytes once the comparison is done.
    float TotolDownloadSize() const { return m_fDownloadSize; }
    float AlreadyDownloadSize() const;
    /// Has no effect; the start screen calls it when the app quits.
    void StopDownloadBasePatch() {}

    // The version rules, as stored data relies on them.

    /// Whether component `index` (from 0) of `newVersion` is the greater. Texts that lack it never are.
    static bool VersionCheck(const std::string& oldVersion, const std::string& newVersion, int index);
    /// Whether any of the first three components is greater, each compared on its own.
    static bool IsNewDllVersion(const std::string& oldVersion, const std::string& newVersion);
    /// Appends the file's entries up to the first empty line. False when it is missing or a line is
    /// unreadable, repeats a name or names a file outside the resource folder; the entries before stay.
    static bool ReadUpdateInfo(const std::string& path, UpdateFileList& list);

    // The base archives (ResDownloadBase.cpp).

    vantor::Routine CheckAndDownloadPatch();

    bool HasAskedDownload = false;  ///< Of the file list or the base archives.
    bool IsChannelRes = false;      ///< The CDN's version file came from the channel's folder.
    /// The app's id in its store: a setting, and line 2 of the CDN's version file once that is read.
    std::string m_AppStoreId;

private:
    // The file list (ResDownload.cpp).
    void OnCheckVersion(bool isFetched);
    void OnDownloadUpdateInfoFile(bool isDownloaded);
    vantor::Routine BeginCompairUpdateInfo();
    void AskDownload();
    void BeginDownload();
    void OnDownloadFailFileHandler(const std::string& url, const std::string& error);
    vantor::Routine CheckDownloadFiles(bool isDownloaded);
    vantor::Routine CopyResToPersistenPath();
    void UpdateFinish(UpdateResult result);
    void TriggerBeginDownloadEvent();
    void TriggerEndDownloadEvent();
    void FetchDownloadTable(const std::string& text);
    void ReadRemoteVersionFile(const std::string& text);
    void Start(vantor::Routine routine) const;
    /// Runs a file operation that the update cannot go on without. False when it failed, and the start
    /// screen shows that the app must stop.
    bool IsFileStepDone(const std::function<void()>& step) const;

    // The base archives.
    vantor::Routine DownPatchCfg();
    vantor::RoutineOf<std::vector<Patch>> CalAndGetDownloadPatch();
    vantor::Routine DownMultiBatch(std::vector<Patch> patches);
    vantor::Routine UnzipPatch(PatchCfg patches);
    void ShowDownloadResZipTip(std::vector<Patch> patches);

    std::shared_ptr<UpdateScreen> m_UILogic;
    std::string m_stringLocalVersion = "1.0.0.0";
    std::string m_stringAppVersion = "1.0.0.0";
    std::string m_stringRemoteVersion = "1.0.0.0";
    UpdateStep m_curUpdateStep = UpdateStep::NONE;
    std::shared_ptr<DownloadHelper> m_DownloadVersionFile;
    std::shared_ptr<DownloadHelper> m_dataFileDownloader;
    UpdateFileList m_lstDownloadFiles;
    UpdateFileList m_lstUpdateFiles;
    float m_fDownloadSize = 0;  ///< Bytes while the comparison adds them up, then kilobytes.
    bool m_bMinApk = false;
    std::int64_t basePatchLength = 0;
    float lastReportProgress = 0;
    int nTry = 0;         ///< Download attempts since the last question.
    std::string builder;  ///< The failures of the current attempt.
    bool IsTriggerBeginDLEvent = false;
    bool IsTriggerEndDLEvent = false;
    bool hasReportResDownload = false;
    std::optional<PatchCfg> m_PatchCfg;
    std::optional<PatchPath> m_PatchPath;
    std::int64_t TotalPatchSize = 0;
    /// Archives whose download did not match its MD5, and in how many passes in a row.
    std::map<std::string, int> m_mismatchedArchives;
};
