/*
 * Steps a 64-bit state and scrambles it into the numbers that ranges and GUIDs are cut from. Every
 * draw advances the state, so adding or reordering draws changes what follows.
 */
#include "engine/core/Random.h"

#include <fmt/core.h>

#include "engine/core/Lasting.h"

namespace engine {

// SplitMix64. The standard distributions differ between libraries, and would not replay a seed everywhere.
std::uint64_t RandomSource::Next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

double RandomSource::Real() {
    // Keeping 53 bits, as many as a double holds exactly, puts the largest result just below 1.
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // The widest span, 4294967295, would overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomSource::Range(float min, float max) {
    return static_cast<float>(min + (static_cast<double>(max) - min) * Real());
}

RandomSource& Random::source() {
    return Lasting<RandomSource>();
}

std::string Random::Guid() {
    const std::uint64_t high = source().Next();
    const std::uint64_t low = source().Next();
    // `0x8000` over 14 random bits makes the fourth group begin with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 50), low & 0xFFFFFFFFFFFF);
}

}  // namespace engine
