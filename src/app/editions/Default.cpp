/*
 * Supplies build flags left at the defaults that BuildFlags declares.
 */
#include "host/BuildFlags.h"

const BuildFlags& LinkedBuildFlags() {
    static constexpr BuildFlags kFlags{};
    return kFlags;
}
