#include "update/package/PkgStore.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/io/Files.h"

using namespace vantor;

namespace Quillo {
namespace {

constexpr const char* kBackgroundDescriptorFile = "bgPkgInfo.txt";
constexpr const char* kBackgroundEntriesFile = "bgDLResInfo.txt";
constexpr const char* kFirstDownloadFile = "lastDLVersion.txt";

std::string WithoutTrailingSeparators(std::string folder) {
    return folder.erase(folder.find_last_not_of("/\\") + 1);
}

std::optional<std::string> ReadVersion(const std::string& path) {
    if (!files::Exists(path)) return std::nullopt;
    const std::string content = files::ReadText(path);
    return text::Replace(text::Split(content, '\n').front(), "\r", "");
}

/// Runs `work`. When it fails, so does this, after `cleanUp` has had its turn.
template <class Work, class CleanUp>
auto OrElse(Work work, CleanUp cleanUp) try {
    return work();
} catch (const std::exception&) {
    Guarded("the package updater cannot clean up", cleanUp);
    throw;
}

template <class Reader>
auto ReadOrRemove(const std::string& path, Reader read) {
    return OrElse([&] { return read(files::ReadText(path), path); }, [&] { files::Remove(path); });
}

}  // namespace

PkgStore::PkgStore(std::string packageFolder, std::string updateFolder)
    : m_packageFolder(WithoutTrailingSeparators(std::move(packageFolder))),
      m_updateFolder(WithoutTrailingSeparators(std::move(updateFolder))) {}

std::string PkgStore::BesidePackage(const char* name) const {
    return files::FolderOf(m_packageFolder) + "/" + name;
}

std::string PkgStore::BesideUpdate(const char* name) const {
    return files::FolderOf(m_updateFolder) + "/" + name;
}

bool PkgStore::HasBackgroundState() const {
    return files::Exists(BesidePackage(kBackgroundDescriptorFile));
}

PkgInfo PkgStore::ReadBackgroundDescriptor() const {
    return ReadOrRemove(BesidePackage(kBackgroundDescriptorFile), ReadDescriptor);
}

std::vector<DLResInfo> PkgStore::ReadBackgroundEntries() const {
    return ReadOrRemove(BesidePackage(kBackgroundEntriesFile), ReadSavedEntries);
}

bool PkgStore::IsNewerThanBackgroundState(const std::string& path) const {
    using std::filesystem::last_write_time;
    return last_write_time(path) >= last_write_time(BesidePackage(kBackgroundEntriesFile));
}

void PkgStore::SaveBackgroundState(const PkgInfo& package, const std::vector<DLResInfo>& entries) const {
    const auto save = [&] {
        files::Sync(m_packageFolder);
        // The descriptor vouches for the entries, so it must never be the newer of the two.
        files::Replace(BesidePackage(kBackgroundEntriesFile), WriteJson(entries));
        files::Replace(BesidePackage(kBackgroundDescriptorFile), WriteJson(package));
    };
    OrElse(save, [&] { ForgetBackgroundState(); });
    ForgetFirstDownload();
}

void PkgStore::ForgetBackgroundState() const {
    files::Remove(BesidePackage(kBackgroundDescriptorFile));
    files::Remove(BesidePackage(kBackgroundEntriesFile));
}

bool PkgStore::IsFirstDownloadOf(const std::string& version) const {
    return ReadVersion(BesidePackage(kFirstDownloadFile)) == version;
}

void PkgStore::BeginFirstDownload(const std::string& version) const {
    files::Sync(m_packageFolder);  // Files of other versions must stay deleted.
    files::Replace(BesidePackage(kFirstDownloadFile), version);
}

void PkgStore::ForgetFirstDownload() const {
    files::Remove(BesidePackage(kFirstDownloadFile));
}

std::string PkgStore::InstalledVersion() const {
    return ReadVersion(BesideUpdate(kVersionFile)).value_or("1.0.0.0");
}

bool PkgStore::HasInstalledList() const {
    return files::Exists(BesideUpdate(kInstalledListFile));
}

std::vector<BaseFileInfo> PkgStore::ReadInstalledList() const {
    const std::string path = BesideUpdate(kInstalledListFile);
    return OrElse([&] { return ReadFileRecords(files::ReadText(path), path); }, [&] { ForgetInstalled(); });
}

void PkgStore::ForgetInstalled() const {
    files::Remove(BesideUpdate(kInstalledListFile));
    files::Remove(BesideUpdate(kVersionFile));
    files::Sync(files::FolderOf(m_updateFolder));
}

void PkgStore::RecordInstalled(const std::string& version, std::string_view listJson) const {
    const auto record = [&] {
        files::Sync(m_updateFolder);
        files::Replace(BesideUpdate(kVersionFile), version);
        files::Replace(BesideUpdate(kInstalledListFile), listJson);
    };
    OrElse(record, [&] {
        ForgetInstalled();
        files::RemoveFolder(m_updateFolder);
    });
}

void PkgStore::InstallUpdate(const std::string& version, const std::vector<BaseFileInfo>& downloaded) const {
    std::vector<BaseFileInfo> records = ReadInstalledList();
    std::unordered_map<std::string, size_t> places;
    for (size_t i = 0; i < records.size(); ++i) places[records[i].fn] = i;

    ForgetInstalled();
    files::MakeFolders(m_updateFolder);
    for (const BaseFileInfo& file : downloaded) {
        files::Move(files::JoinInside(TempFolder(), file.fn), files::JoinInside(m_updateFolder, file.fn));
        if (const auto place = places.find(file.fn); place != places.end()) {
            records[place->second] = file;
        } else {
            records.push_back(file);
        }
    }
    RecordInstalled(version, WriteJson(records));
}

}  // namespace Quillo
