/*
 * Each merge renews a one-second window, and a frame that finds it used up clears the count.
 */
#include "game/board/ComboCtrl.h"

#include "engine/core/Clock.h"
#include "game/tips/UICombo.h"

namespace game {

void ComboCtrl::Synthesis() {
    checkTime = kWindowSeconds;
    if (++comboCounter > 1) uiCombo->Combo();
}

void ComboCtrl::OnFrame() {
    if (checkTime > 0) {
        checkTime -= Clock::delta();
    } else {
        comboCounter = 0;
    }
}

}  // namespace game
