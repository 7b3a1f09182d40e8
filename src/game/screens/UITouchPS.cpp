#include "game/screens/UITouchPS.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/particles/UIParticle.h"

namespace game {

void UITouchPS::OnFrame() {
    const Touch& pointer = Input::pointer();
    Object& effect = uIParticle->object();
    if (isClickDown_) {
        effect.SetPosition({pointer.position, 0});
        effect.SetActive(true);
        // A quick tap was already released in the frame of its press.
        isClickDown_ = pointer.down;
        delayHide_ = kLingerSeconds;
    } else if (pointer.pressed) {
        effect.SetPosition({pointer.position, 0});
        isClickDown_ = true;
        effect.SetActive(false);
        uIParticle->Play();
    } else if (delayHide_ <= 0 && effect.active()) {
        PutAway();
    } else {
        delayHide_ -= Clock::delta();
    }
}

void UITouchPS::PutAway() const {
    uIParticle->Stop();
    uIParticle->object().SetActive(false);
}

}  // namespace game
