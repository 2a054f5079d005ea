/*
 * LeakSanitizer calls the hook below by its name, and nonzero turns the check off.
 */
#include "engine/base/LeakCheck.h"

#include <atomic>

namespace {

std::atomic<bool> g_isOff = false;

}  // namespace

void vantor::TurnLeakCheckOff() {
    g_isOff = true;
}

extern "C" int __lsan_is_turned_off() {
    return g_isOff;
}
