/*
 * Builds what a gain looks like: a layer above the windows, whose controller knows the counters as
 * targets, and the effects on a counter itself. The burst of coins is not made with the layer. Its
 * maker is registered under a path joined from the controller's constants, so path and template
 * stay in step. A counter's icon hops on a global event that it hears only while it is enabled.
 */
#include "scenes/rewards/Gains.h"

#include "engine/core/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Canvas.h"
#include "foundation/events/GlobalEvent.h"
#include "rewards/fly/DNRpCtr.h"
#include "rewards/fly/RBBhvParticle.h"
#include "rewards/fly/UIFlyTipRoot.h"
#include "scenes/Stage.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

/// Lets its object swell for a moment whenever an event is raised.
class Hop : public Behaviour<Hop> {
public:
    // Keeps the pointer and not a copy of the text, so the name must outlive this object, as a
    // literal or a constant does.
    explicit Hop(const char* event) : event_(event) {}

private:
    static constexpr float kSwell = 1.3f;
    static constexpr float kSeconds = 0.3f;

    void OnEnable() override { GlobalEvent::AddListener(event_, this, &Hop::Play); }
    void OnDisable() override { GlobalEvent::RemoveListener(event_, this, &Hop::Play); }
    void Play() {
        // Events can come less than 0.3 seconds apart. Without this, the older tween would pull at
        // the scale together with the new one. It ends other tweens of the icon as well.
        KillTweens(object());
        object().SetLocalScale(kSwell);
        Scale(object(), 1, kSeconds).Ease(Ease::OutBack);
    }

    const char* event_;
};

void AddGlitterTrail(Object& coin) {
    auto& trail = *Sparkles(coin, "trail", {50, 50}).object().Get<ParticleSystem>();
    // Sparks stay in the world where they were born while the coin flies on. They come by distance
    // alone, 0.025 a unit or one every 40 units, so a coin at rest leaves none.
    trail.space = ParticleSystem::Space::World;
    trail.rateOverTime = 0;
    trail.rateOverDistance = 0.025f;
    trail.startLifetime = {0.25f, 0.45f};
    trail.startSize = {26, 56};
}

Ref<Object> MakeBurstTemplate() {
    Object& burst = Object::CreateTemplate(DNRpCtr::kBurstName);
    Object& coin = Hidden(Box(burst, "cloneObject", {}));
    coin.SetLocalScale(1.15f);
    AddGlitterTrail(coin);
    // The sway is on the picture inside the coin, so the coin's own place, turn and scale stay
    // free for its flight.
    Animate(PinCenter(Picture(coin, "picture", "treasure/coin")), {.sway = 14, .period = 0.6f});
    burst.Add<UIRBFlyItem>().isPool = true;
    return burst;
}

}  // namespace

void BuildFlyLayer(const Stage& stage, Object& balances) {
    Resources::Register<Ref<Object>>(std::string(DNRpCtr::kPoolFolder) + "/" + DNRpCtr::kBurstName, MakeBurstTemplate);
    Object& layer = Layer(stage.aboveWindows, "DNRpCtr");
    auto& controller = layer.Add<DNRpCtr>();
    controller.canvasGame = stage.canvas.Get<Canvas>();
    controller.trsEffectRoot = Layer(layer, "trsEffectRoot");
    controller.uiTop = balances;
    // The panels are looked up by name, so they have to stand below `balances` before this layer
    // is built.
    controller.rpdoll = balances.FindBelow("RpInfoRoot");
    controller.frpdoll = balances.FindBelow("FRBInfoRoot");
    // Until the panels have started.
    controller.trsRedBagRoot = controller.trsFRedBagRoot = Pin(Box(layer, "corner", {}), anchor::kTopLeft);
}

GainEffects AddGainEffects(Object& counter, const char* arrivalEvent) {
    // The counter must have a child named "icon", since the result is used without a check.
    Object& icon = *counter.FindChild("icon");
    icon.Add<Hop>(arrivalEvent);

    Object& stars = Hidden(StarBurst(icon, "goMoneyBomb", 190).object());
    // Showing the stars is then not enough to set them off; the burst has to be played.
    stars.Get<ParticleSystem>()->playOnWake = false;
    stars.Add<RBBhvParticle>();

    // The offset places the tip's middle. At 300 by 80 it spans from 10 to 310 to the right of the
    // counter's lower left corner, and from 94 to 174 below it.
    Object& tip = Hidden(PinCenter(Box(counter, "goFlyTipRoot", {300, 80}), anchor::kBottomLeft, {160, -134}));
    tip.Add<UIFlyTipRoot>().txtInfo = Stretch(BigNumber(tip, "txtInfo", kTypeTitle));
    return {stars, tip};
}

}  // namespace scenes
