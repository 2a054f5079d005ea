/*
 * Supplies build flags with the editor and development flags on.
 */
#include "host/BuildFlags.h"

const BuildFlags& LinkedBuildFlags() {
    static constexpr BuildFlags kFlags{.IsVantor_Editor = true, .IsDEVELOPMENT_BUILD = true};
    return kFlags;
}
