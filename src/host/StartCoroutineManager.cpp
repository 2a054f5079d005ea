/*
 * Makes the component that wakes last both the shared host in `inst` and the host of the buttons'
 * routines.
 */
#include "host/StartCoroutineManager.h"

#include "engine/meta/Type.h"
#include "engine/ui/controls/Button.h"

void StartCoroutineManager::OnWake() {
    inst = this;
    vantor::Button::routineHost = this;
}

bool StartCoroutineManager::RemoveCoroute(const vantor::Routine& routine) {
    StopRoutine(routine);
    // Tells whether a routine was given, not whether it was still running.
    return static_cast<bool>(routine);
}

void StartCoroutineManager::Describe(vantor::Type<StartCoroutineManager>& type) {
    VANTOR_MEMBERS(type, inst, ProcessFun, RemoveCoroute, StopFun, StopCor, StopAllMyCoroutines);
    type.Member("ProcessInvoke", &StartCoroutineManager::ProcessInvoke, "method, delay, period");
}

VANTOR_TYPE(StartCoroutineManager);
