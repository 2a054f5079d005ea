// An update package's descriptor and the index that it points to (docs/packages.md): the first part of
// the input is the descriptor, the second the index, which is read against it.

#include "fuzz/FuzzInput.h"
#include "update/format/PkgRecords.h"

using namespace Quillo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto parts = fuzz::Parts(fuzz::Text(data, size));
    PkgInfo package;
    package.pkgSize = 1 << 20;
    fuzz::Refusing([&] { package = ReadDescriptor(parts[0], "the descriptor"); });
    if (parts.size() > 1) fuzz::Refusing([&] { ReadIndex(parts[1], package, "the index"); });
    return 0;
}
