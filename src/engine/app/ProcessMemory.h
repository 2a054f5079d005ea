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

    /// Asks for the pages that the heap holds free to go back to the system at the end of this frame,
    /// once what was destroyed in it has been freed. The allocator keeps freed pages resident, and a phone
    /// judges a game by its resident memory, so the moments that free much at once, a scene change and a
    /// sweep of unused bundles, ask for it. It takes a few milliseconds.
    static void TrimAtFrameEnd();
    /// Gives the free pages back if that was asked for in this frame. The frame loop calls it last.
    static void TrimIfAsked();
};

}  // namespace vantor
