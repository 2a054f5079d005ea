// The dependency file dep.all in both forms (docs/bundles.md), and the look-ups that follow reading it.

#include "content/format/AssetBundleData.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::Refusing([&] {
        const auto reader = AssetBundleDataReader::ReadEitherForm(fuzz::Bytes(data, size));
        if (!reader) return;
        for (const auto& [name, entry] : reader->infoMap) {
            for (const std::string& dependency : entry->dependencies) reader->GetAssetBundleInfo(dependency);
        }
    });
    return 0;
}
