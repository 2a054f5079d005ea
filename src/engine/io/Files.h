#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/File.h"

/// Whole-file operations. A failure is a FileError. Any thread.
namespace vantor::files {

// Reading takes any location of InputFile.

bool Exists(std::string_view location);  ///< As a file; a folder does not count.
Bytes ReadBytes(std::string_view location);
std::string ReadText(std::string_view location);  ///< Decoded as by text::Decode.

// The rest takes plain paths.

bool IsFolder(const std::string& path);
/// Whether `path` is `folder` or lies below it, with links followed. Neither need exist.
bool LiesIn(const std::string& path, const std::string& folder);
/// None when there is no such file.
std::optional<std::uint64_t> SizeOf(const std::string& path);
/// The files in a folder and below it, by their paths from that folder, sorted.
std::vector<std::string> ListBelow(const std::string& folder);

/// Writes a whole file through a FileReplacement.
void Replace(const std::string& path, ByteView bytes);
void Replace(const std::string& path, std::string_view text);
void Copy(std::string_view fromLocation, const std::string& toPath);
/// Renames, replacing any file at `to` in one step.
void Move(const std::string& from, const std::string& to);
/// Waits until a file's bytes, or a folder's names, are on the storage.
void Sync(const std::string& path);
/// These three succeed when there is nothing to do.
void MakeFolders(const std::string& path);
void Remove(const std::string& path);
void RemoveFolder(const std::string& path);

// Paths as texts.

std::string FolderOf(std::string_view path);          ///< "a/b" of "a/b/c.txt"; "." of "c.txt".
std::string_view NameOf(std::string_view path);       ///< "c.txt" of "a/b/c.txt".
std::string_view ExtensionOf(std::string_view path);  ///< ".txt" of "a/b/c.txt"; may be empty.
std::string_view WithoutExtension(std::string_view path);

/// Whether a name from outside the program stays inside whatever folder it is joined to: it is
/// relative, not empty, and has no ".." step, drive or NUL. A backslash counts as a slash.
bool StaysInside(std::string_view name);
/// Joins such a name to a folder. One that would leave it is a FormatError.
std::string JoinInside(std::string_view folder, std::string_view name);

}  // namespace vantor::files
