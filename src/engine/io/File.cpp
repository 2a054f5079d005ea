/*
 * Reads and writes files through POSIX descriptors and turns failures into FileError.
 * InputFile::Open chooses between a plain file and an archive entry by the parsed location.
 * FileReplacement builds on OutputFile: it writes a draft, syncs it and moves it over the real
 * name. The changing operations first pass through FileFaults::Count, which shares its state
 * across the process.
 */
#include "engine/io/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include "engine/io/Files.h"
#include "engine/io/Location.h"
#include "engine/io/PackageArchive.h"

namespace vantor {
namespace {

// Operations left until the fault strikes; 0 means that none is awaited.
std::atomic<int> g_operationsToFault = 0;
std::atomic<bool> g_isFaultLasting = false;
std::atomic<bool> g_hasFaultStruck = false;

class PlainFile : public InputFile {
public:
    explicit PlainFile(std::string path)
        : m_path(std::move(path)), m_descriptor(open(m_path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (m_descriptor < 0) throw FileError("open", m_path, errno);
        struct stat status {};
        // Opening a folder for reading succeeds, so it has to be refused here. The destructor does
        // not run when a constructor throws, hence the close by hand.
        if (fstat(m_descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
            close(m_descriptor);
            throw FileError("open", m_path, EISDIR);
        }
        m_size = status.st_size;
    }
    ~PlainFile() override { close(m_descriptor); }

    std::uint64_t Size() const override { return m_size; }

    size_t Read(std::span<std::uint8_t> buffer) override {
        size_t filled = 0;
        // One read may give less than was asked for, so it goes on until the buffer is full or the
        // file ends. An interrupted read is tried again.
        while (filled < buffer.size()) {
            const ssize_t count = read(m_descriptor, buffer.data() + filled, buffer.size() - filled);
            if (count == 0) break;
            if (count < 0 && errno != EINTR) throw FileError("read", m_path, errno);
            if (count > 0) filled += count;
        }
        return filled;
    }

private:
    std::string m_path;
    int m_descriptor;
    std::uint64_t m_size = 0;
};

// Runs while `m_draft` is being initialised: the folder has to exist before OutputFile creates the
// draft in it. `m_path` must stay declared before `m_draft`, since it is the argument.
std::string PrepareDraft(const std::string& path) {
    files::MakeFolders(files::FolderOf(path));
    return path + ".new~";
}

}  // namespace

FileError::FileError(std::string_view action, std::string_view path, int code)
    : Error("cannot {} {}: {}", action, path,
            code == ENOSPC || code == EDQUOT ? "Disk full" : std::generic_category().message(code)),
      m_code(code) {}

std::unique_ptr<InputFile> InputFile::Open(std::string_view location) {
    Location place = Location::Parse(location);
    if (place.entry.empty()) return std::make_unique<PlainFile>(std::move(place.path));
    return PackageArchive::Open(place.path, place.entry);
}

OutputFile::OutputFile(std::string path, Mode mode) : m_path(std::move(path)) {
    // Counted before the open, so that an injected fault neither creates nor truncates the file.
    FileFaults::Count("create", m_path);
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Append ? O_APPEND : O_TRUNC);
    m_descriptor = open(m_path.c_str(), flags, 0666);
    if (m_descriptor < 0) throw FileError("create", m_path, errno);
}

OutputFile::~OutputFile() {
    close(m_descriptor);
}

void OutputFile::Write(ByteView bytes) {
    FileFaults::Count("write", m_path);
    while (!bytes.empty()) {
        const ssize_t count = write(m_descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) throw FileError("write", m_path, errno);
        // A write may take only part of the bytes; the rest goes in the next round.
        if (count > 0) bytes = bytes.subspan(count);
    }
}

void OutputFile::Sync() {
    FileFaults::Count("sync", m_path);
    if (fdatasync(m_descriptor) != 0) throw FileError("sync", m_path, errno);
}

void OutputFile::BeginSync() {
    sync_file_range(m_descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);  // Only a hint: Sync reports any failure.
}

FileReplacement::FileReplacement(std::string path) : m_path(std::move(path)), m_draft(PrepareDraft(m_path)) {}

FileReplacement::~FileReplacement() {
    if (!m_isCommitted) unlink(m_draft.Path().c_str());
}

// The order matters. The draft is synced before the move, or a power cut could leave the name on
// incomplete contents. The folder is synced last, to make the rename itself last. The flag is set
// before that, because the draft's name is already gone: if the folder's sync throws, the new file
// is in place all the same.
void FileReplacement::Commit() {
    m_draft.Sync();
    files::Move(m_draft.Path(), m_path);
    m_isCommitted = true;
    files::Sync(files::FolderOf(m_path));
}

void FileFaults::FailAt(int nth, Lasting lasting) {
    g_hasFaultStruck = false;
    g_isFaultLasting = lasting == Lasting::ForGood;
    // Set last, so that the flags are ready when the countdown begins.
    g_operationsToFault = nth;
}

bool FileFaults::Clear() {
    g_operationsToFault = 0;
    return g_hasFaultStruck.exchange(false);
}

void FileFaults::Count(std::string_view action, std::string_view path) {
    // After FailAt(2) the first operation takes the counter to 1 and passes, the second takes it
    // to 0 and throws. With Once the later ones pass; with ForGood they throw until Clear resets
    // the struck flag.
    const bool isDue = g_operationsToFault > 0 && --g_operationsToFault == 0;
    if (!isDue && !(g_hasFaultStruck && g_isFaultLasting)) return;
    g_hasFaultStruck = true;
    throw FileError(action, path, ENOSPC);
}

}  // namespace vantor
