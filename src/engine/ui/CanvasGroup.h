#pragma once

#include "engine/core/Object.h"

namespace engine {

/// Fades, or takes from the pointer, all that is on and below its object. Nested groups multiply.
class CanvasGroup final : public Behaviour<CanvasGroup> {
public:
    /// When off, controls ignore the pointer but still stop it.
    bool interactable = true;
    /// When off, the pointer passes through. A transparent group stops it like any other.
    bool blocksRaycasts = true;

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

private:
    float alpha_ = 1;
};

}  // namespace engine
