#pragma once

#include <cstdint>

namespace vantor {

/// The native heap of this process, as its allocator counts it. Any thread.
class ProcessMemory {
public:
    /// Bytes handed out and not yet freed.
    static std::int64_t AllocatedBytes();
    /// Bytes that the allocator holds from the system, in use or not.
    static std::int64_t ReservedBytes();
};

}  // namespace vantor
