// Archives: a ZIP base archive unpacked as the file-list road unpacks it (docs/filelist.md), and the
// gzip data in Base64 that the script hands over.

#include <filesystem>

#include "engine/archive/Gzip.h"
#include "engine/archive/ZipArchive.h"
#include "engine/io/Files.h"
#include "fuzz/FuzzInput.h"
#include "support/core/Paths.h"
#include "update/filelist/MyZipTool.h"

using namespace vantor;

namespace {

/// Every entry read to its end through the archive alone.
void ReadEntries(const std::string& path) {
    ZipArchive archive(path);
    Bytes buffer(64 << 10);
    for (std::int64_t i = 0; i < archive.Count(); ++i) {
        if (archive.EntryAt(i).isFolder) continue;
        fuzz::Refusing([&] {
            const auto entry = archive.Open(i);
            while (entry->Read(buffer) > 0) {
            }
        });
    }
}

void Unpack(const TempFolder& folder, ByteView zip) {
    const std::string archive = folder.Write("base.zip", fuzz::Text(zip.data(), zip.size()));
    const std::string output = folder / "Res";
    std::filesystem::remove_all(output);
    files::MakeFolders(output);
    fuzz::Refusing([&] { ReadEntries(archive); });
    fuzz::Refusing([&] { MyZipTool::UnZipFileThread(archive, output, "", {}, {}); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const TempFolder folder;
    Unpack(folder, fuzz::Bytes(data, size));
    fuzz::Refusing([&] { gzip::Decompress(fuzz::Bytes(data, size)); });
    fuzz::Refusing([&] { GZipUtil::Compress(std::string(fuzz::Text(data, size)), false); });
    return 0;
}
