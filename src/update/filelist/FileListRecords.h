#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The records of the file-list road, named as in their files. docs/filelist.md has the formats.

/// One line of a file list, "UpdateInfo.txt".
struct UpdateFileInfo {
    std::string FileName;  ///< Relative to the resource folder; the updater's working copies begin "/Res/".
    std::string MD5;       ///< Hexadecimal.
    int FileSize = 0;      ///< Bytes; 0 when the list's value does not parse.
};

/// A file list in its order. Names are unique.
using UpdateFileList = std::vector<UpdateFileInfo>;

/// Where the base archives of one app version lie on the CDN.
struct Route {
    std::string appVer;   ///< The app's own version, as the app reports it.
    std::string baseVer;  ///< Line 1 of the app package's version file.
    std::string route;    ///< A folder below the platform's base-resource folder.
};

/// "PatchPath.txt".
struct PatchPath {
    std::vector<Route> routes;
};

/// One base archive.
struct Patch {
    std::string name;  ///< Relative to the route's folder and to the download cache.
    std::string md5;   ///< Upper case; compared exactly.
    std::string size;  ///< Bytes, as a decimal text.
};

/// "PatchCfg.txt": the archives in the order of unpacking.
struct PatchCfg {
    std::string version;  ///< Carried, not read.
    std::vector<Patch> patchs;
};

/// Adds an archive's size to the bytes of a list when it is a size: a decimal count of bytes, not
/// negative, that keeps the sum far within what any storage holds (so that twice the sum, less the free
/// storage, still fits). False, with `total` unchanged, for any other. Any thread.
bool AddPatchSize(const Patch& patch, std::int64_t& total);

// Readers of the CDN's documents. Anything amiss, a name that would leave its folder among it, is a
// FormatError that names `source`. Any thread.

PatchPath ReadPatchPath(std::string_view json, std::string_view source);
PatchCfg ReadPatchCfg(std::string_view json, std::string_view source);
