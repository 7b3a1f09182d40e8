/*
 * Switches one effect between hidden, following and lingering, by the pointer's state in each
 * frame. A press places and restarts it, holding keeps renewing the delay, and the delay runs down
 * after release until PutAway hides it.
 */
#include "game/screens/UITouchPS.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/particles/UIParticle.h"

namespace game {

void UITouchPS::OnFrame() {
    const Touch& pointer = Input::pointer();
    Object& effect = uIParticle->object();
    if (_isClickDown) {
        effect.SetPosition({pointer.position, 0});
        effect.SetActive(true);
        // A quick tap was already released in the frame of its press.
        _isClickDown = pointer.down;
        _delayHide = kLingerSeconds;
    } else if (pointer.pressed) {
        effect.SetPosition({pointer.position, 0});
        // The effect becomes visible in the next frame, through the branch above.
        _isClickDown = true;
        effect.SetActive(false);
        uIParticle->Play();
    } else if (_delayHide <= 0 && effect.active()) {
        PutAway();
    } else {
        _delayHide -= Clock::delta();
    }
}

void UITouchPS::PutAway() const {
    uIParticle->Stop();
    uIParticle->object().SetActive(false);
}

}  // namespace game
