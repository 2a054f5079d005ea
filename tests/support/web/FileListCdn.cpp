#include "support/web/FileListCdn.h"

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/base/Text.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "support/core/Process.h"

using namespace vantor;

namespace {

void Run(const std::vector<std::string>& line, const std::string& folder) {
    const auto [exitCode, output] = Process::Run(line, folder);
    if (exitCode != 0) throw Error(output);
}

}  // namespace

std::string Md5OfFile(const std::string& path) {
    return files::Exists(path) ? Digest::OfFile(Digest::Kind::Md5, path) : "";
}

FileListCdn::FileListCdn(const std::string& scriptLibrary) {
    server.ServeFolder(folder / "cdn");
    folder.Write("cdn/Formal/multi/fwqlist.txt", "servers");
    folder.Write("content/BundleData/dll/hotfix.dll.bytes", AsText(files::ReadBytes(scriptLibrary)));
}

std::string FileListCdn::Build(const std::string& tag, const std::map<std::string, std::string>& more) const {
    folder.Write("content/BundleData/View.template", R"({"tag": ")" + tag + "\"}");
    const std::string out = folder / ("bundles-" + tag);
    Run({BuildPath("bin/orvalen-bundle"), "build", "content", out}, folder.Path());
    // What the tool writes for the app and for the studio stays off the CDN.
    for (const char* local : {"/client.txt", "/abdetail.info"}) files::Remove(out + local);
    for (const auto& [name, content] : more) files::Replace(out + "/" + name, content);
    return out;
}

std::string FileListCdn::FileList(const std::string& bundles) {
    std::string list;
    for (const std::string& name : files::ListBelow(bundles)) {
        const std::string path = bundles + "/" + name;
        list +=
            fmt::format(R"({{"fn":"{}","md":"{}","size":{}}})", name, Md5OfFile(path), *files::SizeOf(path));
        list += "\n";
    }
    return list;
}

void FileListCdn::Publish(const std::string& version, const std::string& bundles, int featureBits) const {
    for (const std::string& name : files::ListBelow(bundles)) {
        files::Copy(bundles + "/" + name, folder / (std::string(kPlatform) + "/Res/" + name));
    }
    folder.Write(std::string(kPlatform) + "/UpdateInfo.txt", FileList(bundles));
    folder.Write(std::string(kPlatform) + "/VersionInfo.txt",
                 fmt::format("{}\nstore\n{}", version, featureBits));
}

void FileListCdn::PublishBase(const std::string& bundles, int archives) const {
    const std::string stage = folder / "stage";
    files::RemoveFolder(stage);
    std::string list = R"({"routes": [{"appVer": "1.0.0.1", "baseVer": "1.0.0.0", "route": "other"},
                                       {"appVer": "1.0.0.0", "baseVer": "1.0.0.0", "route": "r1"}]})";
    folder.Write(std::string(kBase) + "/PatchPath.txt", list);
    std::string patches;
    const auto names = files::ListBelow(bundles);
    for (int i = 0; i < archives; ++i) {
        const std::string part = fmt::format("{}/{}", stage, i);
        if (i == 0) {
            files::Replace(part + "/VersionInfo.txt", "1.0.0.0");
            files::Replace(part + "/UpdateInfo.txt", FileList(bundles));
        }
        for (size_t n = i; n < names.size(); n += archives) {
            files::Copy(bundles + "/" + names[n], part + "/Res/" + names[n]);
        }
        const std::string archive = folder / fmt::format("{}/r1/base{}.zip", kBase, i);
        files::MakeFolders(files::FolderOf(archive));
        Run({"zip", "-q", "-r", archive, "."}, part);
        patches += fmt::format(R"({}{{"name": "base{}.zip", "md5": "{}", "size": "{}"}})", i ? "," : "", i,
                               Md5OfFile(archive), *files::SizeOf(archive));
    }
    folder.Write(std::string(kBase) + "/r1/PatchCfg.txt", R"({"version": "1", "patchs": [)" + patches + "]}");
}

FileListClient::FileListClient(const FileListCdn& cdn, bool isMinimal) : m_cdn(cdn) {
    files::Copy(BuildPath("sample/android/classes.jar"), world.folder / "app/classes.jar");
    world.AddToPackage("StreamingAssets/VersionInfo.txt",
                       isMinimal ? "1.0.0.0\nstore\n1" : "1.0.0.0\nstore\n0");
    if (isMinimal) return;
    const std::string bundles = cdn.Build("old");
    for (const std::string& name : files::ListBelow(bundles)) {
        files::Copy(bundles + "/" + name, world.folder / "app/StreamingAssets/AssetBundles/" + name);
    }
    world.AddToPackage("StreamingAssets/UpdateInfo.txt", FileListCdn::FileList(bundles));
}

std::vector<std::string> FileListClient::Line(const std::string& device, bool agrees, int frames,
                                              const std::vector<std::string>& more) const {
    std::string presses;
    for (int frame = 10; agrees && frame < 6000; frame += 20) {
        presses += fmt::format("{0} down 565 203\n{1} up 565 203\n", frame, frame + 1);
    }
    std::vector<std::string> line = {BuildPath("bin/orvalen-filelist"),
                                     "--no-draw",
                                     "--size",
                                     "960x540",
                                     "--app",
                                     world.folder / "app",
                                     "--data",
                                     world.folder / "data",
                                     "--device",
                                     device,
                                     "--frames",
                                     std::to_string(frames),
                                     "--fps",
                                     "60",
                                     "--input",
                                     world.folder.Write("presses.input", presses),
                                     "--set",
                                     "cdn.main=" + m_cdn.server.Url()};
    line.insert(line.end(), more.begin(), more.end());
    return line;
}

std::string FileListClient::Start(const std::string& device, bool agrees, int frames,
                                  const std::vector<std::string>& more) const {
    const auto [exitCode, output] = Process::Run(Line(device, agrees, frames, more));
    if (exitCode != 0) throw Error("the client ended with {}:\n{}", exitCode, output);
    return output;
}

std::string FileListClient::Stored(const std::string& name) const {
    return files::ReadText(world.folder / "data/files/" + name);
}

bool FileListClient::IsStored(const std::string& name) const {
    return files::Exists(world.folder / "data/files/" + name);
}

std::string FileListClient::FirstNotAsListed(const std::string& list) const {
    for (const std::string_view line : text::Split(list, '\n')) {
        if (line.empty()) continue;
        const auto entry = nlohmann::json::parse(line);
        const std::string name = entry["fn"];
        std::string path = world.folder / "data/files/Res/Res/" + name;
        if (!files::Exists(path)) path = world.folder / "app/StreamingAssets/AssetBundles/" + name;
        if (Md5OfFile(path) != entry["md"]) return name;
    }
    return "";
}
