#include "scenes/rewards/RedBagHud.h"

#include "engine/core/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardLayers.h"
#include "rewards/balance/RpInfoRoot.h"
#include "rewards/balance/WithdrawTips.h"
#include "rewards/redbag/TopRoot.h"
#include "scenes/board/Scenery.h"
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
/// Above the board's glass, below the balls.
constexpr int kBoxOrder = 4;
constexpr float kPictureWidth = 280;
constexpr float kBadgeWidth = 64;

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

/// Draws the flying box in the world where its button is on the screen, so that it passes behind the held ball, the
/// balls on the board and every text of the screen: the world is drawn before them all.
class BoxInWorld : public Behaviour<BoxInWorld> {
public:
    /// What it follows: its place, its scale and whether it is shown.
    Ref<Object> look;
    /// Its pictures, in pixels of the screen.
    Ref<Object> box;

private:
    void OnLateFrame() override {
        const Ref<Camera> camera = Camera::main();
        const bool shown = look->activeInTree() && camera;
        box->SetActive(shown);
        if (!shown) return;
        const Vector2 center = look->Get<RectTransform>()->screenBounds().center();
        const Vector3 place = camera->ScreenToWorldPoint({center, 0});
        box->SetPosition({place.x, place.y, 0});
        box->SetLocalScale(look->localScale().x / kPixelsPerWorldUnit);
    }

    static constexpr float kPixelsPerWorldUnit = Screen::kWidth / kWorldWidth;
};

/// Shows `picture` `width` pixels wide in the world, behind the balls.
SpriteRenderer& WorldPicture(Object& parent, std::string name, std::string_view picture, float width) {
    auto& renderer = parent.AddChild(std::move(name)).Add<SpriteRenderer>(Sprite::Load(picture));
    renderer.sortingLayer = kBackLayer;
    renderer.sortingOrder = kBoxOrder;
    renderer.object().SetLocalScale(width / renderer.sprite.bounds().size.x);
    return renderer;
}

void BuildBoxInWorld(Object& world, Object& look) {
    Object& follower = world.AddChild("FlyingBox");
    auto& inWorld = follower.Add<BoxInWorld>();
    inWorld.look = look;
    Object& box = follower.AddChild("box");
    inWorld.box = box;

    Object& rays = WorldPicture(box, "rays", "effects/rays", 380).object();
    rays.Get<SpriteRenderer>()->color = theme::kGold;
    theme::Liveliness{.turn = 14}.AddTo(rays);

    auto& wake = box.AddChild("wake").Add<ParticleSystem>();
    wake.SetMaterial(Material::Create(Sprite::Load("effects/spark").texture()));
    wake.sortingLayer = kBackLayer;
    wake.sortingOrder = kBoxOrder;
    wake.space = ParticleSystem::Space::World;
    theme::Twinkle(wake, kBoxSize);

    SpriteRenderer& picture = WorldPicture(box, "picture", "treasure/winged-box", kPictureWidth);
    theme::Liveliness{.sway = 6, .pulse = 0.03f, .bob = 10, .period = 0.9f}.AddTo(picture.object());
    // On the picture, whose own units are its sprite's.
    const float pixel = 1 / picture.object().localScale().x;
    SpriteRenderer& badge = WorldPicture(picture.object(), "adBadge", "balls/ad-badge", kBadgeWidth * pixel);
    badge.sortingOrder = kBoxOrder + 1;
    const float bottom = picture.sprite.bounds().min.y;
    badge.object().SetLocalPosition({62 * pixel, bottom + 16 * pixel, 0});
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

void BuildTreasureBox(Object& sky, Object& world) {
    Object& bar = Pin(Box(sky, "TopRoot", {Screen::kWidth, 0}), anchor::kTop, {0, -kFlightDepth});
    auto& top = bar.Add<TopRoot>();
    // It appears within reach, and leaves over the edge.
    top.flyRBNodePos_1 = PinCenter(Box(bar, "flyRBNodePos_1", {}), anchor::kLeft, {kBoxSize.x * 0.6f, 0});
    top.flyRBNodePos_2 = PinCenter(Box(bar, "flyRBNodePos_2", {}), anchor::kRight, {kBoxSize.x * 0.7f, 0});
    top.boxCurve = FlightCurve;
    top.FlyRBNode = Hidden(PinCenter(Box(bar, "FlyRBNode", {})));

    // The button keeps only a face to be tapped; the box is seen in the world, where it passes behind the balls.
    Object& look = Layer(AsButton(PinCenter(Box(top.FlyRBNode, "flyRbBtn", kBoxSize))), "look");
    SpringUp(look);
    BuildBoxInWorld(world, look);
}

}  // namespace scenes
