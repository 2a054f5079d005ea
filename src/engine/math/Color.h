#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Scalar.h"

namespace vantor {

/// Red, green, blue and opacity, each from 0 to 1. The default is opaque white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color White, Black, Clear, Grey, Red, Green, Blue;

    /// Reads RRGGBB or RRGGBBAA.
    static std::optional<Color> FromHex(std::string_view digits);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1}, Color::Black{0, 0, 0, 1}, Color::Clear{0, 0, 0, 0},
    Color::Grey{0.5f, 0.5f, 0.5f, 1}, Color::Red{1, 0, 0, 1}, Color::Green{0, 1, 0, 1},
    Color::Blue{0, 0, 1, 1};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace vantor
