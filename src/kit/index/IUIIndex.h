#pragma once

#include <algorithm>
#include <cstddef>

#include "kit/Floor.h"

namespace kit {

/// A widget that shows one of a list of states. Waking shows nothing: until the first `SetIndex` it looks as the scene
/// made it. With an empty list the index is 0 and nothing changes.
class IUIIndex {
public:
    virtual int index() const = 0;
    /// Clamps the value into the list, shows it at once, and keeps the clamped value.
    virtual void SetIndex(int value) = 0;

protected:
    ~IUIIndex() = default;
};

/// The nearest position in a list of `count`; 0 for an empty one.
constexpr int ClampIndex(int value, std::size_t count) {
    return std::max(std::min(value, static_cast<int>(count) - 1), 0);
}

}  // namespace kit
