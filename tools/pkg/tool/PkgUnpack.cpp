/*
 * Unpacks packages into a folder, from disk or over HTTP. Both ways read the descriptor, use its
 * offset and size to get the index, and then handle the entries one at a time. An entry that fails
 * makes the result false while the others are still unpacked. An exception over the descriptor or
 * the index ends the work: UnzipPkg logs it and returns false, and UnzipCDNPkg hands it on through
 * the future.
 */
#include <fstream>

#include "engine/base/Text.h"
#include "engine/io/Files.h"
#include "pkg/tool/PkgTool.h"
#include "pkg/tool/WebClientEx.h"
#include "update/format/HashUtil.h"
#include "update/format/LogUtil.h"

using namespace vantor;

namespace Quillo {
namespace {

/// Copies stretches of a package on disk into files.
class Extractor {
public:
    explicit Extractor(const std::string& pkgFile) : m_package(pkgFile, std::ios::binary) {}

    /// Stops early at the end of the package. Gives the MD5 of what it copied.
    std::string Copy(std::int64_t offset, std::int64_t size, FileReplacement& target) {
        Digest digest(Digest::Kind::Md5);
        // A read that ran past the end leaves the stream in a failed state, in which seekg does
        // nothing. Without the reset one bad entry would spoil all later ones.
        m_package.clear();
        m_package.seekg(offset);
        // Each round subtracts what the last read really gave, and a short read ends the loop. An
        // entry of 2.5 MiB takes reads of 1, 1 and 0.5 MiB. A caller notices a stretch that was
        // cut short by its MD5.
        for (; size > 0 && m_package; size -= m_package.gcount()) {
            m_package.read(m_buffer.data(), std::min<std::int64_t>(size, std::ssize(m_buffer)));
            const ByteView piece = AsBytes({m_buffer.data(), static_cast<size_t>(m_package.gcount())});
            digest.Add(piece);
            target.Write(piece);
        }
        return digest.Finish();
    }

private:
    std::ifstream m_package;
    std::vector<char> m_buffer = std::vector<char>(1 << 20);
};

/// True when `unpack` was for every entry.
template <class Unpack>
bool UnpackEach(const std::vector<DLResInfo>& entries, Unpack unpack) {
    bool areAllGood = true;
    for (size_t i = 0; i < entries.size(); ++i) {
        // This form of "and" does not skip its right side, so unpacking goes on after a failure.
        areAllGood &= unpack(entries[i]);
        if (PkgTool::onProgress) PkgTool::onProgress(i + 1, entries.size());
    }
    return areAllGood;
}

bool UnpackFromDisk(const std::string& pkgFile, const std::string& folder, const std::string& pkgInfoFile) {
    if (files::LiesIn(pkgFile, folder) || files::LiesIn(pkgInfoFile, folder)) {
        throw Error("emptying {} would delete the package or its descriptor", folder);
    }
    // Read before the folder is emptied, so an exception here leaves the old contents in place.
    const PkgInfo package = ReadDescriptor(files::ReadText(pkgInfoFile), pkgInfoFile);
    HashUtil::DelAndCreateDir(folder);

    Extractor extractor(pkgFile);
    const std::string indexPath = folder + "/pkgInfo.txt";
    FileReplacement index(indexPath);
    extractor.Copy(package.offset, package.size, index);
    // The index is read back from its final path below, so it has to be committed first.
    index.Commit();

    std::vector<DLResInfo> entries = ReadIndex(files::ReadText(indexPath), package, pkgFile);
    // Several entries may have the same file name, and the last one written stays. Going backwards
    // lets the first of them in the index win.
    std::ranges::reverse(entries);
    return UnpackEach(entries, [&](const DLResInfo& entry) {
        FileReplacement file(files::JoinInside(folder, entry.fn));
        const std::string md5 = extractor.Copy(entry.offset, entry.size, file);
        // The MD5 is known only after the copy, so the file is committed afterwards and only if it
        // matches.
        if (md5 == entry.md) {
            file.Commit();
        } else {
            LogUtil::Warning(fmt::format("Equal: False, {},{}", md5, entry.fn));
        }
        return md5 == entry.md;
    });
}

// Makes a failed transfer an exception. This is for the descriptor and the index, without which
// nothing can be unpacked; Download reports a failed file by its result instead.
std::string TextOf(const WebResult& result) {
    if (result.failure != WebFailure::None) throw Error("{}: {}", result.url, result.error);
    return text::Decode(result.body);
}

bool Download(const UpdatePkgInfo& package, const DLResInfo& entry, const std::string& path) {
    // Where the package does not ask for the MD5 of this entry, only the expected size is passed
    // along.
    const auto expectedMd5 = NeedsMd5Check(package, entry) ? std::optional(entry.md) : std::nullopt;
    // The end of an HTTP range is included, hence the minus one: 50 bytes from offset 100 are the
    // bytes 100 to 149.
    const WebClientEx client(entry.offset, entry.offset + entry.size - 1);
    const WebResult result = client.Fetch(
        {.url = package.pkgUrl, .savePath = path, .expectedSize = entry.size, .expectedMd5 = expectedMd5});
    if (result.failure == WebFailure::None) return true;

    if (result.failure == WebFailure::Digest) {
        LogUtil::Warning(fmt::format("{},{}-{}", entry.fn, result.md5, entry.md));
    } else if (result.status > 200 && result.status < 300 && result.status != 206) {
        LogUtil::Error(fmt::format("{}, {}", result.status, package.pkgUrl));
    } else {
        LogUtil::Error(fmt::format("下载失败: {} {}: {}", package.pkgUrl, entry.fn, result.error));
    }
    return false;
}

bool UnpackFromCdn(const std::string& folder, const std::string& pkgInfoUrl, bool isClean) {
    LogUtil::Log("UnzipCDNPkg Start");
    // Without this, files from an earlier run stay in the folder unless an entry has their name.
    if (isClean) files::RemoveFolder(folder);
    files::MakeFolders(folder);

    const PkgInfo package =
        ReadDescriptor(TextOf(WebTransfer::Fetch({.url = pkgInfoUrl, .isHttpOnly = true})), pkgInfoUrl);
    const WebResult index =
        WebClientEx(package.offset, package.offset + package.size).Fetch({package.pkgUrl});
    const bool areAllGood =
        UnpackEach(ReadIndex(TextOf(index), package, package.pkgUrl), [&](const DLResInfo& entry) {
            return Download(package, entry, files::JoinInside(folder, entry.fn));
        });
    LogUtil::Log("UnzipCDNPkg End");
    return areAllGood;
}

}  // namespace

bool PkgTool::UnzipPkg(const std::string& pkgFile, const std::string& unZipDir,
                       const std::string& pkgInfoFile) {
    LogUtil::Log("UnzipPkg Start");
    // Returns before the folder is touched, so a missing input does not cost its contents.
    if (!files::Exists(pkgFile) || !files::Exists(pkgInfoFile)) return false;
    bool areAllGood = false;
    try {
        areAllGood = UnpackFromDisk(pkgFile, unZipDir, pkgInfoFile);
    } catch (const std::exception& error) {
        LogUtil::Exception(error);
    }
    LogUtil::Log("UnzipPkg End");
    return areAllGood;
}

std::future<bool> PkgTool::UnzipCDNPkg(std::string unZipDir, std::string pkgInfoUrl, bool isClean) {
    // The launch policy forces a new thread, which owns the moved strings. The destructor of such
    // a future waits for the thread, so dropping the result blocks until the work is done.
    return std::async(std::launch::async, UnpackFromCdn, std::move(unZipDir), std::move(pkgInfoUrl), isClean);
}

}  // namespace Quillo
