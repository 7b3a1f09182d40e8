/*
 * Copies the chosen clip into `curAniData` and shows its sprites in turn as time passes; a name is
 * resolved to an index first.
 */
#include "kit/frames/UIFrameAnimate.h"

#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "kit/index/IUIIndex.h"

namespace kit {

void UIFrameAnimate::SetAniIndex(int value) {
    // Compares the raw value, not the clamped one: with three clips, 5 and then 9 each switch to
    // the last.
    if (std::exchange(_aniIndex, value) != value) SetAnimation(value);
}

void UIFrameAnimate::SetAniName(std::string_view name) {
    if (name == _aniName) return;
    _aniName = name;
    const auto clip = std::ranges::find(aniDataList, _aniName, &AniData::name);
    if (clip != aniDataList.end()) SetAniIndex(static_cast<int>(clip - aniDataList.begin()));
}

void UIFrameAnimate::SetAnimation(int index) {
    if (aniDataList.empty()) return;
    curAniData = aniDataList[ClampIndex(index, aniDataList.size())];
    _aniName = curAniData.name;
    UpdateFrame();
}

void UIFrameAnimate::UpdateFrame() {
    const auto image = object().Get<Image>();
    const std::vector<Sprite>& sprites = curAniData.sprites;
    // The remainder fits a count from a longer clip: 7 in a clip of four shows sprite 3.
    if (image && !sprites.empty()) image->SetSprite(sprites[curFrameIndex % sprites.size()]);
}

void UIFrameAnimate::OnFrame() {
    timer += Clock::delta();
    if (timer < curAniData.speed) return;
    // Drops any overshoot, so the next step is at least `speed` seconds away.
    timer = 0;
    ++curFrameIndex;
    UpdateFrame();
}

}  // namespace kit
