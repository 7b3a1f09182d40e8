#pragma once

#include "engine/core/Component.h"
#include "game/Floor.h"

namespace engine {
class UIParticle;
}
namespace kit {
class UIFrameIndex;
}

namespace game {

/// The cheer for a combo: a random picture that bounces in, shines and vanishes.
class UICombo : public Behaviour<UICombo> {
public:
    /// Its object has a shine effect.
    Ref<UIFrameIndex> uIFrameIndex;
    Ref<UIParticle> psLight;

    void Combo();
    /// Each call hides the cheer when its own time is up, even if a newer one is showing by then.
    Task<> PalyAmn();

private:
    void Wake() override { Show(false); }
    void Show(bool shown) const;
};

}  // namespace game
