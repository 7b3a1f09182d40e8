#pragma once

#include "engine/core/Component.h"
#include "game/Floor.h"
#include "game/props/E_PropType.h"

namespace game {

/// Uses a prop if the board allows it now, and books its cost.
class PropCtr : public Behaviour<PropCtr> {
public:
    static inline Ref<PropCtr> I;
    /// The props that one watched ad earns.
    static constexpr int adv_addpropnum = 3;

    E_PropType curPropType = E_PropType::Other;
    /// The test panel's switch: props cost nothing.
    bool IsInfiniteProp = false;

    void Init() {}
    /// The caller has seen to it that the player owns one.
    void UseProp(E_PropType e_PropType);
    /// Uses `curPropType`. A prop that would have no effect is not used up.
    void HandleAd() const;
    /// Flips the switch.
    void SetInfiniteProp() { IsInfiniteProp = !IsInfiniteProp; }
    bool InfiniteProp() const { return IsInfiniteProp; }

private:
    void Wake() override { I = this; }
};

}  // namespace game
