#pragma once

#include "engine/base/Bytes.h"
#include "engine/scene/Component.h"
#include "update/filelist/FileListRecords.h"

/// What an extraction reports with each progress call. Callers keep None and End for themselves.
enum class UnZipStep { None, Begin, Progress, Fail, Finish, End };

/// Unpacks ZIP archives into a folder. A file already there with an entry's length is kept, so a run
/// that was cut short resumes cheaply; every other file is written beside its place and takes its name
/// only when whole and checked. No entry may lead outside the folder, or be a link.
///
/// Each form first counts the bytes of its archives, then extracts them with one 4 MiB buffer, reporting
/// the speed about once a second and the progress in between.
class MyZipTool {
public:
    /// The progress from 0 to 1, the step, and with Fail the error's description.
    using OnProgressChange = vantor::Callback<void(float, UnZipStep, std::string)>;
    /// Bytes per second.
    using OnUnzipSpdChange = vantor::Callback<void(std::int64_t)>;

    static void Describe(vantor::Type<MyZipTool>& type);

    /// With `useThread` the extraction runs on a thread of its own, which calls native handlers itself
    /// and posts the calls of the script's handlers to the main thread, in order; a handler's failure is
    /// logged there. Otherwise it is UnZipFileCo on `host`. An empty password is none.
    static void UnZipFile(vantor::Ref<vantor::Component> host, std::string zipFile, std::string outPath,
                          bool useThread, std::string password, OnProgressChange onProgress,
                          OnUnzipSpdChange onSpeed);
    /// Runs to the end on the calling thread. An error of the extraction reaches the caller.
    static void UnZipFileThread(const std::string& zipFile, const std::string& outPath,
                                const std::string& password, const OnProgressChange& onProgress,
                                const OnUnzipSpdChange& onSpeed);
    /// One archive, a frame at a time. A file entry whose folder is missing fails it.
    static vantor::Routine UnZipFileCo(std::string zipFile, std::string outPath, std::string password,
                                       OnProgressChange onProgress, OnUnzipSpdChange onSpeed);
    /// The archives of the download cache named by the list, in its order; an archive's file replaces one
    /// of the same name from an earlier archive. Folders are made as needed.
    static vantor::Routine UnZipFileCo(std::vector<Patch> patchLst, std::string outPath, std::string password,
                                       OnProgressChange onProgress, OnUnzipSpdChange onSpeed);
};

/// An observer of an extraction, for the script. Nothing here calls one.
namespace ZipTools {
class UnzipCallback {
public:
    virtual ~UnzipCallback() = default;
    virtual bool OnPreUnzip(const std::string& /*entry*/) { return true; }
    virtual void OnPostUnzip(const std::string& /*entry*/) {}
    virtual void OnFinished(bool /*result*/) {}
};
}  // namespace ZipTools

/// Passes the result of OnFinished to its handler.
class UnzipCallback : public ZipTools::UnzipCallback {
public:
    explicit UnzipCallback(vantor::Callback<void(bool)> onUnzipFinishEvent)
        : OnUnzipFinishEvent(std::move(onUnzipFinishEvent)) {}

    void OnFinished(bool result) override {
        ZipTools::UnzipCallback::OnFinished(result);
        OnUnzipFinishEvent(result);
    }

    vantor::Callback<void(bool)> OnUnzipFinishEvent;
};

/// Text or bytes as gzip data in Base64, and back. Malformed data is an Error to the caller.
class GZipUtil {
public:
    static void Describe(vantor::Type<GZipUtil>& type);

    /// True: the UTF-8 bytes, compressed, in Base64. False: the reverse.
    static std::string Compress(const std::string& content, bool IsComPress);
    /// True: compressed, and the Base64 text's bytes. False: the reverse.
    static vantor::Bytes Compress(const vantor::Bytes& bytes, bool IsComPress);
};
