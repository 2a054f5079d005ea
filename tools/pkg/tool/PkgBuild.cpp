/*
 * Builds a package: the source files back to back, then a JSON index of them, and beside it a
 * descriptor that tells where the index lies. The two public builders differ only in the fields
 * that they preset and share Build. It has BuildPkg write the files, appends the index, checks it
 * against the descriptor's numbers and writes the descriptor last.
 */
#include <unordered_map>

#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "pkg/tool/PkgTool.h"
#include "update/format/LogUtil.h"

using namespace vantor;

namespace Quillo {
namespace {

std::vector<std::string> ListSources(const std::string& folder) {
    std::vector<std::string> paths = files::ListBelow(folder);
    std::erase_if(paths, [](const std::string& path) { return path.ends_with(".zip"); });

    // The views point into the listed paths, so the list must not change once this map is being
    // filled.
    std::unordered_map<std::string_view, std::string_view> pathByName;
    for (const std::string& path : paths) {
        const std::string_view name = files::NameOf(path);
        if (!IsPlainFileName(name)) throw Error("the updater would refuse the name of {}", path);
        if (const auto [other, isNew] = pathByName.emplace(name, path); !isNew) {
            // The index keeps only the bare name, so a/x.bin and b/x.bin both become x.bin and
            // would be unpacked to the same place.
            LogUtil::Warning(fmt::format("two files have one name: {} and {}", other->second, path));
        }
    }
    return paths;
}

/// `package` comes with all that does not depend on the files.
bool Build(const std::string& operation, const std::string& folder, const std::string& pkgFile,
           const std::string& pkgInfoFile, PkgInfo package) {
    LogUtil::Log(operation + " Start");
    if (!files::IsFolder(folder)) return false;
    // Should the build fail, no descriptor is left that describes another package.
    files::Remove(pkgInfoFile);
    files::Remove(pkgFile);

    const std::vector<ResFileInfo> entries = PkgTool::BuildPkg(folder, pkgFile);
    const std::string index = WriteJson(entries);
    // BuildPkg has closed the package by now, so the index lands right behind the last file. With
    // files of 10 and 5 bytes the index starts at offset 15, and if it is 80 bytes long the whole
    // package has 95.
    OutputFile(pkgFile, OutputFile::Mode::Append).Write(index);
    package.offset = entries.empty() ? 0 : entries.back().offset + entries.back().size;
    package.size = std::ssize(index);
    package.pkgSize = package.offset + package.size;
    package.resCnt = static_cast<int>(entries.size());
    ReadIndex(index, package, pkgFile);  // What the updater would refuse is not published.

    std::string names;
    for (const ResFileInfo& entry : entries) names += entry.fn + "\n";
    files::Replace(files::FolderOf(pkgFile) + "/files.txt", names);
    // The descriptor begins with the UTF-8 byte order mark. It is written after everything else,
    // so an exception in an earlier step leaves no descriptor.
    files::Replace(pkgInfoFile, "\xEF\xBB\xBF" + WriteJson(package));
    LogUtil::Log(operation + " End");
    return true;
}

}  // namespace

// Copies each file in one pass, giving the same pieces to the digest and to the package. The
// entries come out in the order of the files in the package, which Build relies on when it takes
// the end of the last one as the start of the index.
std::vector<ResFileInfo> PkgTool::BuildPkg(const std::string& ResDir, const std::string& pkgFile) {
    const std::vector<std::string> paths = ListSources(ResDir);
    // The folder has to exist before the package can be created in it.
    files::MakeFolders(files::FolderOf(pkgFile));
    OutputFile package(pkgFile);

    std::vector<ResFileInfo> entries;
    Bytes buffer(256 << 10);  // Small enough to stay in the processor's cache for the digest and the write.
    Digest digest(Digest::Kind::Md5);
    std::int64_t length = 0;
    for (const std::string& path : paths) {
        const std::int64_t offset = length;
        const auto source = InputFile::Open(ResDir + "/" + path);
        while (const size_t count = source->Read(buffer)) {
            digest.Add(ByteView(buffer).first(count));
            package.Write(ByteView(buffer).first(count));
            length += count;
        }
        // The size is counted from the bytes that were copied, so offsets and sizes match the
        // package even if a file changed after it was listed. An empty file gets size 0 and shares
        // its offset with the next one.
        entries.push_back({{std::string(files::NameOf(path)), digest.Finish(), length - offset}, offset});
        if (onProgress) onProgress(entries.size(), paths.size());
    }
    return entries;
}

bool PkgTool::BuildAllResPkg(const std::string& SrcFileDir, const std::string& pkgFile,
                             const std::string& pkgInfoFile, const std::string& resVer,
                             const std::string& pkgUrl, const std::string& dlOrderUrl, int slientTask,
                             int crazyTask, bool usedMd5) {
    const UpdatePkgInfo common{.pkgUrl = pkgUrl, .crazyTask = crazyTask, .useMd5 = usedMd5, .resVer = resVer};
    return Build("BuildAllResPkg", SrcFileDir, pkgFile, pkgInfoFile, {common, dlOrderUrl, slientTask});
}

bool PkgTool::BuildUpdatePkg(const std::string& SrcFileDir, const std::string& pkgFile,
                             const std::string& pkgInfoFile, const std::string& resVer,
                             const std::string& pkgUrl, int crazyTask, bool usedMd5) {
    const UpdatePkgInfo common{.pkgUrl = pkgUrl, .crazyTask = crazyTask, .useMd5 = usedMd5, .resVer = resVer};
    // The order address and the number of background tasks are not set here and keep the defaults
    // of PkgInfo.
    return Build("BuildUpdatePkg", SrcFileDir, pkgFile, pkgInfoFile, {common});
}

}  // namespace Quillo
