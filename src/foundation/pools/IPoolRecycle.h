#pragma once

#include "foundation/Floor.h"

namespace foundation {

/// For a component that must know when its object leaves a pool and when it returns.
class IPoolRecycle {
public:
    /// The object has just been taken out, and is active and in its place.
    virtual void OnRecycleGet() = 0;
    /// The object is about to go back.
    virtual void OnRecyclePut() = 0;

protected:
    ~IPoolRecycle() = default;
};

}  // namespace foundation
