/*
 * Shows a message by running two timelines side by side, one that moves the tip and ends its use,
 * and one that fades its canvas group. Everything the last message changed is reset first, so that
 * a tip can be used again.
 */
#include "game/tips/MsgTip.h"

#include "engine/text/Utf8.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "game/tips/EasyPoolMgr.h"

namespace game {
namespace {

constexpr Vector2 kLargestText{720, 43};
constexpr float kRiseFromSeconds = 0.5f;
constexpr float kRiseTo = 200;
constexpr float kMessageRiseSeconds = 0.7f;
constexpr float kLingerSeconds = 0.7f;
constexpr float kFadeFromSeconds = 1.5f;
constexpr float kMessageFadeSeconds = 0.5f;

}  // namespace

void MsgTip::Msg(const std::string& msg, bool putPool) {
    // A pooled tip skips the flag altogether. Without the pool, a message that comes while another
    // is showing is dropped, until End clears the flag.
    if (!putPool && std::exchange(isShow, true)) return;
    object().SetLocalScale(1);
    Write(msg);
    object().SetLocalPosition(Vector3(0));
    // The tip ends after 0.5 + 0.7 + 0.7 = 1.9 seconds, while the fade runs from 1.5 to 2.0.
    Sequence(this)
        .AppendInterval(kRiseFromSeconds)
        .Append(MoveLocalY(object(), kRiseTo, kMessageRiseSeconds))
        .AppendInterval(kLingerSeconds)
        .AppendCallback([this, putPool] { End(putPool); });

    const Ref<CanvasGroup> group = object().Get<CanvasGroup>();
    // The last message's fade outlasts its tip a little, and would hide this one.
    KillTweens(group);
    group->SetAlpha(1);
    Fade(group, 0, kMessageFadeSeconds).Delay(kFadeFromSeconds);
}

void MsgTip::Write(const std::string& msg) const {
    // Estimates the width as one font size for each code point: at size 36, 20 characters make 720
    // and still fit, and 21 make 756.
    const bool tooWide = static_cast<float>(std::ssize(DecodeUtf8(msg)) * txtInfo->fontSize()) > kLargestText.x;
    txtInfo->object().Get<ContentSizeFitter>()->SetHorizontalFit(tooWide ? Fit::Unconstrained : Fit::Preferred);
    // The fitter must have let go of the width first, or it would set its own.
    if (tooWide) txtInfo->rectTransform().SetSizeDelta(kLargestText);
    txtInfo->SetText(msg);
}

void MsgTip::End(bool putPool) {
    if (putPool) return EasyPoolMgr::I->PutTarget(E_EasyPollType::UIMsgTip, object());
    object().SetActive(false);
    isShow = false;
}

}  // namespace game
