/*
 * Supplies build flags with IsUseQuillo off, the others at default.
 */
#include "host/BuildFlags.h"

const BuildFlags& LinkedBuildFlags() {
    static constexpr BuildFlags kFlags{.IsUseQuillo = false};
    return kFlags;
}
