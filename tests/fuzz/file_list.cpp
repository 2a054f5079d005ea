// The file-list road's documents (docs/filelist.md), read as an update reads them. The parts of the
// input are the CDN's version file, the installed one, the CDN's file list, the installed list, the
// download table, PatchPath.txt and PatchCfg.txt.

#include "engine/base/Text.h"
#include "fuzz/FuzzInput.h"
#include "host/GfxLogicBrige.h"
#include "platform/SdkRecords.h"
#include "support/core/Paths.h"
#include "update/filelist/FileListRules.h"

using namespace vantor;

namespace {

// An index past the last line gives an empty string, so a short file needs no check by the caller.
// Carriage returns are dropped, so "1.0\r\n" gives "1.0" for index 0.
std::string Line(std::string_view text, size_t index) {
    const auto lines = text::Split(text, '\n');
    return index < lines.size() ? text::Replace(lines[index], "\r", "") : "";
}

// Runs outside fuzz::Refusing, so even a vantor::Error thrown here leaves the target and counts as
// a fault.
void CompareVersionFiles(std::string_view remote, std::string_view installed) {
    const std::string remoteVersion = Line(remote, 0), installedVersion = ReadInstalledVersion(installed);
    for (int index = -1; index <= 4; ++index) CompareVersions(installedVersion, remoteVersion, index);
    // The third line counts only if it parses as an int; otherwise no feature bits are applied.
    if (const auto bits = text::TryParse<int>(Line(remote, 2)))
        ApplyFeatureBits(*bits, GfxLogicBrige::Instance());
}

void CompareFileLists(const TempFolder& folder, std::string_view remote, std::string_view installed) {
    const std::string remotePath = folder.Write("remote.txt", remote);
    const std::string installedPath = folder.Write("installed.txt", installed);
    UpdateFileList remoteList, installedList;
    if (!ReadFileList(remotePath, remoteList) || !ReadFileList(installedPath, installedList)) return;
    ChangedEntries(installedList, remoteList);
    MergeUpdateInfo(remotePath, installedPath);
    // A fresh list, so that entries of the first read cannot mix with those read after the merge.
    UpdateFileList merged;
    ReadFileList(installedPath, merged);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const TempFolder folder;
    auto parts = fuzz::Parts(fuzz::Text(data, size));
    // Makes every index below valid: two separators give three parts, so parts[3] to parts[6]
    // become empty, and parts past the seventh are dropped.
    parts.resize(7);
    CompareVersionFiles(parts[0], parts[1]);
    // Each document has its own Refusing, so one that is refused does not keep the next from being
    // read.
    fuzz::Refusing([&] { CompareFileLists(folder, parts[2], parts[3]); });
    fuzz::Refusing([&] { MatchDownloadTable(ReadDownloadTable(parts[4], "downloadCfg"), "1001", "1.0.0"); });
    fuzz::Refusing([&] { ReadPatchPath(parts[5], "PatchPath"); });
    fuzz::Refusing([&] { ReadPatchCfg(parts[6], "PatchCfg"); });
    return 0;
}
