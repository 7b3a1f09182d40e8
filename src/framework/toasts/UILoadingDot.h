#pragma once

#include <string>

#include "engine/core/Object.h"
#include "framework/Floor.h"

namespace engine {
class Text;
}

namespace framework {

/// Counts one, two, three and no dots behind what its object's text says at the start, for ever.
class UILoadingDot : public Behaviour<UILoadingDot> {
private:
    void Start() override;

    Ref<Text> txt_;
    std::string strBase_;
};

}  // namespace framework
