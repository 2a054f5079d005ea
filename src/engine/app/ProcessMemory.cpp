#include "engine/app/ProcessMemory.h"

#include <malloc.h>

#include <atomic>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own interface, whose header not every compiler installs.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" size_t __sanitizer_get_heap_size();
#endif

namespace vantor {
namespace {

std::atomic<bool> isTrimAsked = false;

}  // namespace

// The sanitizer replaces the allocator, and then only it knows the figures.
#if defined(__SANITIZE_ADDRESS__)

std::int64_t ProcessMemory::AllocatedBytes() {
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
}

std::int64_t ProcessMemory::ReservedBytes() {
    return static_cast<std::int64_t>(__sanitizer_get_heap_size());
}

#else

std::int64_t ProcessMemory::AllocatedBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

std::int64_t ProcessMemory::ReservedBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.arena + info.hblkhd);
}

#endif

void ProcessMemory::TrimAtFrameEnd() {
    isTrimAsked = true;
}

void ProcessMemory::TrimIfAsked() {
    if (isTrimAsked.exchange(false)) malloc_trim(0);
}

}  // namespace vantor
