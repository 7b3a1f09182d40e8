/*
 * Hides an object, waits, then activates it and fades its canvas group from 0 to 1.
 */
#include "framework/windows/SceneObjectExtension.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace framework {
namespace {

constexpr float kFadeSeconds = 0.35f;

}  // namespace

Task<> SceneObjectExtension::DelayShow(Ref<Object> curGo, float delayTime) {
    curGo->SetActive(false);
    const Ref group = curGo->GetOrAdd<CanvasGroup>();
    group->SetAlpha(0);
    co_await Seconds(delayTime);
    // The object may have been destroyed during the wait, and its group with it.
    if (!group) co_return;
    curGo->SetActive(true);
    Fade(group, 1, kFadeSeconds);
}

}  // namespace framework
