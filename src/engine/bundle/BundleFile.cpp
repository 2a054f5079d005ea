/*
 * Writes and reads a bundle as a magic word, a version, a checksum and a body, which holds the
 * file count and then each file's path, size and bytes. Unpack takes them in the very order in
 * which Pack adds them, so the two must change together, and it parses the body only once the
 * checksum fits.
 */
#include "engine/bundle/BundleFile.h"

#include <zlib.h>

#include "engine/base/Error.h"
#include "engine/io/ByteReader.h"

namespace vantor::bundle_file {
namespace {

constexpr std::string_view kMagic = "VBDL";
constexpr std::uint32_t kVersion = 1;
constexpr size_t kSmallestEntry = 5;  // An empty path and a size.

std::uint32_t Checksum(ByteView bytes) {
    return crc32_z(0, bytes.data(), bytes.size());
}

}  // namespace

Bytes Pack(const std::vector<AssetFile>& files) {
    ByteWriter body;
    body.AddNumber(files.size());
    for (const AssetFile& file : files) {
        body.AddText(file.path);
        body.AddNumber(file.bytes.size());
        body.Add(file.bytes);
    }

    // The body is complete before the header is begun, because its checksum goes ahead of it.
    ByteWriter bundle{ToBytes(kMagic)};
    bundle.AddNumber(kVersion);
    bundle.AddNumber(Checksum(body.bytes));
    bundle.Add(body.bytes);
    return std::move(bundle.bytes);
}

std::vector<AssetFile> Unpack(ByteView bytes) {
    ByteReader reader(bytes);
    if (AsText(reader.Take(kMagic.size())) != kMagic) throw FormatError("it is not a bundle");
    if (const auto version = reader.TakeNumber(); version != kVersion) {
        throw FormatError("its format is version {}, not {}", version, kVersion);
    }
    const std::uint32_t checksum = reader.TakeNumber();
    if (checksum != Checksum(reader.Rest())) throw FormatError("it is damaged or incomplete");

    std::vector<AssetFile> files;
    for (auto left = reader.TakeCount(kSmallestEntry); left > 0; --left) {
        const std::string_view path = reader.TakeText();
        const ByteView content = reader.Take(reader.TakeNumber());
        // Copies both, so that the files do not depend on `bytes`.
        files.push_back({std::string(path), Bytes(content.begin(), content.end())});
    }
    // The checksum covers the body as a whole and cannot tell whether the count accounts for all
    // of it.
    if (!reader.IsAtEnd()) throw FormatError("it goes on after its last file");
    return files;
}

}  // namespace vantor::bundle_file
