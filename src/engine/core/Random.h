#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// A seeded stream of pseudo-random numbers, the same on every machine. Not for secrets.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next();
    /// In [0, 1).
    double Real();
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// Between the two bounds, both included.
    float Range(float min, float max);

private:
    std::uint64_t state_;
};

/// The game's own stream. What only decorates (particles, say) keeps a `RandomSource` of its own, so that a change of
/// looks never changes the game that a seed gives.
class Random {
public:
    static void Seed(std::uint64_t seed) { source() = RandomSource(seed); }
    static RandomSource& source();

    static int Range(int min, int max) { return source().Range(min, max); }
    static float Range(float min, float max) { return source().Range(min, max); }
    /// A version 4 GUID in lower case, with hyphens.
    static std::string Guid();
};

}  // namespace engine
