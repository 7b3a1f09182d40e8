#pragma once

#include "engine/core/Component.h"
#include "game/Floor.h"

namespace game {

class UICombo;

/// Counts merges that follow each other closely, and cheers from the second on.
class ComboCtrl : public Behaviour<ComboCtrl> {
public:
    static constexpr float kWindowSeconds = 1;
    static inline Ref<ComboCtrl> I;

    /// Seconds left in which a merge continues the chain.
    float checkTime = kWindowSeconds;
    int comboCounter = 0;
    Ref<UICombo> uiCombo;

    /// Counts one merge.
    void Synthesis();

private:
    void Wake() override { I = this; }
    void OnFrame() override;
};

}  // namespace game
