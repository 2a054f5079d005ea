#include "engine/math/Color.h"

#include <charconv>
#include <cstdint>

namespace vantor {

std::optional<Color> Color::FromHex(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    if (digits.size() == 6) value = value << 8 | 0xFF;

    const auto channel = [&](int shift) { return static_cast<float>(value >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace vantor
