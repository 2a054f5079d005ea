#pragma once

#include "engine/meta/Callback.h"

// The records of an update package. Their members are named as in the files, misspellings included.
// docs/packages.md has the format.
namespace Quillo {

struct BaseFileInfo {
    std::string fn;  ///< A plain file name.
    std::string md;  ///< MD5, upper case.
    std::int64_t size = 0;
};

struct ResFileInfo : BaseFileInfo {
    std::int64_t offset = -1;  ///< In the package file.
};

enum class DL_FILE_STATUS { NONE, READY, IN_DL, DL_SUCCESS, DL_FAILD, EXISTS };

/// An entry of a package as the updater tracks it.
struct DLResInfo : ResFileInfo {
    bool IsReady() const { return Status == DL_FILE_STATUS::READY; }
    bool IsDLSuccess() const {
        return Status == DL_FILE_STATUS::DL_SUCCESS || Status == DL_FILE_STATUS::EXISTS;
    }
    /// Tells each finish handler IsDLSuccess, and drops them.
    void RaiseEvent();

    DL_FILE_STATUS Status = DL_FILE_STATUS::NONE;
    int result = 0;  ///< Only carried through the state files.
    std::vector<vantor::Callback<void(bool)>> onDLFinishHandler;
    int failuresInARow = 0;
    int refusals = 0;        ///< Answers of the CDN in a row that were not the entry.
    bool isRearmed = false;  ///< A demand has let it try again once it was given up.
};

/// A package's descriptor.
struct UpdatePkgInfo {
    std::int64_t offset = 0;  ///< Of the index.
    std::int64_t size = 0;    ///< Of the index.
    std::int64_t pkgSize = 0;
    int resCnt = 0;
    std::string pkgUrl;
    int crazyTask = 5;  ///< Downloads at once while the player waits.
    bool useMd5 = true;
    std::string resVer;
};

struct PkgInfo : UpdatePkgInfo {
    std::string dlOrderUrl;
    int slientTask = 5;  ///< Downloads at once in the background.
};

bool IsPlainFileName(std::string_view name);
/// Whether a download of the entry must match its `md`. The script library's always must.
bool NeedsMd5Check(const UpdatePkgInfo& package, const BaseFileInfo& entry);

// What is unreadable is a FormatError that names `source`. Any thread.

PkgInfo ReadDescriptor(std::string_view json, std::string_view source);
/// Refuses an entry that is no plain file name or lies outside the package.
std::vector<DLResInfo> ReadIndex(std::string_view json, const UpdatePkgInfo& package,
                                 std::string_view source);
std::vector<DLResInfo> ReadSavedEntries(std::string_view json, std::string_view source);
std::vector<BaseFileInfo> ReadFileRecords(std::string_view json, std::string_view source);

/// A record or a list of them, in ASCII on one line.
std::string WriteJson(const vantor::TypeInfo& type, const void* value);
template <class T>
std::string WriteJson(const T& value) {
    return WriteJson(vantor::TypeOf<T>(), &value);
}

}  // namespace Quillo
