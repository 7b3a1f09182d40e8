/*
 * Creates score tips by cloning a template and destroying the copies, but borrows message tips
 * from a pool to which they return by themselves.
 */
#include "game/tips/TipManager.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/tips/EasyPoolMgr.h"
#include "game/tips/MsgTip.h"
#include "game/tips/NodeRecordCtrl.h"

namespace game {
namespace {

constexpr float kGrowSeconds = 0.15f;
constexpr float kRise = 150;
constexpr float kRiseSeconds = 0.4f;
constexpr float kShrinkFromSeconds = 0.35f;
constexpr float kShrinkSeconds = 1;
constexpr float kFadeSeconds = 1;

}  // namespace

void TipManager::ShowScore(const std::string& score, Vector3 pos) const {
    const Ref<Object> tip = trsMsgItem->Clone(object());
    tip->SetActive(true);
    tip->SetPosition(pos);
    tip->SetLocalScale(0);
    const Ref<Text> text = tip->GetBelow<Text>();
    text->SetText(score);
    // Growing ends at 0.15 seconds and the rise at 0.55. The shrinking is inserted at 0.35, so it
    // overlaps the last 0.2 seconds of the rise.
    Sequence(tip)
        .Append(Scale(tip, 1, kGrowSeconds))
        .Append(MoveLocalY(tip, kRise, kRiseSeconds).Relative().Ease(Ease::InSine))
        .Insert(kShrinkFromSeconds, Scale(tip, 0, kShrinkSeconds))
        .Append(Fade(text, 0, kFadeSeconds))
        .AppendCallback([tip] { tip->Destroy(); });
}

void TipManager::ShowMsg(const std::string& msg) const {
    const Ref<Object> tip = EasyPoolMgr::I->GetTarget(E_EasyPollType::UIMsgTip);
    // Comes before Msg, which sets a position relative to the parent.
    tip->SetParent(NodeRecordCtrl::I->TipRoot);
    tip->Get<MsgTip>()->Msg(msg, true);
}

}  // namespace game
