#pragma once

#include <string>
#include <string_view>

namespace vantor {

/// The names of the 32 layers, from the setting "layers". A mask has one bit per layer.
class Layers {
public:
    static constexpr int kAll = ~0;

    static constexpr int MaskOf(int layer) { return layer >= 0 && layer < 32 ? 1 << layer : 0; }
    /// -1 for an unknown name.
    static int NumberOf(std::string_view name);
    /// Empty for a layer without a name.
    static std::string NameOf(int layer);
};

}  // namespace vantor
