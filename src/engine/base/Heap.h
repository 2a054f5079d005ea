#pragma once

namespace vantor {

/// Asks for the pages that the heap holds free to go back to the system at the end of this frame, once
/// what was destroyed in it has been freed. The allocator keeps freed pages resident, and a phone judges
/// a game by its resident memory, so the moments that free much at once, a scene change and a sweep of
/// unused bundles, ask for it.
void TrimHeapAtFrameEnd();

/// Gives the free pages back if that was asked for in this frame. The frame loop calls it last.
void TrimHeapIfAsked();

}  // namespace vantor
