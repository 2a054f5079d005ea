// The package updater's state files (docs/packages.md), read through its store as a start after a kill
// reads them. The parts of the input are the files, in the order of kFiles.

#include "engine/io/Files.h"
#include "fuzz/FuzzInput.h"
#include "support/core/Paths.h"
#include "update/package/PkgStore.h"

using namespace vantor;
using namespace Quillo;

namespace {

/// The background descriptor and entries, the first download's version, the installed version and list,
/// beside the package folder and the update folder.
constexpr const char* kFiles[] = {"bgPkgInfo.txt", "bgDLResInfo.txt", "lastDLVersion.txt",
                                  PkgStore::kVersionFile, PkgStore::kInstalledListFile};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static const TempFolder folder;
    const PkgStore store(folder / "Pkg", folder / "Update");
    const auto parts = fuzz::Parts(fuzz::Text(data, size));
    for (size_t i = 0; i < std::size(kFiles); ++i) {
        const std::string path = folder / kFiles[i];
        if (i < parts.size()) {
            folder.Write(kFiles[i], parts[i]);
        } else if (files::Exists(path)) {
            files::Remove(path);
        }
    }

    fuzz::Refusing([&] {
        if (!store.HasBackgroundState()) return;
        store.ReadBackgroundDescriptor();
        store.ReadBackgroundEntries();
    });
    fuzz::Refusing([&] { store.IsFirstDownloadOf("1.0.0.1"); });
    fuzz::Refusing([&] {
        store.InstalledVersion();
        if (store.HasInstalledList()) store.ReadInstalledList();
    });
    return 0;
}
