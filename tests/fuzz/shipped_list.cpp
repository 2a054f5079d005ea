// The list of bundles that ship in the app package, client.txt (docs/bundles.md), read as the bundle
// manager reads it at start.

#include "content/bundles/AssetBundleManager.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    std::unordered_map<std::string, std::string> hashTexts;
    fuzz::Refusing([&] { AssetBundleManager::ReadShippedList(fuzz::Bytes(data, size), hashTexts); });
    return 0;
}
