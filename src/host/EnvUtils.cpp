/*
 * Describes the build-flag predicates, the platform test and the quit call to the type system.
 */
#include "host/EnvUtils.h"

#include "engine/app/App.h"
#include "engine/meta/Type.h"

void EnvUtils::ProcessApplicationQuit() {
    vantor::App::Quit();
}

// Expanded once per flag, so a new flag in the list is described without an edit here.
#define ORVALEN_FLAG_MEMBER(name, fallback) type.Member(#name, &EnvUtils::name);

VANTOR_TYPE(EnvUtils, [](vantor::Type<EnvUtils>& type) {
    type.ForAnyThread();
    ORVALEN_BUILD_FLAGS(ORVALEN_FLAG_MEMBER)
    VANTOR_MEMBERS(type, IsPlatform, ProcessApplicationQuit);
});
