#pragma once

#include <optional>

#include "update/format/PkgRecords.h"

namespace Quillo {

/// The package updater's folders and state files. Every change is ordered so that a kill at any instant
/// leaves a state that the next start reads rightly; docs/packages.md says how. It holds only paths, so
/// any thread may use a copy. A failure is a vantor::Error that names the file.
class PkgStore {
public:
    static constexpr const char* kVersionFile = "PkgVersionInfo.txt";
    static constexpr const char* kInstalledListFile = "PkgUpdateInfo.txt";

    PkgStore() = default;
    PkgStore(std::string packageFolder, std::string updateFolder);

    const std::string& PackageFolder() const { return m_packageFolder; }
    const std::string& UpdateFolder() const { return m_updateFolder; }
    /// Holds an update's files until all have come.
    std::string TempFolder() const { return m_updateFolder + "_tmp"; }

    // The package folder. Its background state is saved when every entry has come. A reader deletes
    // what it finds unreadable.

    bool HasBackgroundState() const;
    PkgInfo ReadBackgroundDescriptor() const;
    std::vector<DLResInfo> ReadBackgroundEntries() const;
    /// Whether a file of the package folder may have changed since the entries were saved.
    bool IsNewerThanBackgroundState(const std::string& path) const;
    /// After a failure there is no background state.
    void SaveBackgroundState(const PkgInfo& package, const std::vector<DLResInfo>& entries) const;
    void ForgetBackgroundState() const;

    /// Whether all files in the package folder are known to be of this version.
    bool IsFirstDownloadOf(const std::string& version) const;
    void BeginFirstDownload(const std::string& version) const;
    void ForgetFirstDownload() const;

    // The update folder.

    std::string InstalledVersion() const;
    bool HasInstalledList() const;
    /// An unreadable list takes the version with it.
    std::vector<BaseFileInfo> ReadInstalledList() const;
    /// From here until RecordInstalled, the next start wipes the update folder.
    void ForgetInstalled() const;
    /// After a failure the update folder is gone.
    void RecordInstalled(const std::string& version, std::string_view listJson) const;
    /// Moves files from the temp folder into the update folder, and records them under `version`.
    void InstallUpdate(const std::string& version, const std::vector<BaseFileInfo>& downloaded) const;

private:
    std::string BesidePackage(const char* name) const;
    std::string BesideUpdate(const char* name) const;

    std::string m_packageFolder;
    std::string m_updateFolder;
};

}  // namespace Quillo
