// The player's preferences file, read back at start as the app opens it, asked for each kind of value,
// then written and read again: what the store writes it must read as it wrote it.

#include <cstdlib>

#include "engine/app/Preferences.h"
#include "fuzz/FuzzInput.h"
#include "support/core/Paths.h"

using namespace vantor;

namespace {

constexpr const char* kKeys[] = {"", "a", "Volume", "Account", "Language"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const TempFolder folder;
    const std::string path = folder.Write("preferences.json", fuzz::Text(data, size));
    Preferences::Open(path);
    for (const char* key : kKeys) {
        Preferences::Has(key);
        Preferences::GetInt(key);
        Preferences::GetFloat(key);
        Preferences::GetText(key);
    }

    Preferences::SetText("written", "again");
    Preferences::Save();
    Preferences::Open(path);
    if (Preferences::GetText("written") != "again") std::abort();
    return 0;
}
