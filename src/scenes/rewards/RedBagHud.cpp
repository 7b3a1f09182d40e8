#include "scenes/rewards/RedBagHud.h"

#include "engine/core/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "rewards/balance/RpInfoRoot.h"
#include "rewards/balance/WithdrawTips.h"
#include "rewards/redbag/TopRoot.h"
#include "scenes/rewards/Gains.h"
#include "scenes/theme/Theme.h"
#include "server/DNEvents.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kPanelWidth = 536;
/// Below the screen's top edge, so that a path that strays upwards stays in sight.
constexpr float kFlightDepth = 540;
const Vector2 kBoxSize{260, 170};

Object& AddWithdrawTip(Object& counter) {
    constexpr float kTipSize = kTypeSmall;
    // Wide enough for a line of each language, and low enough to pass below the score however long it grows. Its tail
    // points up at the withdrawal button.
    constexpr float kWidth = 400;
    constexpr float kTailFromLeft = 315;
    Object& bubble = Width(Bubble(counter, "goWithdrawTip", kTailFromLeft / kWidth), kWidth);
    Hidden(Pin(bubble, anchor::kTopLeft, {0, -226}));
    SpringUp(bubble);
    auto& tip = bubble.Add<WithdrawTips>();
    // A line that a long amount or language would squeeze goes on below, and the bubble grows.
    tip.curDifferenceMoney = Paragraph(bubble, "curDifferenceMoney", {}, kTipSize);
    tip.curWithdraw = Paragraph(bubble, "curWithdraw", {}, kTipSize);
    return bubble;
}

/// Sets off gently from where it has hovered, and then keeps its pace.
float FlightCurve(float time) {
    constexpr float kTakeOff = 0.1f;
    const float way = time < kTakeOff ? time * time / (2 * kTakeOff) : time - kTakeOff / 2;
    return way / (1 - kTakeOff / 2);
}

}  // namespace

void BuildBalancePanel(Object& balances) {
    Object& counter = Counter(balances, "RpInfoRoot", "treasure/red-bag-small");
    Pin(Width(counter, kPanelWidth), anchor::kTopLeft, {kGap, -22});
    auto& panel = counter.Add<RpInfoRoot>();
    panel.isRefWithdraw = true;

    Object& bag = *counter.FindChild("icon");
    panel.trsFRedBagRoot = PinCenter(Box(bag, "trsFRedBagRoot", {}));
    panel.moneyStyleTex = PinCenter(Width(Verbatim(Title(bag, "moneyStyleTex", {}, 28)), 92), anchor::kBottom, {0, 26});
    panel.txtFRB = Left(BigNumber(counter, "txtFRB", 44));
    PrimaryButton(counter, "btnWithdraw", "withdraw", kSmallButton);
    Pin(NoRealMoneyNotice(counter, NoticeSize::Compact), anchor::kTopLeft, {0, -114});
    panel.goWithdrawTip = AddWithdrawTip(counter);

    const GainEffects effects = AddGainEffects(counter, DNEvents::OnFreshRealMoneyNum);
    panel.goMoneyBomb = effects.goMoneyBomb;
    panel.goFlyTipRoot = effects.goFlyTipRoot;
}

void BuildTreasureBox(Object& sky) {
    Object& bar = Pin(Box(sky, "TopRoot", {Screen::kWidth, 0}), anchor::kTop, {0, -kFlightDepth});
    auto& top = bar.Add<TopRoot>();
    // It appears within reach, and leaves over the edge.
    top.flyRBNodePos_1 = PinCenter(Box(bar, "flyRBNodePos_1", {}), anchor::kLeft, {kBoxSize.x * 0.6f, 0});
    top.flyRBNodePos_2 = PinCenter(Box(bar, "flyRBNodePos_2", {}), anchor::kRight, {kBoxSize.x * 0.7f, 0});
    top.boxCurve = FlightCurve;
    top.FlyRBNode = Hidden(PinCenter(Box(bar, "FlyRBNode", {})));

    Object& look = Layer(AsButton(PinCenter(Box(top.FlyRBNode, "flyRbBtn", kBoxSize))), "look");
    SpringUp(look);
    Rays(look, 380);
    Sparkles(look, "wake", kBoxSize).object().Get<ParticleSystem>()->space = ParticleSystem::Space::World;
    Image& box = PinCenter(Picture(look, "picture", "treasure/winged-box", 280));
    PinCenter(Picture(box, "adBadge", "balls/ad-badge", 64), anchor::kBottom, {62, 16});
    Animate(box, {.sway = 6, .pulse = 0.03f, .bob = 10, .period = 0.9f});
}

}  // namespace scenes
