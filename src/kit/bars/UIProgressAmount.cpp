/*
 * Draws two fills from a value and a lagging copy of it, and colours the background by the value
 * itself.
 */
#include "kit/bars/UIProgressAmount.h"

#include "engine/core/Clock.h"

namespace kit {
namespace {

/// A lag that is smaller is not worth showing.
constexpr float kLeastLag = 0.01f;
// Shares of the remaining way in a second.
constexpr float kCatchUpSpeed = 2;
constexpr float kCalmingSpeed = 10;
constexpr float kPulsesPerSecond = 2;

}  // namespace

void UIProgressAmount::Start() {
    Tint(imageTop, colorHeal);
    // Starts without a lag, so the bar does not sweep when it first shows.
    _progress = progress;
    DrawBars();
}

void UIProgressAmount::OnFrame() {
    // Catching up covers a share of what remains, so the last bit is snapped away.
    if (std::abs(progress - _progress) < kLeastLag) {
        _progress = progress;
    } else {
        CatchUp(kCatchUpSpeed);
    }
    DrawBars();
    FadeBackground();
}

void UIProgressAmount::DrawBars() const {
    Tint(imageBottom, progress >= _progress ? colorIncrease : colorReduce);
    Fill(imageBottom, lowerFill());
    Fill(imageTop, upperFill());
}

void UIProgressAmount::FadeBackground() {
    if (!imageBg) return;
    if (progress > dangerRange) {
        return imageBg->SetColor(Lerp(imageBg->color(), colorBg, kCalmingSpeed * Clock::delta()));
    }
    _dangerFadeTime = Repeat(_dangerFadeTime + kPulsesPerSecond * Clock::delta(), 1);
    // A triangle wave: times of 0, 0.25, 0.5 and 0.75 give blends of 0, 0.5, 1 and 0.5.
    imageBg->SetColor(Lerp(colorBg, colorDanger, 2 * std::min(_dangerFadeTime, 1 - _dangerFadeTime)));
}

}  // namespace kit
