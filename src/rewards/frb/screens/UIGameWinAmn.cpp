/*
 * Splits the show into steps: `Open` freezes both prizes while the window's own clip runs, and
 * `AmnItem` sets them going.
 */
#include "rewards/frb/screens/UIGameWinAmn.h"

#include "engine/animation/ClipPlayer.h"
#include "framework/widgets/UIButtonItem.h"

namespace rewards {

void UIGameWinAmn::Open() {
    object().Get<ClipPlayer>()->Play();
    for (const Ref<ClipPlayer>& prize : {amnWx, amnRB}) {
        // One that is playing would not start over.
        prize->Stop();
        prize->Play();
        // Puts the clip's first pose on the object now; stopping alone would not apply it.
        prize->Sample();
        prize->Stop();
    }
}

void UIGameWinAmn::AmnItem() {
    for (const Ref<ClipPlayer>& prize : {amnWx, amnRB}) prize->Play();
}

void UIGameWinAmn::TweenItem() {
    for (const Ref<ClipPlayer>& prize : {amnWx, amnRB}) prize->object().Get<UIButtonItem>()->RunTween();
}

}  // namespace rewards
