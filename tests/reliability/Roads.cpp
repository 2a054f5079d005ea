/*
 * Builds the two update roads that the campaigns run on, and compares the device with what the CDN
 * published. Each constructor publishes an old version, installs it with the real client, keeps a
 * copy of the resulting data folder and only then publishes the new version. Prepare restores that
 * copy, or an empty device, before a trial. Afterwards Difference demands exactly the new version,
 * while WrongFile accepts any mix of intact old and new files.
 */
#include "Roads.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "support/core/Process.h"
#include "support/core/TestWorld.h"
#include "support/web/FileListCdn.h"
#include "support/web/PackageCdn.h"

using namespace vantor;
using Json = nlohmann::json;

namespace {

const char* const kScript = "tests/reliability/Campaign.dll";
// Prepare writes these before every trial, and SettingsDifference looks for each key again
// afterwards.
const char* const kSettings = R"({"UserAccount": "player-7", "keyGSShadow": 2})";

// Names of files still being written beside their place. A check for exactness does not skip them,
// so a draft left after a finished update counts as a difference.
bool IsDraft(const std::string& name) {
    return name.ends_with(".tmp") || name.ends_with(".new~");
}

// A device that has installed nothing yet has no such folder, which counts as holding no files.
std::vector<std::string> FilesBelow(const std::string& folder) {
    return files::IsFolder(folder) ? files::ListBelow(folder) : std::vector<std::string>{};
}

// A missing file and an empty one both give "", so callers cannot tell them apart.
std::string ReadIfThere(const std::string& path) {
    return files::Exists(path) ? files::ReadText(path) : "";
}

// The target goes first: leftovers of an earlier trial would otherwise mix with the copy, and
// std::filesystem::copy fails on files that already exist.
void CopyFolder(const std::string& from, const std::string& to) {
    files::RemoveFolder(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

/// The files of a package as the CDN serves them: name to bytes.
std::map<std::string, std::string> Entries(const std::string& package, const std::string& descriptor) {
    std::string text = files::ReadText(descriptor);
    // Drops a UTF-8 byte order mark, which is three bytes long.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    const Json about = Json::parse(text);
    const std::string bytes = files::ReadText(package);
    // The descriptor says where in the package the index lies, and the index says the same of each
    // file. All offsets count from the start of the package: an entry with offset 100 and size 20
    // is bytes 100 to 119.
    const Json index = Json::parse(bytes.substr(about["offset"].get<size_t>(), about["size"].get<size_t>()));
    std::map<std::string, std::string> found;
    for (const Json& entry : index) {
        found[entry["fn"]] = bytes.substr(entry["offset"].get<size_t>(), entry["size"].get<size_t>());
    }
    return found;
}

/// The first file of `folder` whose name `expected` lacks or whose bytes differ; with `isExact`, also
/// the first that `expected` names and the folder lacks.
std::string FirstDifferent(const std::string& folder, const std::map<std::string, std::string>& expected,
                           bool isExact) {
    for (const std::string& name : FilesBelow(folder)) {
        if (!isExact && IsDraft(name)) continue;
        const auto found = expected.find(name);
        if (found == expected.end() || files::ReadText(folder + "/" + name) != found->second)
            return folder + "/" + name;
    }
    // Missing files matter only for an exact match; an update that was cut short may lack some.
    if (!isExact) return "";
    for (const auto& [name, bytes] : expected) {
        if (!files::Exists(folder + "/" + name)) return folder + "/" + name + " (missing)";
    }
    return "";
}

class PackageRoad : public Road {
public:
    // The base class is constructed before world and cdn, so its constructor may only keep where
    // they are, not use them.
    explicit PackageRoad(size_t bytes) : Road(world.folder, cdn.server), cdn(BuildPath(kScript)) {
        world.AddToPackage("StreamingAssets/VersionInfo.txt", "1.0.0.0\nstore");
        world.AddToPackage("StreamingAssets/AssetBundles/client.txt", "[]");
        files::Copy(BuildPath("sample/android/classes.jar"), world.folder / "app/classes.jar");
        // With 1 MiB this writes noise000 to noise015. The later call, with half the bytes and
        // another seed, rewrites noise000 to noise007 under the same names and leaves the rest
        // alone.
        AddNoise(bytes, 1);
        cdn.Publish("package", "1.0.0.1", "old");
        // The first update equals the package, so the old version is the package's own content.
        // Later only the update is published anew.
        cdn.Publish("update", "1.0.0.1", "old");
        InstallOldVersion("all in place 1.0.0.1 old");
        // The update changes the view and half the other files.
        AddNoise(bytes / 2, 2);
        cdn.Publish("update", "1.0.0.2", "new");
        m_package = Entries(cdn.Path("cdn/res/pkgs/package.pkg"), cdn.Path("cdn/res/pkgs/package.json"));
        // Only what the update changes lands in the update folder.
        for (const auto& [name, bytes] :
             Entries(cdn.Path("cdn/res/pkgs/update.pkg"), cdn.Path("cdn/res/pkgs/update.json"))) {
            // Keeps files that the package lacks or holds with other bytes.
            if (!m_package.contains(name) || m_package.at(name) != bytes) m_changed[name] = bytes;
        }
    }

    std::string Name() const override { return "the package road"; }
    // The path brings its own slash: "/res/a" becomes "cdn/res/a".
    std::string CdnFile(std::string_view path) const override { return cdn.Path("cdn" + std::string(path)); }
    std::string Success() const override { return "all in place 1.0.0.2 new"; }

    std::vector<std::pair<std::string, std::string>> Phases() const override {
        return {{"Orbek BeginInit", "initialisation"},
                {"Orbek BeginUpdateResBegin", "update download"},
                {"Orbek BeginUpdateLocalResLst", "installation"},
                {"Orbek StartBgDL", "background download"},
                {"script reached", "background download, script running"}};
    }

    // The time limit is given in frames: at 60 a second, 20 seconds are 1200 frames.
    std::vector<std::string> Line(int seconds) const override {
        return {BuildPath("bin/orvalen"),
                "--no-draw",
                "--device",
                "android",
                "--app",
                world.folder / "app",
                "--data",
                Data(),
                "--fps",
                "60",
                "--frames",
                std::to_string(seconds * 60),
                "--set",
                "cdn.main=" + cdn.server.Url()};
    }

    // The version file is compared first, then both folders exactly: the package's files in one,
    // and in the other only those that the update changed.
    std::string Difference() const override {
        if (const std::string version = ReadIfThere(Data() + "/files/Res/PkgVersionInfo.txt");
            version != "1.0.0.2")
            return "PkgVersionInfo.txt holds \"" + version + "\"";
        for (const auto& [folder, expected] :
             {std::pair{"/files/PkgRes/Res", &m_package}, {"/files/Res/Res", &m_changed}}) {
            if (std::string found = FirstDifferent(Data() + folder, *expected, true); !found.empty())
                return found;
        }
        return "";
    }

    std::string WrongFile() const override {
        // The package is the same before and after the update, so its folder has just one right
        // content.
        if (std::string found = FirstDifferent(Data() + "/files/PkgRes/Res", m_package, false);
            !found.empty())
            return found;
        // The update folder holds files of the old update, which is the package, or of the new one.
        for (const std::string& name : FilesBelow(Data() + "/files/Res/Res")) {
            const std::string path = Data() + "/files/Res/Res/" + name;
            if (IsDraft(name)) continue;
            const std::string bytes = files::ReadText(path);
            // Name and bytes must come from the same version; a file put together from parts of
            // both matches neither.
            const auto isIn = [&](const auto& entries) {
                return entries.contains(name) && entries.at(name) == bytes;
            };
            if (!isIn(m_package) && !isIn(m_changed)) return path;
        }
        return InstalledListDisagrees();
    }

private:
    void AddNoise(size_t bytes, unsigned seed) {
        for (const auto& [name, content] : Noise(bytes, seed))
            files::Replace(cdn.Path("content/BundleData/" + name), content);
    }

    /// What the installed list vouches for is what a loader finds first: the update's file, else the
    /// package's.
    std::string InstalledListDisagrees() const {
        const std::string list = Data() + "/files/Res/PkgUpdateInfo.txt";
        // Without an installed list nothing is vouched for yet, as on a device whose first install
        // was cut short.
        if (!files::Exists(list)) return "";
        const Json records = Json::parse(files::ReadText(list));
        for (const Json& record : records) {
            const std::string name = record["fn"];
            std::string path = Data() + "/files/Res/Res/" + name;
            if (!files::Exists(path)) path = Data() + "/files/PkgRes/Res/" + name;
            // A listed file that is in neither folder is passed over; only one that is there with
            // another MD5 is reported.
            if (files::Exists(path) && Md5OfFile(path) != record["md"])
                return path + ", as the installed list has it";
        }
        return "";
    }

    TestWorld world;
    PackageCdn cdn;
    std::map<std::string, std::string> m_package;
    std::map<std::string, std::string> m_changed;
};

class FileListRoad : public Road {
public:
    explicit FileListRoad(size_t bytes)
        : Road(client.world.folder, cdn.server), cdn(BuildPath(kScript)), client(cdn, true) {
        // A minimal app: its base resources come as two archives.
        const auto noise = Noise(bytes, 1);
        const std::map<std::string, std::string> old(noise.begin(), noise.end());
        // Build returns the folder of the finished bundles. Both folders are kept, because the
        // checks read the expected bytes from them.
        m_oldBundles = cdn.Build("old", old);
        cdn.PublishBase(m_oldBundles, 2);
        cdn.Publish("1.0.0.0", m_oldBundles);
        InstallOldVersion("all in place 1.0.0.0 old");
        auto changed = old;
        // Starts from a copy of the old files and overwrites the first half by name, so every old
        // name also exists in the new version.
        for (const auto& [name, content] : Noise(bytes / 2, 2)) changed[name] = content;
        m_newBundles = cdn.Build("new", changed);
        cdn.Publish("1.0.0.1", m_newBundles);
    }

    std::string Name() const override { return "the file-list road"; }
    std::string CdnFile(std::string_view path) const override { return cdn.Path("cdn" + std::string(path)); }
    std::string Success() const override { return "all in place 1.0.0.1 new"; }

    std::vector<std::pair<std::string, std::string>> Phases() const override {
        return {{"### m_stringLocalVersion", "version check"},
                {"ShowDownloadResZipTip", "base archive download"},
                {"### UnZipFileCo extract file count", "unpacking"},
                {"BeginCompairUpdateInfo", "comparison"},
                {"### MessageBox: New resources", "update download"},
                {"### CheckDownloadFiles", "check"},
                {"### CopyResToPersistenPath", "copy"},
                {"script reached", "script running"}};
    }

    std::vector<std::string> Line(int seconds) const override {
        return client.Line("android", true, seconds * 60);
    }

    std::string Difference() const override {
        if (const std::string version = ReadIfThere(Data() + "/files/VersionInfo.txt"); version != "1.0.0.1")
            return "VersionInfo.txt holds \"" + version + "\"";
        // An exact match, so a leftover that the new version does not have is reported too.
        return FirstDifferent(Data() + "/files/Res/Res", Bundles(m_newBundles), true);
    }

    std::string WrongFile() const override {
        const auto old = Bundles(m_oldBundles);
        const auto current = Bundles(m_newBundles);
        for (const std::string& name : FilesBelow(Data() + "/files/Res/Res")) {
            const std::string path = Data() + "/files/Res/Res/" + name;
            if (IsDraft(name)) continue;
            const std::string bytes = files::ReadText(path);
            const bool isOld = old.contains(name) && old.at(name) == bytes;
            const bool isNew = current.contains(name) && current.at(name) == bytes;
            if (!isOld && !isNew) return path;
        }
        // The version file vouches for every file of its version, or of a later one: files copied before
        // an update failed stay, and the next start compares again.
        const std::string version = ReadIfThere(Data() + "/files/VersionInfo.txt");
        if (version == "1.0.0.0" || version == "1.0.0.1") {
            for (const auto& [name, bytes] : version == "1.0.0.0" ? old : current) {
                const std::string path = Data() + "/files/Res/Res/" + name;
                const std::string found = ReadIfThere(path);
                if (found != bytes && found != current.at(name))
                    return path + ", as VersionInfo.txt " + version + " has it";
            }
        } else if (!version.empty()) {
            // An empty version means that nothing is vouched for yet; any other text is one the
            // CDN never published.
            return "VersionInfo.txt holds \"" + version + "\"";
        }
        return "";
    }

private:
    static std::map<std::string, std::string> Bundles(const std::string& folder) {
        std::map<std::string, std::string> found;
        for (const std::string& name : files::ListBelow(folder))
            found[name] = files::ReadText(folder + "/" + name);
        return found;
    }

    // Stays above client, which is constructed from it: members are initialised in the order of
    // their declaration.
    FileListCdn cdn;
    FileListClient client;
    std::string m_oldBundles;
    std::string m_newBundles;
};

}  // namespace

// CAMPAIGN_SEED comes before everything else, then a random seed for a full run, then the fixed
// one. The seed does not change the number of trials, so repeating a full run takes
// CAMPAIGN_LENGTH=full as well: Of(8, 200) gives 200 trials with it and 8 without. A seed that is
// not a number makes std::stoul throw.
CampaignPlan CampaignPlan::Of(int shortTrials, int fullTrials) {
    const char* length = std::getenv("CAMPAIGN_LENGTH");
    const bool isFull = length && std::string_view(length) == "full";
    const char* seed = std::getenv("CAMPAIGN_SEED");
    return {isFull ? fullTrials : shortTrials,
            seed     ? static_cast<unsigned>(std::stoul(seed))
            : isFull ? std::random_device()()
                     : 20261229u,
            isFull};
}

// Making a road already runs the client once to install the old version, and throws if that fails.
std::unique_ptr<Road> Road::Packages(size_t bytes) {
    return std::make_unique<PackageRoad>(bytes);
}

std::unique_ptr<Road> Road::FileList(size_t bytes) {
    return std::make_unique<FileListRoad>(bytes);
}

// The derived constructors call this from their bodies, once their members exist, because Line is
// virtual and uses those members. The base constructor could not call it.
void Road::InstallOldVersion(const std::string& success) {
    Prepare(Before::Nothing);
    const auto [exitCode, output] = Process::Run(Line(60));
    // Exit code 0 alone is not enough, since the client also quits when its time is up; the
    // success line shows that the install was complete.
    if (exitCode != 0 || output.find(success) == std::string::npos)
        throw Error("the old version did not install:\n{}", output);
    CopyFolder(Data(), m_old / "data");
}

void Road::Prepare(Before before) const {
    files::RemoveFolder(Data());
    if (before == Before::OldVersion) CopyFolder(m_old / "data", Data());
    // Comes last, so that the settings also replace those in the restored copy. Even a first
    // install therefore starts with a settings file.
    files::Replace(Data() + "/files/preferences.json", kSettings);
}

// Works on the device as it stands, without Prepare. The checks run from the coarsest to the
// finest, and the first that fails gives the answer.
std::string Road::WhatTheNextStartGetsWrong() const {
    const auto [exitCode, output] = Process::Run(Line(60));
    if (exitCode != 0) return fmt::format("the next start exits {}\n{}", exitCode, output);
    if (output.find(Success()) == std::string::npos)
        return "the next start does not say that it has all\n" + output;
    if (const std::string file = Difference(); !file.empty()) return "the next start leaves " + file;
    if (const std::string setting = SettingsDifference(); !setting.empty())
        return "the next start loses the setting " + setting;
    return "";
}

std::string Road::SettingsDifference() const {
    const std::string path = Data() + "/files/preferences.json";
    if (!files::Exists(path)) return "the settings are gone";
    // With exceptions off, a torn file parses to a discarded value, which is not an object. It is
    // then reported as the loss of the first key, "UserAccount".
    const Json values = Json::parse(files::ReadText(path), nullptr, false);
    const Json expected = Json::parse(kSettings);
    // Only the prepared keys are compared; the client may add others of its own.
    for (const auto& [key, value] : expected.items()) {
        if (!values.is_object() || !values.contains(key) || values[key] != value)
            return "the settings lost " + key;
    }
    return "";
}

std::vector<std::pair<std::string, std::string>> Noise(size_t bytes, unsigned seed) {
    constexpr size_t kFile = 64 << 10;
    std::mt19937 random(seed);
    std::vector<std::pair<std::string, std::string>> found;
    // Rounds up, so the last file takes the remainder: 150000 bytes give two files of 65536 and
    // one of 18928. Zero bytes give no files.
    for (size_t i = 0; i * kFile < bytes; ++i) {
        std::string content(std::min(kFile, bytes - i * kFile), 0);
        std::ranges::generate(content, random);
        // The names depend on the index alone, not on the seed, so a second set replaces files of
        // the first.
        found.emplace_back(fmt::format("noise{:03}.bytes", i), std::move(content));
    }
    return found;
}
