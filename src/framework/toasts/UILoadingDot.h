#pragma once

#include "engine/core/Object.h"
#include "framework/Floor.h"

namespace framework {

/// Counts one, two, three and no dots behind what its object's text says at the start, for ever.
class UILoadingDot : public Behaviour<UILoadingDot> {
private:
    void Start() override;
};

}  // namespace framework
