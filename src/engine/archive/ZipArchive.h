#pragma once

#include <memory>
#include <string>

#include "engine/io/File.h"

namespace vantor {

/// A ZIP archive, read entry by entry, optionally with a password. One thread at a time may use it and
/// the entries it has opened.
class ZipArchive {
public:
    struct Entry {
        std::string name;        ///< As stored; a folder's ends with "/".
        std::uint64_t size = 0;  ///< Uncompressed.
        bool isFolder = false;
        bool isLink = false;  ///< A symbolic link, which nothing here makes.
    };

    /// A missing or damaged archive is a FileError or a FormatError. An empty password is none.
    explicit ZipArchive(const std::string& path, const std::string& password = "");
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const std::string& Path() const { return m_path; }
    std::int64_t Count() const;
    Entry EntryAt(std::int64_t index) const;
    /// Reads the entry from its start. A read past its end gives nothing; a wrong password, damaged data
    /// or a checksum that does not match is a FileError, at the latest when the last byte is read.
    std::unique_ptr<InputFile> Open(std::int64_t index);

private:
    std::string m_path;
    void* m_archive = nullptr;
};

/// Waits until everything written to the file system that holds `path` is on the storage: one wait for
/// many files that need not each be synced. A failure is a FileError.
void SyncStorageOf(const std::string& path);

}  // namespace vantor
