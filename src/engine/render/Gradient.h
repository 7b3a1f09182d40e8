#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

/// A value that changes in straight lines between keys, which are given in the order of their times.
template <class T>
struct Ramp {
    struct Key {
        float time = 0;
        T value{};
        bool operator==(const Key&) const = default;
    };

    Ramp() = default;
    Ramp(std::initializer_list<Key> keyList) : keys(keyList) {}
    static Ramp Between(T start, T end) { return {{0, start}, {1, end}}; }

    /// Before the first key and after the last, that key's value; `T{1}`, which changes no product, without keys.
    T Evaluate(float time) const {
        if (keys.empty()) return T{1};
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = *(next - 1);
        return next == keys.end() ? last.value
                                  : Lerp(last.value, next->value, InverseLerp(last.time, next->time, time));
    }
    bool operator==(const Ramp&) const = default;

    std::vector<Key> keys;
};

using Gradient = Ramp<Color>;

}  // namespace engine
