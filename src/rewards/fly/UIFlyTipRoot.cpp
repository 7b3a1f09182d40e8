/*
 * Shows a signed amount, pauses, lifts it by a fixed distance and hides it again, 1.05 seconds
 * after the call.
 */
#include "rewards/fly/UIFlyTipRoot.h"

#include "engine/culture/FormatText.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Text.h"

namespace rewards {
namespace {

constexpr float kRise = 40;
constexpr float kSecondsBefore = 0.15f;
constexpr float kRiseSeconds = 0.7f;
constexpr float kSecondsAfter = 0.2f;

}  // namespace

void UIFlyTipRoot::Fly(int value) {
    Object& tip = object();
    tip.SetActive(true);
    txtInfo->SetText(FormatText(value > 0 ? "+{0}" : "{0}", value));
    // This comes before the sequence is built, because the world-space rise takes its target from
    // the tip's position at that moment.
    tip.SetLocalPosition(home_);
    Sequence(this)
        .AppendInterval(kSecondsBefore)
        .Append(isLocalMove ? MoveLocalY(tip, home_.y + kRise, kRiseSeconds)
                            : MoveY(tip, tip.position().y + kRise, kRiseSeconds))
        .AppendInterval(kSecondsAfter)
        .AppendCallback([this] { object().SetActive(false); });
}

}  // namespace rewards
