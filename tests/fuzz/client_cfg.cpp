// The client configuration that the start screen downloads first from the CDN: read, a record chosen
// for a platform and channel, and that record's log line and flags.

#include "fuzz/FuzzInput.h"
#include "update/cdn/ClientCfg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::Refusing([&] {
        const auto record = ClientCfg::Choose(fuzz::Text(data, size), "android", "1001");
        if (!record) return;
        record->ToString();
        record->IsFormal();
        record->IsForceUpdate();
        record->IsOpProfileStats();
        record->IsOpABProfiler();
    });
    return 0;
}
