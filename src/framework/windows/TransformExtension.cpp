/*
 * Runs one loop for each button, which waits for a click, sends it to the root and then pauses.
 */
#include "framework/windows/TransformExtension.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace framework {

Task<> TransformExtension::DelayAddBtnListener(Ref<Object> curRoot) {
    co_await Seconds(kDebounceSeconds);
    if (!curRoot) co_return;
    // The loops are started without being awaited, so that one button does not hold up the others.
    for (const Ref<Button>& button : curRoot->GetAllBelow<Button>(Among::All)) AddBtnListener(curRoot, button);
}

Task<> TransformExtension::AddBtnListener(Ref<Object> trsRoot, Ref<Button> btn) {
    while (btn) {
        co_await btn->NextClick();
        if (!trsRoot) co_return;
        // An error in one click must not leave the button dead.
        Errors::Guard([&] { trsRoot->Send("OnBtnClick", btn); });
        co_await Seconds(kDebounceSeconds);
    }
}

}  // namespace framework
