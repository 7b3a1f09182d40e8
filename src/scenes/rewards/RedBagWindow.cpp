/*
 * Builds the popup in which a red bag trembles, bursts open and shows the gain. `BagOpening` plays
 * the scene whenever its stage is enabled, and again when the window raises `onSecondGrant`. The
 * rolling numbers wait for the same `kSuspenseSeconds` that the bag trembles, so bag and numbers
 * stay in step as long as both use that constant. The buttons stand in a room of fixed size, with
 * one view for collecting and one that offers more for an ad.
 */
#include "scenes/rewards/RedBagWindow.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/ObjectTweens.h"
#include "framework/audio/AudioManager.h"
#include "kit/index/UISwitchChild.h"
#include "kit/numbers/UIRollNumber.h"
#include "rewards/redbag/UIRBGainRedBag.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

/// How long the bag trembles before it bursts open.
constexpr float kSuspenseSeconds = 0.4f;
constexpr float kBagWidth = 480;
constexpr Color kGlow = Color::Rgb(0xFF7A2E, 0.75f);
/// Kept free for the buttons, so that nothing moves when they come.
const Vector2 kButtonRoom{kPopupBodyWidth, 250};
const Vector2 kButtonSize{620, 150};

/// The bag trembles and then bursts open, each time that its window is shown.
class BagOpening : public Behaviour<BagOpening> {
public:
    // Both are used without a check as soon as the scene plays, so they have to be set before the
    // window is shown.
    Ref<Object> closed;
    Ref<Object> opened;
    /// These play as they are shown, and are hidden while the bag is closed.
    std::vector<Ref<Object>> fireworks;

    // The stage is already enabled at a second grant, so nothing would start the scene by itself,
    // and it is started by hand. The sound belongs to this path alone.
    void PlayAgain() {
        AudioManager::Instance().Play("openBox");
        OnEnable();
    }

private:
    void OnEnable() override {
        // A scene still running would go on moving the bag, and its callback could open it in the
        // middle of the new trembling. Killing it may leave the bag tilted or half scaled, which
        // is why the turn and both scales are set afresh below.
        show_.Kill();
        SetOpen(false);
        closed->SetLocalEulerAngles(Vector3(0));
        closed->SetLocalScale(0.85f);
        opened->SetLocalScale(0.6f);
        // The trembling and the squash run together from 0 to 0.4 seconds. Then the callback swaps
        // the bags and shows the fireworks, and the open bag springs from 0.6 to full size until
        // 1.1 seconds.
        show_ = Sequence(this)
                    .Append(PunchRotation(closed, {0, 0, 16}, kSuspenseSeconds, {.vibrato = 18}))
                    .Join(Scale(closed, Vector3(1.12f, 0.92f, 1), kSuspenseSeconds))
                    .AppendCallback([this] { SetOpen(true); })
                    .Append(Scale(opened, 1, 0.7f).Ease(Ease::OutElastic));
    }

    void SetOpen(bool open) const {
        closed->SetActive(!open);
        opened->SetActive(open);
        // Hiding them with the closed bag is what lets them play anew, since they start on being
        // shown.
        for (const Ref<Object>& each : fireworks) each->SetActive(open);
    }

    Tween show_;
};

/// Coins that leap out of the bag's mouth and fall away.
Object& AddCoinFountain(Object& stage) {
    Object& fountain = PinCenter(StarBurst(stage, "fountain").object(), anchor::kCenter, {0, 90});
    auto& coins = *fountain.Get<ParticleSystem>();
    coins.sprites = {Sprite::Load("treasure/coin")};
    // The burst's own colours would tint the coins.
    coins.startColors.clear();
    coins.duration = 0.9f;
    // Ten coins leap at once and 20 a second follow for 0.9 seconds, about 28 in one run.
    coins.bursts = {{.count = 10}};
    coins.rateOverTime = 20;
    coins.arc = 80;
    coins.drag = 0.4f;
    // Strong enough to turn each coin within its life: straight up at 1500 and without drag, it
    // would peak after about 0.58 seconds, some 430 units high, and the shortest life is 0.9.
    coins.gravity = {0, -2600};
    coins.startLifetime = {0.9f, 1.2f};
    coins.startSpeed = {900, 1500};
    coins.startSize = {60, 96};
    coins.tumble = {0.5f, 1.5f};
    // Pairs of age and size, both as shares: a coin swells to full size in the first 15% of its
    // life, and shrinks to nothing in the last 20% instead of vanishing at once.
    coins.sizeOverLifetime = {{0, 0.6f}, {0.15f, 1}, {0.8f, 1}, {1, 0}};
    return fountain;
}

BagOpening& AddBag(const WindowParts& popup) {
    Object& stage = Size(Box(popup.body, "bag", {}), {kBagWidth, kBagWidth * 1.2f});
    auto& opening = stage.Add<BagOpening>();
    opening.opened = PinCenter(Showpiece(stage, "opened", "treasure/red-bag-open", kBagWidth));
    // Added after the open bag, so it is moved to the front of the children to lie behind it. It
    // is not among the fireworks, and glows around the closed bag too.
    PinCenter(Tint(Picture(stage, "glow", "effects/glow", 1300), kGlow)).object().MakeFirstSibling();
    opening.closed = PinCenter(Picture(stage, "closed", "treasure/red-bag", kBagWidth)).object();
    // The celebration hangs on the popup and not on the stage, so hiding the stage's parts would
    // not reach it; being in this list, it is switched with the rest.
    opening.fireworks = {AddCoinFountain(stage), StarBurst(stage, "stars", 520).object(),
                         Celebration(popup, {0, 260}).object()};
    return opening;
}

Text& AddRollingGain(Node parent, std::string name, std::string_view picture, float size) {
    Object& row = Row(parent, "amount", {.gap = 16});
    Picture(row, "icon", picture, size * 0.8f);
    Text& number = BigNumber(row, std::move(name), size);
    auto& roll = number.object().Add<UIRollNumber>();
    roll.runWaitTimer = kSuspenseSeconds;
    roll.lerpValue = 0.15f;
    return number;
}

void AddButtons(Object& footer, UIRBGainRedBag& window) {
    window.trsGoBottom = Layer(Size(Box(footer, "room", {}), kButtonRoom), "trsGoBottom");
    Object& views = Layer(window.trsGoBottom, "uISwitchChild");
    window.uISwitchChild = views.Add<UISwitchChild>();
    // The offset is half the button's height, so its upper edge meets the top of the room. The ad
    // button in the other view stands at the same spot, and a change of view does not shift the
    // main button. Of the 250 in height, 100 remain for the link.
    PinCenter(PrimaryButton(Layer(views, "collect"), "btnGain", "red_bag_collect", kButtonSize), anchor::kTop,
              {0, -kButtonSize.y / 2});

    Object& offer = Hidden(Layer(views, "offer"));
    Button& more =
        PinCenter(AdButton(offer, "btnAd", "red_bag_more", kButtonSize), anchor::kTop, {0, -kButtonSize.y / 2});
    Animate(more, {.pulse = 0.025f, .period = 1.1f});
    window.closeBtn = Pin(LinkButton(offer, "closeBtn", "red_bag_decline"), anchor::kBottom).object();
}

}  // namespace

void BuildRedBagWindow(Object& shelf) {
    const auto popup = Popup(shelf, "UIRBGainRedBag", "red_bag_title", {.close = "", .cash = true, .bare = true});
    auto& window = popup.Add<UIRBGainRedBag>();
    window.spRB = Sprite::Load("treasure/coin");
    window.spFRB = Sprite::Load("treasure/banknote");
    // The bag is added within this call, before the two columns, and so comes first in the body.
    window.onSecondGrant.Bind(AddBag(popup), &BagOpening::PlayAgain);

    window.trsGain = Column(popup.body, "trsGain", {.gap = 0});
    window.txtGain = AddRollingGain(window.trsGain, "txtGain", "treasure/coin", kTypeHuge);
    window.txtMoney = Verbatim(Title(window.trsGain, "txtMoney"));
    window.trsFGain = Column(popup.body, "trsFGain");
    window.txtFGain = AddRollingGain(window.trsFGain, "txtFGain", "treasure/banknote", 84);
    AddButtons(popup.footer, window);
}

}  // namespace scenes
