/*
 * Shows a message by sizing its text first and then starting two independent tweens, one for the
 * height and one for the opacity. The end of the fade destroys the toast.
 */
#include "framework/toasts/UIRBMsgTip.h"

#include "engine/culture/Strings.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/layout/ContentSizeFitter.h"

namespace framework {
namespace {

constexpr float kWrapWidth = 720;
constexpr float kWrapHeight = 43;
constexpr float kStillSeconds = 0.5f;
constexpr float kRiseSeconds = 0.7f;
constexpr float kOpaqueSeconds = 1.5f;
constexpr float kFadeSeconds = 0.5f;

/// The length in 16-bit units, in which a character of four UTF-8 bytes, such as an emoji, counts twice.
std::size_t UnitCount(std::string_view text) {
    constexpr unsigned char kFourByteLead = 0xF0;
    // An "a" followed by an emoji is two characters with one four-byte lead, so it counts 3.
    return CharacterCount(text) + std::ranges::count_if(text, [](unsigned char byte) { return byte >= kFourByteLead; });
}

}  // namespace

void UIRBMsgTip::Msg(std::string_view msg) {
    object().SetActive(true);
    object().SetLocalScale(1);
    LayOut(msg);
    object().SetLocalPosition({0, 0, 0});
    RiseAndFade();
}

void UIRBMsgTip::LayOut(std::string_view msg) const {
    auto& fitter = txtInfo->object().GetOrAdd<ContentSizeFitter>();
    // Estimates each unit as one font size wide: at size 36, 20 units make 720 and still fit,
    // while 21 wrap.
    const bool wraps = static_cast<float>(UnitCount(msg) * txtInfo->fontSize()) > kWrapWidth;
    fitter.SetHorizontalFit(wraps ? Fit::Unconstrained : Fit::Preferred);
    if (wraps) txtInfo->rectTransform().SetSizeDelta({kWrapWidth, kWrapHeight});
    txtInfo->SetText(msg);
    fitter.FitAlong(kHorizontal);
}

void UIRBMsgTip::RiseAndFade() {
    KillTweens(object());
    MoveLocalY(object(), kRise, kRiseSeconds).Delay(kStillSeconds);

    auto& group = object().GetOrAdd<CanvasGroup>();
    // A fade left from an earlier call would otherwise destroy the restarted toast too soon.
    KillTweens(group);
    group.SetAlpha(1);
    // The rise runs from 0.5 to 1.2 seconds, and the fade from 1.5 to 2.
    Fade(group, 0, kFadeSeconds).Delay(kOpaqueSeconds).OnComplete([toast = Ref(object())] { toast->Destroy(); });
}

}  // namespace framework
