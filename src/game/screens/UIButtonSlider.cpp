/*
 * Switches between states 0 and 1 on a click, then updates the knob's picture, slides it and tells
 * the listener. UpdateState can also be called directly, and it calls onToggle even if the state
 * is unchanged.
 */
#include "game/screens/UIButtonSlider.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioManager.h"
#include "kit/index/UISwitchChild.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

void UIButtonSlider::Wake() {
    object().Get<Button>()->onClick.Listen(self(), &UIButtonSlider::OnClick);
}

void UIButtonSlider::OnClick() {
    AudioManager::Instance().Play(E_AudioType::Click);
    UpdateState(select == 0 ? 1 : 0);
}

void UIButtonSlider::UpdateState(int state) {
    select = state;
    sliderImage->SetIndex(select);
    if (!localPosArr.empty()) {
        // Keeps the index inside the list: with a single position, state 1 also uses place 0.
        const int place = std::clamp(select, 0, static_cast<int>(localPosArr.size()) - 1);
        MoveLocal(sliderImage->object(), localPosArr[static_cast<std::size_t>(place)], kSlideSeconds);
    }
    if (onToggle) onToggle(state);
}

}  // namespace game
