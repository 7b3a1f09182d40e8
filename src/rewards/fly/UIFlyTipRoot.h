#pragma once

#include "engine/core/Object.h"
#include "rewards/Floor.h"

namespace engine {
class Text;
}

namespace rewards {

/// The "+N" that rises over a counter and then hides.
class UIFlyTipRoot : public Behaviour<UIFlyTipRoot> {
public:
    Ref<Text> txtInfo;
    /// Whether the rise is measured in its parent's units or in the world's.
    bool isLocalMove = true;

    /// Starts over from where it woke. A rise that is still running goes on too.
    void Fly(int value);

private:
    void Wake() override { home_ = object().localPosition(); }

    Vector3 home_{0};
};

}  // namespace rewards
