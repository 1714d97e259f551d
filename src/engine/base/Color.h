/*
 * Holds a colour as four floats that can be built, combined and compared, mostly at compile time.
 * Arithmetic treats alpha like the other channels and clamps nothing, so a caller that needs a
 * range must enforce it.
 */
#pragma once

#include "engine/base/Maths.h"

#include <optional>
#include <string_view>

inline namespace Engine {

/// An sRGB colour with straight alpha. Channels may exceed 1.
struct Color {
    // The defaults make a colour opaque black.
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    // Only declared here, because the type is still incomplete inside its own body. The
    // definitions below make them compile-time constants.
    static const Color White, Black, Grey, Clear, Red, Green, Blue, Yellow;

    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    /// Hue, saturation and value run from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);
    // Takes x, y, z, w as red, green, blue, alpha; Rgba gives them back in the same order.
    static constexpr Color From(Vec4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }

    Vec3 Hsv() const;
    constexpr Vec3 Rgb() const { return {r, g, b}; }
    constexpr Vec4 Rgba() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // White + White has alpha 2, and White - White is fully transparent; use WithAlpha when the
    // alpha should stay under control.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Compares the floats exactly, so colours that went through different calculations may differ
    // by a rounding error.
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 1, 0, 1};

} // namespace Engine
