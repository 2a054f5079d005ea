// Archives: a ZIP base archive unpacked as the file-list road unpacks it (docs/filelist.md), and the
// gzip data in Base64 that the script hands over. An input that is no ZIP archive is also made into one:
// each part is an entry, a byte of flags, its name up to a line end, and its content. The fuzzer would
// seldom get an entry's checksum right by itself.

#include <zlib.h>

#include <filesystem>

#include "engine/archive/Gzip.h"
#include "engine/archive/ZipArchive.h"
#include "engine/io/Files.h"
#include "fuzz/FuzzInput.h"
#include "support/core/Paths.h"
#include "update/filelist/MyZipTool.h"

using namespace vantor;

namespace {

class ZipWriter {
public:
    /// kWide gives the sizes in 64 bits, and with kSizeTooLarge claims the largest size there is.
    enum Flag : std::uint8_t { kLink = 1, kSizeTooLarge = 2, kFolderMode = 4, kWide = 8 };

    void Add(std::string_view part) {
        const std::uint8_t flags = part.empty() ? 0 : part[0];
        part.remove_prefix(std::min<size_t>(part.size(), 1));
        const std::string_view name = part.substr(0, part.find('\n'));
        const std::string_view content = part.substr(std::min(part.size(), name.size() + 1));
        const std::uint64_t crc = crc32_z(0, AsBytes(content).data(), content.size());
        const bool isWide = flags & kWide;
        const std::uint64_t size =
            flags & kSizeTooLarge ? (isWide ? INT64_MAX : content.size() + 1) : content.size();
        const std::uint64_t mode = flags & kLink ? 0120777 : flags & kFolderMode ? 040755 : 0100644;

        Bytes extra;
        if (isWide) Numbers(extra, {{1, 2}, {16, 2}, {size, 8}, {content.size(), 8}});
        const std::uint64_t narrowSize = isWide ? UINT32_MAX : size;
        const std::uint64_t narrowPacked = isWide ? UINT32_MAX : content.size();
        const std::uint64_t version = isWide ? 45 : 20;

        const std::uint64_t offset = m_local.size();
        Numbers(m_local, {{0x04034b50, 4},
                          {version, 2},
                          {0, 6},
                          {0x21, 2},
                          {crc, 4},
                          {narrowPacked, 4},
                          {narrowSize, 4},
                          {name.size(), 2},
                          {extra.size(), 2}});
        m_local.insert(m_local.end(), name.begin(), name.end());
        m_local.insert(m_local.end(), extra.begin(), extra.end());
        m_local.insert(m_local.end(), content.begin(), content.end());

        Numbers(m_central, {{0x02014b50, 4},
                            {3 << 8 | version, 2},
                            {version, 2},
                            {0, 6},
                            {0x21, 2},
                            {crc, 4},
                            {narrowPacked, 4},
                            {narrowSize, 4},
                            {name.size(), 2},
                            {extra.size(), 2},
                            {0, 6},
                            {mode << 16, 4},
                            {offset, 4}});
        m_central.insert(m_central.end(), name.begin(), name.end());
        m_central.insert(m_central.end(), extra.begin(), extra.end());
        ++m_count;
    }

    Bytes Finish() {
        Bytes zip = m_local;
        zip.insert(zip.end(), m_central.begin(), m_central.end());
        Numbers(zip, {{0x06054b50, 4},
                      {0, 4},
                      {m_count, 2},
                      {m_count, 2},
                      {m_central.size(), 4},
                      {m_local.size(), 4},
                      {0, 2}});
        return zip;
    }

private:
    /// Each number little-endian, in its count of bytes.
    static void Numbers(Bytes& out, std::initializer_list<std::pair<std::uint64_t, int>> numbers) {
        for (auto [value, size] : numbers) {
            for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> 8 * i));
        }
    }

    Bytes m_local, m_central;
    std::uint64_t m_count = 0;
};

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
    if (!fuzz::Text(data, size).starts_with("PK")) {
        ZipWriter zip;
        for (const std::string_view part : fuzz::Parts(fuzz::Text(data, size))) zip.Add(part);
        Unpack(folder, zip.Finish());
    }
    fuzz::Refusing([&] { gzip::Decompress(fuzz::Bytes(data, size)); });
    fuzz::Refusing([&] { GZipUtil::Compress(std::string(fuzz::Text(data, size)), false); });
    return 0;
}
