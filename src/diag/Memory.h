#pragma once

#include <cstdint>

/// The figures that the read-outs show: the script runtime's managed heap, and the process's own.
namespace memory {

std::int64_t ManagedBytesInUse();
std::int64_t ManagedHeapBytes();
std::int64_t NativeBytesInUse();
std::int64_t NativeReservedBytes();

/// Whole mebibytes, the rest dropped.
inline std::int64_t Mebibytes(std::int64_t bytes) {
    return bytes / (1024 * 1024);
}

}  // namespace memory
