/*
 * Reads ZIP archives through libzip and turns its error codes into exceptions. The archive object
 * owns the libzip handle from construction to destruction, and entries are addressed by index: a
 * lookup gives name, size and kind, and opening one wraps a libzip file in an InputFile that
 * closes it. An entry reads through the archive's handle, so the archive has to stay alive while
 * its entries are read. Apart from this, one function flushes a whole file system to storage.
 */
#include "engine/archive/ZipArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>

namespace vantor {
namespace {

zip_t* Handle(void* archive) {
    return static_cast<zip_t*>(archive);
}

std::string Describe(zip_error_t* error) {
    return zip_error_strerror(error);
}

// Owns the opened libzip file and closes it on destruction. The location serves only the error
// text.
class ZipEntry : public InputFile {
public:
    ZipEntry(zip_file_t* file, std::string location, std::uint64_t size)
        : m_file(file), m_location(std::move(location)), m_size(size) {}
    ~ZipEntry() override { zip_fclose(m_file); }

    std::uint64_t Size() const override { return m_size; }

    size_t Read(std::span<std::uint8_t> buffer) override {
        size_t filled = 0;
        // zip_fread may deliver less than was asked, so the loop goes on until the buffer is full
        // or the entry ends. A result shorter than the buffer therefore means the end.
        while (filled < buffer.size()) {
            const zip_int64_t count = zip_fread(m_file, &buffer[filled], buffer.size() - filled);
            if (count < 0) {
                throw FormatError("cannot read {}: {}", m_location, Describe(zip_file_get_error(m_file)));
            }
            if (count == 0) break;
            filled += static_cast<size_t>(count);
        }
        return filled;
    }

private:
    zip_file_t* m_file;
    std::string m_location;
    std::uint64_t m_size;
};

}  // namespace

ZipArchive::ZipArchive(const std::string& path, const std::string& password) : m_path(path) {
    struct stat status;
    // Asked first so that a missing path is a FileError with its errno; what fails after this is
    // reported as a matter of format.
    if (stat(path.c_str(), &status) != 0) throw FileError("open", path, errno);
    int code = 0;
    m_archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!m_archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string text = Describe(&error);
        zip_error_fini(&error);
        throw FormatError("{} is not a readable ZIP archive: {}", path, text);
    }
    if (!password.empty() && zip_set_default_password(Handle(m_archive), password.c_str()) != 0) {
        // A constructor that throws never gets its destructor run, so the handle has to be
        // released here.
        zip_discard(Handle(m_archive));
        throw Error("cannot set the password of {}", path);
    }
}

ZipArchive::~ZipArchive() {
    zip_discard(Handle(m_archive));  // Read only, so there is nothing to write back.
}

std::int64_t ZipArchive::Count() const {
    return zip_get_num_entries(Handle(m_archive), 0);
}

ZipArchive::Entry ZipArchive::EntryAt(std::int64_t index) const {
    zip_stat_t status;
    zip_stat_init(&status);
    if (zip_stat_index(Handle(m_archive), index, 0, &status) != 0) {
        throw FormatError("{}: entry {} is damaged: {}", m_path, index,
                          Describe(zip_get_error(Handle(m_archive))));
    }
    Entry entry;
    // libzip marks which fields it filled in; the others must not be relied on, so they become an
    // empty name and size 0.
    entry.name = (status.valid & ZIP_STAT_NAME) ? status.name : "";
    entry.size = (status.valid & ZIP_STAT_SIZE) ? status.size : 0;
    entry.isFolder = !entry.name.empty() && (entry.name.back() == '/' || entry.name.back() == '\\');
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(Handle(m_archive), index, 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX) {
        // For entries made on Unix the upper 16 bits hold the file mode. Attributes 0xA1FF0000
        // give 0xA1FF, octal 120777, which is a symbolic link.
        entry.isLink = S_ISLNK(attributes >> 16);
    }
    return entry;
}

std::unique_ptr<InputFile> ZipArchive::Open(std::int64_t index) {
    const Entry entry = EntryAt(index);
    zip_file_t* file = zip_fopen_index(Handle(m_archive), index, 0);
    const std::string location = m_path + "!/" + entry.name;
    if (!file) throw FormatError("cannot open {}: {}", location, Describe(zip_get_error(Handle(m_archive))));
    return std::make_unique<ZipEntry>(file, location, entry.size);
}

void SyncStorageOf(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw FileError("sync the storage of", path, errno);
    const int result = syncfs(descriptor);
    // Saved before close, which may overwrite errno.
    const int code = errno;
    close(descriptor);
    if (result != 0) throw FileError("sync the storage of", path, code);
}

}  // namespace vantor
