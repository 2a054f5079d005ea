// Bundles (docs/bundles.md), as they come from the CDN or the cache: unpacked, then each asset decoded
// as the pool does before the main thread makes its objects.

#include <zlib.h>

#include "engine/bundle/BundleFile.h"
#include "engine/io/ByteReader.h"
#include "fuzz/FuzzInput.h"

using namespace vantor;

namespace {

void Open(ByteView bundle) {
    fuzz::Refusing([&] {
        for (AssetFile& file : bundle_file::Unpack(bundle)) fuzz::Refusing([&] { AssetKind::Decode(file); });
    });
}

/// The input as the body of a bundle with a right header, since the fuzzer would rarely hit the checksum.
Bytes Sealed(ByteView body) {
    ByteWriter bundle{ToBytes("VBDL")};
    bundle.AddNumber(1);
    bundle.AddNumber(crc32_z(0, body.data(), body.size()));
    bundle.Add(body);
    return std::move(bundle.bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Open(fuzz::Bytes(data, size));
    Open(Sealed(fuzz::Bytes(data, size)));
    return 0;
}
