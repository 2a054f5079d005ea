/*
 * Holds one atomic flag between request and frame end, so several requests cost a single trim.
 */
#include "engine/base/Heap.h"

#include <malloc.h>

#include <atomic>

namespace vantor {
namespace {

std::atomic<bool> isTrimAsked = false;

}  // namespace

void TrimHeapAtFrameEnd() {
    isTrimAsked = true;
}

void TrimHeapIfAsked() {
    if (!isTrimAsked.exchange(false)) return;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace vantor
