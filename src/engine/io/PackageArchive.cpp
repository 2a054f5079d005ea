#include "engine/io/PackageArchive.h"

#include <zip.h>

#include <cerrno>
#include <map>
#include <mutex>

#include "engine/base/Forever.h"

namespace vantor {
namespace {

struct OpenArchives {
    /// The caller holds the mutex.
    zip_t* Get(const std::string& path) {
        if (const auto known = byPath.find(path); known != byPath.end()) return known->second;
        zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
        if (!archive) throw FormatError("{} is not a readable ZIP archive", path);
        return byPath[path] = archive;
    }

    std::mutex mutex;  // libzip allows one thread at a time in an archive and its entries.
    std::map<std::string, zip_t*> byPath;
};

class ArchiveEntry : public InputFile {
public:
    ArchiveEntry(const std::string& path, const std::string& entry) : m_location(path + "!/" + entry) {
        std::lock_guard lock(m_archives.mutex);
        zip_t* archive = m_archives.Get(path);
        zip_stat_t status;
        if (zip_stat(archive, entry.c_str(), 0, &status) != 0) throw FileError("open", m_location, ENOENT);
        m_size = status.size;
        m_file = zip_fopen_index(archive, status.index, 0);
        if (!m_file) throw FileError("open", m_location, EIO);
    }

    ~ArchiveEntry() override {
        std::lock_guard lock(m_archives.mutex);
        zip_fclose(m_file);
    }

    std::uint64_t Size() const override { return m_size; }

    size_t Read(std::span<std::uint8_t> buffer) override {
        // In pieces, so that a long read on the pool does not keep the main thread from the archive.
        constexpr size_t kPiece = 256 << 10;
        size_t filled = 0;
        while (filled < buffer.size()) {
            std::lock_guard lock(m_archives.mutex);
            const auto count = zip_fread(m_file, &buffer[filled], std::min(buffer.size() - filled, kPiece));
            if (count < 0) throw FileError("read", m_location, EIO);
            if (count == 0) break;
            filled += count;
        }
        return filled;
    }

private:
    OpenArchives& m_archives = Forever<OpenArchives>();
    std::string m_location;
    zip_file_t* m_file = nullptr;
    std::uint64_t m_size = 0;
};

}  // namespace

bool PackageArchive::Has(const std::string& archive, const std::string& entry) {
    auto& archives = Forever<OpenArchives>();
    std::lock_guard lock(archives.mutex);
    return zip_name_locate(archives.Get(archive), entry.c_str(), 0) >= 0;
}

std::unique_ptr<InputFile> PackageArchive::Open(const std::string& archive, const std::string& entry) {
    return std::make_unique<ArchiveEntry>(archive, entry);
}

}  // namespace vantor
