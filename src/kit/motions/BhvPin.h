#pragma once

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// Keeps its object on another's position in the world, without taking on its rotation or scale.
class BhvPin : public Behaviour<BhvPin> {
public:
    Ref<Object> target;

    void Pin(Ref<Object> trans) { target = std::move(trans); }
    void UnPin() { target = nullptr; }

private:
    void OnFrame() override {
        if (target) object().SetPosition(target->position());
    }
    void OnDestroy() override { UnPin(); }
};

}  // namespace kit
