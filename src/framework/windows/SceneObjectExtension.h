#pragma once

#include "engine/core/Object.h"
#include "framework/Floor.h"

namespace framework {

class SceneObjectExtension {
public:
    /// Hides `curGo` at once, and fades it in after `delayTime` seconds.
    static Task<> DelayShow(Ref<Object> curGo, float delayTime);
};

}  // namespace framework
