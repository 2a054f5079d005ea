/*
 * Helpers for whole files, folders and path names. Reads take any location, so they also reach
 * into archives, while changes take plain paths. Replace and Copy write through FileReplacement,
 * whose Commit comes back here for Move and Sync. The name functions at the end work on the text
 * alone and never touch the storage.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/base/ScopeExit.h"
#include "engine/base/Text.h"
#include "engine/io/Location.h"
#include "engine/io/PackageArchive.h"

namespace vantor::files {

namespace fs = std::filesystem;

bool Exists(std::string_view location) {
    const Location place = Location::Parse(location);
    if (!place.entry.empty()) return PackageArchive::Has(place.path, place.entry);
    // Any failure to look counts as absent.
    std::error_code ignored;
    return fs::is_regular_file(place.path, ignored);
}

Bytes ReadBytes(std::string_view location) {
    const auto file = InputFile::Open(location);
    // The size is only a hint: an archive can claim any, and reading past it verifies the checksum.
    constexpr std::uint64_t kMostOnTrust = 64 << 20;
    // The extra byte lets a file of the stated size end the loop in one round: 10 bytes in a
    // buffer of 11 leave it unfilled, which proves that the end was reached. A full buffer doubles
    // and reads on.
    Bytes bytes(std::min(file->Size(), kMostOnTrust) + 1);
    size_t filled = 0;
    while ((filled += file->Read(std::span(bytes).subspan(filled))) == bytes.size()) bytes.resize(filled * 2);
    bytes.resize(filled);
    return bytes;
}

std::string ReadText(std::string_view location) {
    return text::Decode(ReadBytes(location));
}

bool IsFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool LiesIn(const std::string& path, const std::string& folder) {
    std::error_code ignored;
    const fs::path relative =
        fs::relative(fs::absolute(path, ignored), fs::absolute(folder, ignored), ignored);
    // "/a/b/c" against "/a/b" gives "c" and lies inside; "/a/x" gives "../x" and does not. The
    // folder itself gives "." and counts as inside. A failure leaves the path empty, which means
    // no.
    return !relative.empty() && *relative.begin() != "..";
}

std::optional<std::uint64_t> SizeOf(const std::string& path) {
    std::error_code error;
    const std::uint64_t size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

std::vector<std::string> ListBelow(const std::string& folder) {
    std::vector<std::string> names;
    try {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder));
        }
    } catch (const fs::filesystem_error& error) {
        throw FileError("list", folder, error.code().value());
    }
    // The iterator promises no order, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

void Replace(const std::string& path, ByteView bytes) {
    FileReplacement file(path);
    file.Write(bytes);
    file.Commit();
}

void Replace(const std::string& path, std::string_view text) {
    Replace(path, AsBytes(text));
}

// A failure midway leaves `toPath` as it was, since the pieces go to a draft until Commit.
void Copy(std::string_view fromLocation, const std::string& toPath) {
    const auto source = InputFile::Open(fromLocation);
    FileReplacement target(toPath);
    Bytes buffer(256 << 10);
    while (const size_t count = source->Read(buffer)) target.Write(ByteView(buffer).first(count));
    target.Commit();
}

void Move(const std::string& from, const std::string& to) {
    FileFaults::Count("move a file to", to);
    if (rename(from.c_str(), to.c_str()) == 0) return;
    if (errno != EXDEV) throw FileError("move " + from + " to", to, errno);
    // The cache may lie on another storage than the persistent folder.
    Copy(from, to);
    // Only after the copy is committed, so that a kill in between leaves two files rather than
    // none.
    Remove(from);
}

void Sync(const std::string& path) {
    FileFaults::Count("sync", path);
    // Opening for reading is enough for fsync, and the only way to open a folder.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw FileError("sync", path, errno);
    const ScopeExit closing([&] { close(descriptor); });
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (fsync(descriptor) != 0 && errno != EINVAL) throw FileError("sync", path, errno);
}

void MakeFolders(const std::string& path) {
    // Returns before counting, so a folder that exists does not use up an injected fault.
    if (path.empty() || IsFolder(path)) return;
    FileFaults::Count("make the folder", path);
    std::error_code error;
    fs::create_directories(path, error);
    if (error) throw FileError("make the folder", path, error.value());
}

void Remove(const std::string& path) {
    FileFaults::Count("remove", path);
    // A file that is already missing counts as removed.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) throw FileError("remove", path, errno);
}

void RemoveFolder(const std::string& path) {
    if (!IsFolder(path)) return;
    FileFaults::Count("remove", path);
    std::error_code error;
    fs::remove_all(path, error);
    if (error) throw FileError("remove", path, error.value());
}

std::string FolderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    // "a/b" gives "a" and "b" gives ".". Keeping at least one character makes "/b" give "/"
    // instead of an empty path.
    return slash == path.npos ? "." : std::string(path.substr(0, std::max<size_t>(slash, 1)));
}

std::string_view NameOf(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

std::string_view ExtensionOf(std::string_view path) {
    const std::string_view name = NameOf(path);
    // The dot is sought in the name alone, so "a.b/c" has no extension. The result keeps its dot:
    // "x.tar.gz" gives ".gz", and ".x" is all extension.
    return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.size() - ExtensionOf(path).size());
}

// Backslashes count as separators. A ".." is refused wherever it stands as a step, even in
// "a/../b", while "a..b" passes. Names without a real step, such as "" or "./", are refused too,
// as they would mean the folder itself.
bool StaysInside(std::string_view name) {
    const std::string path = text::Replace(name, "\\", "/");
    const bool hasDrive = path.size() > 1 && path[1] == ':';
    if (path.starts_with('/') || hasDrive || path.find('\0') != path.npos) return false;

    const auto steps = text::Split(path, '/');
    const auto namesSomething = [](std::string_view step) { return !step.empty() && step != "."; };
    return std::ranges::count(steps, "..") == 0 && std::ranges::any_of(steps, namesSomething);
}

std::string JoinInside(std::string_view folder, std::string_view name) {
    if (!StaysInside(name)) throw FormatError("the name \"{}\" leads outside {}", name, folder);
    return fmt::format("{}{}{}", folder, folder.ends_with('/') ? "" : "/", text::Replace(name, "\\", "/"));
}

}  // namespace vantor::files
