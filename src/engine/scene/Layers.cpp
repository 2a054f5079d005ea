/*
 * Translates between layer names and numbers by looking them up in the "layers" setting.
 */
#include "engine/scene/Layers.h"

#include "engine/app/Settings.h"
#include "engine/meta/Type.h"

namespace vantor {
namespace {

const Setting<std::map<std::string, int>> kLayers("layers");

}  // namespace

int Layers::NumberOf(std::string_view name) {
    const auto found = kLayers->find(std::string(name));
    return found == kLayers->end() ? -1 : found->second;
}

std::string Layers::NameOf(int layer) {
    // The map is sorted by name, so if two names share a number, the alphabetically first one is
    // returned.
    for (const auto& [name, number] : *kLayers) {
        if (number == layer) return name;
    }
    return "";
}

VANTOR_TYPE(Layers, [](Type<Layers>& type) { VANTOR_MEMBERS(type, MaskOf, NumberOf, NameOf); });

}  // namespace vantor
