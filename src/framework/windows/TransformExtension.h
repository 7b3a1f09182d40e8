#pragma once

#include "engine/core/Object.h"
#include "framework/Floor.h"

namespace engine {
class Button;
}

namespace framework {

/// Routes clicks like `UIManager::AddBtnListener`, but drops the second click of a bounce, and the message
/// "OnBtnClick" carries the `Ref<Button>`.
class TransformExtension {
public:
    static constexpr float kDebounceSeconds = 0.1f;

    static void AddBtnListener(Ref<Object> curRoot) { DelayAddBtnListener(curRoot); }
    /// Waits for one debounce first, so that buttons which a window makes as it opens are routed too.
    static Task<> DelayAddBtnListener(Ref<Object> curRoot);
    /// Routes one button for as long as it exists.
    static Task<> AddBtnListener(Ref<Object> trsRoot, Ref<Button> btn);
};

}  // namespace framework
