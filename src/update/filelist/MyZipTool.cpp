/*
 * Unpacks ZIP archives in two passes: the first opens the archives, refuses bad entries and adds
 * up the sizes, the second copies the entries into the output folder. The counters of a run live
 * in one Run, whose written bytes over counted bytes give the progress. One extraction loop blocks
 * its thread until it is done; the other gives way to the frame now and then and serves a single
 * archive as well as a list. A run that succeeds ends with Finish. One that fails ends with Fail,
 * or leaves the blocking form as an exception, which UnZipFile turns into Fail.
 */
#include "update/filelist/MyZipTool.h"

#include <cerrno>
#include <limits>
#include <thread>
#include <unordered_set>

#include "engine/app/FrameLoop.h"
#include "engine/archive/Gzip.h"
#include "engine/archive/ZipArchive.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "engine/meta/Type.h"
#include "host/EnvUtils.h"
#include "host/PathConfig.h"

using namespace vantor;

namespace {

// Bounds the work between two looks at the clock: if its reads fill the buffer, an entry of 10 MiB
// takes three reads with data and a fourth that returns 0.
constexpr size_t kBufferSize = 4 << 20;
constexpr std::int64_t kSecond = 10'000'000;  // In ticks of 100 ns.
// This span and kFrameSpan are measured from the last speed report, not from the last progress
// report. Once 0.2 or 0.1 seconds have passed, every further buffer reports progress until the
// second is full.
constexpr std::int64_t kThreadSpan = 2'000'000;
constexpr std::int64_t kFrameSpan = 1'000'000;
// An archive of 90,000 bytes ends its copying at 90,000 / 100,000 = 0.9, and the 1 comes with
// Finish.
constexpr std::int64_t kSingleArchiveHeadroom = 10'000;  // Keeps the progress of one archive below 1.
// Kept files cost no copying, so a frame is given up for a hundred of them rather than for each.
constexpr int kKeptPerFrame = 100;

std::int64_t Now() {
    return Clock::LocalNow().Ticks();
}

/// The counters and handlers of one run.
struct Run {
    Run(MyZipTool::OnProgressChange onProgress, MyZipTool::OnUnzipSpdChange onSpeed)
        : onProgress(std::move(onProgress)), onSpeed(std::move(onSpeed)) {}

    void Report(float progress, UnZipStep step, const std::string& text = "") const {
        onProgress(progress, step, text);
    }
    // A total of 0, as archives with nothing but folders and empty files give, counts as done
    // instead of dividing by zero.
    float Fraction() const {
        return total > 0 ? static_cast<float>(allWriteSize) / static_cast<float>(total) : 1;
    }
    // Turns the bytes gathered since the last report into a rate: 6,000,000 bytes in 15,000,000
    // ticks are 1.5 seconds and 4,000,000 bytes per second. It clears the bytes but not
    // lastSecondTicks, which the caller must set, since the frame form does so only after its
    // wait.
    void ReportSpeed(std::int64_t ticks) {
        const float seconds = static_cast<float>(ticks) / kSecond;
        onSpeed(static_cast<std::int64_t>(static_cast<float>(unzipSizePerSec) / seconds));
        unzipSizePerSec = 0;
    }

    MyZipTool::OnProgressChange onProgress;
    MyZipTool::OnUnzipSpdChange onSpeed;
    // The uncompressed bytes that Count found, plus the headroom in the forms for a single
    // archive.
    std::int64_t total = 0;
    // Includes files that were kept, or a resumed run would never come near its total.
    std::int64_t allWriteSize = 0;
    // Bytes since the last speed report, despite the name not yet divided by the time.
    std::int64_t unzipSizePerSec = 0;
    std::int64_t lastSecondTicks = 0;
    std::int64_t entries = 0;
    // Allocated once for the run and used for one entry after the other, so two entries must not
    // be copied at the same time.
    Bytes data_buffer = Bytes(kBufferSize);
};

/// The entry's name as a path below the output folder, without the slash of a folder; empty to pass over.
std::string TargetName(const ZipArchive& archive, const ZipArchive::Entry& entry) {
    // Done before the check below, so that "..\a.txt" is judged as "../a.txt". The trailing slash
    // goes because it would otherwise end up in the path of a folder entry.
    std::string name = text::Replace(entry.name, "\\", "/");
    while (name.ends_with('/')) name.pop_back();
    if (entry.isLink) throw FormatError("{}: \"{}\" is a link", archive.Path(), entry.name);
    if (!name.empty() && !files::StaysInside(name)) {
        throw FormatError("{}: \"{}\" leads outside the folder", archive.Path(), entry.name);
    }
    return name;
}

/// The counting pass, which also refuses an archive with an entry that must not be unpacked.
void Count(const std::string& path, Run& run) {
    // Opened without the password, since names and sizes are enough for this pass.
    ZipArchive archive(path);
    for (std::int64_t i = 0; i < archive.Count(); ++i) {
        const ZipArchive::Entry entry = archive.EntryAt(i);
        // Called for its exceptions alone. They come before the extraction has written a file, so
        // one bad entry stops the run with the output folder's files untouched.
        TargetName(archive, entry);
        ++run.entries;
        // The sizes are the archive's word; what would not fit the count is damage.
        if (entry.size > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() - run.total))
            throw FormatError("{}: its entries claim more bytes than any storage holds", archive.Path());
        // Cannot overflow: with the total 5 below the maximum, a size of 5 passes the check above
        // and a size of 6 is refused.
        run.total += static_cast<std::int64_t>(entry.size);
    }
}

void LogCount(const Run& run) {
    Log::Info("### UnZipFileCo extract file count: nCountOfFiles:{} allFileSize:{}M", run.entries,
              static_cast<float>(run.total) / (1 << 20));
}

/// Copies one entry a buffer at a time into a draft that takes the file's name when it is whole. The
/// drafts are not synced one by one: the run syncs the storage once before it reports its end, and a
/// length that a crash left short is not kept.
class EntryCopy {
public:
    // The entry is opened before the draft is created, so an entry that cannot be opened leaves no
    // draft behind.
    EntryCopy(ZipArchive& archive, std::int64_t index, const std::string& path, std::uint64_t size)
        : m_input(archive.Open(index)), m_path(path), m_size(size) {
        m_output.emplace(path + std::string(kDraftSuffix));
    }
    // Covers a failed Step as well as a coroutine frame destroyed at one of its waits. The removal
    // is guarded because an exception must not leave a destructor.
    ~EntryCopy() {
        if (!m_isDone)
            Guarded("### an unpacked draft stays",
                    [&] { files::Remove(m_path + std::string(kDraftSuffix)); });
    }

    /// The bytes written; 0 once the entry is whole and in place.
    size_t Step(Bytes& buffer) {
        const size_t count = m_input->Read(buffer);
        m_written += count;
        // Checked before the write, so a draft does not grow beyond the size that Count added to
        // the total.
        if (m_written > m_size) throw FormatError("{} is longer than its archive says", m_path);
        if (count == 0) {
            if (m_written != m_size) throw FormatError("{} is cut short", m_path);
            // Closes the draft before it takes the final name. An empty entry comes here on its
            // first Step, with 0 bytes written and 0 expected, and leaves an empty file.
            m_output.reset();
            files::Move(m_path + std::string(kDraftSuffix), m_path);
            // Set after the move, so that a move that fails still has its draft removed.
            m_isDone = true;
            return 0;
        }
        m_output->Write(ByteView(buffer).first(count));
        return count;
    }

private:
    static constexpr std::string_view kDraftSuffix = ".new~";

    std::unique_ptr<InputFile> m_input;
    std::string m_path;
    std::optional<OutputFile> m_output;
    std::uint64_t m_size;
    std::uint64_t m_written = 0;
    bool m_isDone = false;
};

enum class Folders { MustExist, AreMade };

/// What to do with one entry.
enum class Handling { PassOver, MadeFolder, Kept, Extract };

// Decides about one entry and prepares its place, without copying anything. Folder entries are
// made in either mode; MustExist concerns only the folder of a file entry. The order matters: a
// kept file returns before its folder is looked at.
Handling Prepare(const ZipArchive& archive, const ZipArchive::Entry& entry, const std::string& path,
                 Folders folders, bool mayKeep) {
    if (TargetName(archive, entry).empty()) return Handling::PassOver;
    if (entry.isFolder) {
        files::MakeFolders(path);
        return Handling::MadeFolder;
    }
    // The length is the whole test and the content is not read. That holds because a file gets its
    // final name only when its draft is complete.
    if (mayKeep && files::SizeOf(path) == entry.size) return Handling::Kept;
    const std::string folder = files::FolderOf(path);
    if (folders == Folders::AreMade) {
        files::MakeFolders(folder);
    } else if (!files::IsFolder(folder)) {
        throw FileError("create", path, ENOENT);
    }
    return Handling::Extract;
}

// For an entry without a name this is the output folder and a slash; Prepare passes it over before
// the path touches the storage.
std::string TargetPath(const std::string& outPath, const ZipArchive& archive,
                       const ZipArchive::Entry& entry) {
    return outPath + "/" + TargetName(archive, entry);
}

/// The entry loop of the forms that run a frame at a time.
Routine ExtractInFrames(std::shared_ptr<Run> run, std::shared_ptr<ZipArchive> archive, std::string outPath,
                        Folders folders, std::shared_ptr<std::unordered_set<std::string>> written,
                        std::shared_ptr<int> iCount) {
    // `written` and `iCount` are null for a single archive. For a list they are shared by its
    // archives, so that they carry over from one to the next.
    for (std::int64_t i = 0; i < archive->Count(); ++i) {
        const ZipArchive::Entry entry = archive->EntryAt(i);
        const std::string path = TargetPath(outPath, *archive, entry);
        // An archive of the list replaces what an earlier one wrote, however long that is.
        const bool mayKeep = !written || !written->contains(path);
        const Handling action = Prepare(*archive, entry, path, folders, mayKeep);
        // Noted for kept files too. If two archives hold the same name with 120 bytes each, the
        // first may keep what is on the device, but the second must replace it although the length
        // fits.
        if (written && action != Handling::PassOver) written->insert(path);
        if (action == Handling::Kept) {
            run->allWriteSize += static_cast<std::int64_t>(entry.size);
            // Without a counter kept files just add to the progress, with no report and no wait.
            if (!iCount) continue;
            run->unzipSizePerSec += static_cast<std::int64_t>(entry.size);
            // True for the first kept file and then for each hundredth after it, the 101st, the
            // 201st and so on. As the counter outlives an archive, many small archives do not cost
            // a frame apiece.
            if (*iCount % kKeptPerFrame == 0) {
                *iCount = 0;
                run->Report(run->Fraction(), UnZipStep::Progress);
                if (const std::int64_t ticks = Now() - run->lastSecondTicks; ticks >= kSecond) {
                    run->ReportSpeed(ticks);
                    run->lastSecondTicks = Now();
                }
                co_await EndOfFrame();
            }
            ++*iCount;
        }
        if (action != Handling::Extract) continue;

        // Lives across the waits below, so the draft stays open from frame to frame.
        EntryCopy copy(*archive, i, path, entry.size);
        while (const size_t count = copy.Step(run->data_buffer)) {
            run->allWriteSize += static_cast<std::int64_t>(count);
            run->unzipSizePerSec += static_cast<std::int64_t>(count);
            const std::int64_t ticks = Now() - run->lastSecondTicks;
            if (ticks >= kSecond) {
                run->ReportSpeed(ticks);
                co_await EndOfFrame();
                // Taken after the wait, so that the time the frame needed does not lower the next
                // speed.
                run->lastSecondTicks = Now();
            } else if (ticks >= kFrameSpan) {
                run->Report(run->Fraction(), UnZipStep::Progress);
                co_await EndOfFrame();
            }
        }
    }
}

/// Logs a failure of a run under its prefix and reports it as the run's end; false when there is none.
bool EndsInFailure(Run& run, const std::string& failure, std::string_view prefix) {
    if (failure.empty()) return false;
    Log::Error("{} UnZipFileCo  {}", prefix, failure);
    run.Report(1, UnZipStep::Fail, failure);
    return true;
}

/// The handlers of an extraction on a thread of its own.
struct ThreadHandlers {
    MyZipTool::OnProgressChange onProgress;
    MyZipTool::OnUnzipSpdChange onSpeed;
};

/// Calls a handler of the thread form where it may run: one of the script's on the main thread, posted in
/// the order of the calls; any other on the extraction's thread. Its failure is logged and goes no
/// further, so that nothing leaves the thread.
template <class Handler, class... Arguments>
void Deliver(const Handler& handler, Arguments... arguments) {
    if (handler.IsMainThreadOnly()) {
        FrameLoop::Post([handler, arguments...] { handler(arguments...); });
    } else {
        Guarded("### MyZipTool handler", [&] { handler(arguments...); });
    }
}

}  // namespace

// `host` matters only without the thread. The thread is detached: nothing here waits for it or
// stops it, so it works on copies of its arguments alone.
void MyZipTool::UnZipFile(Ref<Component> host, std::string zipFile, std::string outPath, bool useThread,
                          std::string password, OnProgressChange onProgress, OnUnzipSpdChange onSpeed) {
    if (!useThread) {
        host->StartRoutine(UnZipFileCo(zipFile, outPath, password, onProgress, onSpeed));
        return;
    }
    auto handlers =
        std::make_shared<const ThreadHandlers>(ThreadHandlers{std::move(onProgress), std::move(onSpeed)});
    std::thread([zipFile, outPath, password, handlers]() mutable {
        {
            // These two wrappers hold the handlers as well. The inner block ends their life before
            // the last reference is moved to the main thread below, which is also why the thread's
            // lambda is mutable.
            const OnProgressChange progress = [handlers](float fraction, UnZipStep step, std::string text) {
                Deliver(handlers->onProgress, fraction, step, std::move(text));
            };
            const OnUnzipSpdChange speed = [handlers](std::int64_t bytes) {
                Deliver(handlers->onSpeed, bytes);
            };
            try {
                UnZipFileThread(zipFile, outPath, password, progress, speed);
            } catch (const std::exception& error) {
                Log::Error("### MyZipTool {}, {}", zipFile, error.what());
                progress(1, UnZipStep::Fail, error.what());
            } catch (...) {
                Log::Caught("### MyZipTool " + zipFile);
                progress(1, UnZipStep::Fail, "an unknown error");
            }
        }
        // The script's handlers are let go on the main thread, after their last call.
        FrameLoop::Post([handlers = std::move(handlers)] {});
    }).detach();
}

// A failure of the counting is reported here and ends the call normally; a later one is thrown
// without a Fail report, so UnZipFile can report it without doing so twice. The output folder must
// exist, as this form does not make it.
void MyZipTool::UnZipFileThread(const std::string& zipFile, const std::string& outPath,
                                const std::string& password, const OnProgressChange& onProgress,
                                const OnUnzipSpdChange& onSpeed) {
    Run run(onProgress, onSpeed);
    run.total = kSingleArchiveHeadroom;
    try {
        Count(zipFile, run);
    } catch (const std::exception& error) {
        Log::Error("## UnZipFileCo  {}", error.what());
        return run.Report(1, UnZipStep::Fail, error.what());
    }
    run.Report(0, UnZipStep::Begin);
    ZipArchive archive(zipFile, password);
    LogCount(run);
    for (std::int64_t i = 0; i < archive.Count(); ++i) {
        const ZipArchive::Entry entry = archive.EntryAt(i);
        const std::string path = TargetPath(outPath, archive, entry);
        const Handling action = Prepare(archive, entry, path, Folders::MustExist, true);
        if (action == Handling::Kept) run.allWriteSize += static_cast<std::int64_t>(entry.size);
        if (action != Handling::Extract) continue;
        EntryCopy copy(archive, i, path, entry.size);
        while (const size_t count = copy.Step(run.data_buffer)) {
            run.allWriteSize += static_cast<std::int64_t>(count);
            run.unzipSizePerSec += static_cast<std::int64_t>(count);
            // One reading serves as the end of this span and the start of the next, since no wait
            // lies between them.
            const std::int64_t now = Now(), ticks = now - run.lastSecondTicks;
            if (ticks >= kSecond) {
                run.ReportSpeed(ticks);
                run.lastSecondTicks = now;
            } else if (ticks >= kThreadSpan) {
                run.Report(run.Fraction(), UnZipStep::Progress);
            }
        }
    }
    SyncStorageOf(outPath);
    run.Report(1, UnZipStep::Finish);
}

// Count runs through in one go, without giving up a frame; the waits begin with the extraction.
Routine MyZipTool::UnZipFileCo(std::string zipFile, std::string outPath, std::string password,
                               OnProgressChange onProgress, OnUnzipSpdChange onSpeed) {
    // Shared, because the entry loop is a coroutine of its own and holds the run across its waits.
    const auto run = std::make_shared<Run>(onProgress, onSpeed);
    run->total = kSingleArchiveHeadroom;
    std::shared_ptr<ZipArchive> archive;
    try {
        files::MakeFolders(outPath);
        Count(zipFile, *run);
        run->Report(0, UnZipStep::Begin);
        archive = std::make_shared<ZipArchive>(zipFile, password);
        LogCount(*run);
    } catch (const std::exception& error) {
        EndsInFailure(*run, error.what(), "##");
        co_return;
    }
    std::string failure;
    try {
        co_await ExtractInFrames(run, archive, outPath, Folders::MustExist, nullptr, nullptr);
        SyncStorageOf(outPath);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (EndsInFailure(*run, failure, "##")) co_return;
    run->Report(1, UnZipStep::Finish);
}

// Counts the whole list first, so the progress covers all archives and a bad entry in the last one
// stops the run before the first is unpacked.
Routine MyZipTool::UnZipFileCo(std::vector<Patch> patchLst, std::string outPath, std::string password,
                               OnProgressChange onProgress, OnUnzipSpdChange onSpeed) {
    const auto run = std::make_shared<Run>(onProgress, onSpeed);
    const std::string cache = PathConfig::Instance().DownLoadCachePath();
    std::string failure;
    try {
        for (const Patch& patch : patchLst) Count(cache + "/" + patch.name, *run);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (EndsInFailure(*run, failure, "###")) co_return;
    LogCount(*run);

    // The share at which the next archive begins: with archives of 30 and 70 MB the Begin reports
    // carry 0 and 0.3. No headroom is added here, so the progress can reach 1 before Finish.
    float curProgress = 0;
    const auto written = std::make_shared<std::unordered_set<std::string>>();
    const auto iCount = std::make_shared<int>(0);
    for (const Patch& patch : patchLst) {
        run->Report(curProgress, UnZipStep::Begin);
        if (EnvUtils::IsDevelopmentOrEditor()) Log::Info("### Begin UnzipPatch:{}", patch.name);
        try {
            const auto archive = std::make_shared<ZipArchive>(cache + "/" + patch.name, password);
            co_await ExtractInFrames(run, archive, outPath, Folders::AreMade, written, iCount);
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (EndsInFailure(*run, failure, "###")) co_return;
        curProgress = run->Fraction();
    }
    try {
        // With no entry handled, as for an empty list, there is nothing to sync and the run goes
        // straight to Finish.
        if (!written->empty()) SyncStorageOf(outPath);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (EndsInFailure(*run, failure, "###")) co_return;
    run->Report(1, UnZipStep::Finish);
}

// Both UnZipFileCo forms go by one name in the script, so each is registered with its own argument
// types.
void MyZipTool::Describe(Type<MyZipTool>& type) {
    VANTOR_MEMBERS(type, UnZipFile, UnZipFileThread);
    type.Member(
        "UnZipFileCo",
        Overload<std::string, std::string, std::string, OnProgressChange, OnUnzipSpdChange>(&UnZipFileCo),
        "zipFile, outPath, password, OnProgressChange, OnUnzipSpdChange");
    type.Member("UnZipFileCo",
                Overload<std::vector<Patch>, std::string, std::string, OnProgressChange, OnUnzipSpdChange>(
                    &UnZipFileCo),
                "patchLst, outPath, password, OnProgressChange, OnUnzipSpdChange");
}

// The way back mirrors the way out: Base64 is undone first, then gzip. Base64 makes 4 characters
// of 3 bytes, so 300 compressed bytes become 400 characters.
std::string GZipUtil::Compress(const std::string& content, bool IsComPress) {
    if (IsComPress) return gzip::ToBase64(gzip::Compress(AsBytes(content)));
    return std::string(AsText(gzip::Decompress(gzip::FromBase64(content))));
}

Bytes GZipUtil::Compress(const Bytes& bytes, bool IsComPress) {
    if (IsComPress) return ToBytes(gzip::ToBase64(gzip::Compress(bytes)));
    return gzip::Decompress(gzip::FromBase64(AsText(bytes)));
}

void GZipUtil::Describe(Type<GZipUtil>& type) {
    type.Member("Compress", Overload<const std::string&, bool>(&GZipUtil::Compress), "content, IsComPress");
    type.Member("Compress", Overload<const Bytes&, bool>(&GZipUtil::Compress), "bytes, IsComPress");
}

VANTOR_TYPE(MyZipTool);
VANTOR_TYPE(GZipUtil);
VANTOR_ENUM(UnZipStep, None, Begin, Progress, Fail, Finish, End);
VANTOR_TYPE(ZipTools::UnzipCallback, [](Type<ZipTools::UnzipCallback>& type) {
    VANTOR_MEMBERS(type, OnPreUnzip, OnPostUnzip, OnFinished);
});
VANTOR_TYPE(UnzipCallback, [](Type<UnzipCallback>& type) {
    type.Base<ZipTools::UnzipCallback>();
    type.Constructor<Callback<void(bool)>>("onUnzipFinishEvent");
    VANTOR_MEMBERS(type, OnUnzipFinishEvent);
});
