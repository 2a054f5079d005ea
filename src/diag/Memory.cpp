/*
 * Forwards each figure to its source, the script domain for the managed heap and ProcessMemory for
 * the process, with values in bytes.
 */
#include "diag/Memory.h"

#include "engine/app/ProcessMemory.h"
#include "engine/script/ScriptDomain.h"

namespace memory {

std::int64_t ManagedBytesInUse() {
    return vantor::ScriptDomain::HeapBytesInUse();
}

std::int64_t ManagedHeapBytes() {
    return vantor::ScriptDomain::HeapBytes();
}

std::int64_t NativeBytesInUse() {
    return vantor::ProcessMemory::AllocatedBytes();
}

std::int64_t NativeReservedBytes() {
    return vantor::ProcessMemory::ReservedBytes();
}

}  // namespace memory
