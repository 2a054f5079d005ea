#pragma once

#include <functional>
#include <future>

#include "update/format/PkgRecords.h"

namespace Quillo {

/// Builds the packages that the updater reads, and unpacks them again for checking. It logs through
/// LogUtil. A result of false means that an input was missing or a file failed.
class PkgTool {
public:
    /// Told the number of files done and in all, on the thread that does the work.
    static inline std::function<void(size_t, size_t)> onProgress;

    // The builders throw for a file that they cannot read or write.

    /// Writes the files below `ResDir` back to back, except those that end in ".zip".
    static std::vector<ResFileInfo> BuildPkg(const std::string& ResDir, const std::string& pkgFile);
    static bool BuildAllResPkg(const std::string& SrcFileDir, const std::string& pkgFile,
                               const std::string& pkgInfoFile, const std::string& resVer,
                               const std::string& pkgUrl, const std::string& dlOrderUrl, int slientTask,
                               int crazyTask, bool usedMd5);
    static bool BuildUpdatePkg(const std::string& SrcFileDir, const std::string& pkgFile,
                               const std::string& pkgInfoFile, const std::string& resVer,
                               const std::string& pkgUrl, int crazyTask, bool usedMd5);

    /// Empties `unZipDir` first. The index goes there too, as "pkgInfo.txt".
    static bool UnzipPkg(const std::string& pkgFile, const std::string& unZipDir,
                         const std::string& pkgInfoFile);
    /// Works on a thread of its own. The future throws when the descriptor or the index cannot be had.
    static std::future<bool> UnzipCDNPkg(std::string unZipDir, std::string pkgInfoUrl, bool isClean);
};

}  // namespace Quillo
