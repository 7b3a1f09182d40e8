#pragma once

#include "engine/core/Object.h"
#include "framework/Floor.h"

namespace framework {

/// The window that is shown while an ad or the server is awaited. If nobody closes it in time, it gives up with a
/// toast; what was awaited goes on.
class UIAdLoadingTip : public Behaviour<UIAdLoadingTip> {
public:
    static constexpr float kLimitSeconds = 30;

    /// Shows it above the other windows, and restarts the time limit.
    void Open();
    void Close() { object().SetActive(false); }

private:
    void OnFrame() override;

    float time_ = 0;
};

}  // namespace framework
