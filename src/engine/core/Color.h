/*
 * Colours come as floats for arithmetic and as bytes for compact storage, with conversions both
 * ways. The float operators work on all four channels and do not clamp, so a sum may leave 0 to 1
 * until `Color32::From` brings it back.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

/// An sRGB colour with straight alpha, each channel 0 to 1. Opaque white by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        // Each shift brings one channel into the low byte: 0xFF8000 gives 0xFF, 0x80 and 0x00, so
        // 1, about 0.502 and 0.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too; follow with `WithAlpha` to dim a colour and keep its opacity.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A colour in 8-bit channels. Converting clamps, and rounds halves to even.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static Color32 From(const Color& c) {
        const auto byte = [](float v) {
            // Clamping comes before the cast, so 1.2 gives 255 and does not wrap.
            return static_cast<std::uint8_t>(std::lrint(std::clamp(v, 0.0f, 1.0f) * 255));
        };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    constexpr Color ToColor() const {
        return Color{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)} *
               (1.0f / 255);
    }
    bool operator==(const Color32&) const = default;
};

}  // namespace engine
