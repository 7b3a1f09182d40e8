#pragma once

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// Flies its object along its forward axis, for ever.
class BhvBullet : public Behaviour<BhvBullet> {
public:
    float speed = 1;
    float acceleration = 1;
    /// The speed at which it sinks, which never grows.
    float gravity = 9.8f;

private:
    void OnFrame() override;
};

}  // namespace kit
