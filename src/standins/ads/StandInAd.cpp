/*
 * Fills in the screen that stands in for an ad and keeps the game paused beneath it until it is
 * closed. Waking finds the named parts, shows the unit's details and pauses the game; after that,
 * frames run the countdown of a rewarding ad. Closing reports whether that countdown had reached
 * zero, then lets the game go on.
 */
#include "standins/ads/StandInAd.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/culture/FormatText.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "foundation/i18n/I18N.h"

namespace standins {
namespace {

const char* KeyOf(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "ad_format_interstitial";
        case AdFormat::AppOpen:
            return "ad_format_app_open";
        default:
            return "ad_format_rewarded";
    }
}

}  // namespace

void StandInAd::Wake() {
    const auto text = [this](std::string_view name) { return object().FindBelow(name)->Get<Text>(); };
    text("txtNetwork")->SetText(unit_.network);
    text("txtFormat")->SetText(I18N::GetValue(KeyOf(unit_.format)));
    text("txtPrice")->SetText(Culture::Current().Format(price_, "F2"));
    object().FindBelow("btnClose")->Get<Button>()->onClick.Listen(self(), &StandInAd::Close);

    status_ = text("txtStatus");
    countdown_ = object().FindBelow("countdown")->Get<Image>();
    countdown_->object().parent()->SetActive(unit_.rewards());
    if (unit_.rewards()) {
        ShowCountdown();
    } else {
        status_->SetText(I18N::GetValue("stand_in_close_freely"));
    }

    Physics::held = true;
    Application::SetPaused(true, PauseCause::Covered);
}

void StandInAd::OnFrame() {
    if (!unit_.rewards() || secondsLeft_ == 0) return;
    // Clamped to end at exactly 0, which both the check above and Close compare against.
    secondsLeft_ = std::max(0.0f, secondsLeft_ - Clock::unscaledDelta());
    ShowCountdown();
}

void StandInAd::ShowCountdown() {
    countdown_->SetFillAmount(1 - secondsLeft_ / kCountdownSeconds);
    // Rounded up, so that 0.2 seconds still reads as 1, and 0 appears only once the reward is
    // earned.
    const int seconds = static_cast<int>(std::ceil(secondsLeft_));
    // The text changes only with the whole second. The initial -1 matches no count, so the call
    // from Wake writes the first text.
    if (std::exchange(wholeSecondsLeft_, seconds) == seconds) return;
    status_->SetText(seconds > 0 ? FormatText(I18N::GetValue("stand_in_reward_in"), seconds)
                                 : I18N::GetValue("stand_in_reward_earned"));
}

void StandInAd::Close() {
    // A second click must not report the close again.
    if (object().doomed()) return;
    object().SetActive(false);
    object().Destroy();
    Physics::held = false;
    // The network hears first, since the game asks it for an app-open ad as it resumes.
    onClosed_(unit_.rewards() && secondsLeft_ == 0);
    Application::SetPaused(false, PauseCause::Covered);
}

}  // namespace standins
