/*
 * Activates the cheer and its light, picks a picture and starts the light, the shine and the
 * bounce together, then hides its own object after a fixed time.
 */
#include "game/tips/UICombo.h"

#include "engine/core/Random.h"
#include "engine/particles/UIParticle.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/ShineEffect.h"
#include "kit/index/UIFrameIndex.h"

namespace game {
namespace {

constexpr float kStartScale = 0.3f;
constexpr float kBounceSeconds = 0.5f;
constexpr float kShownSeconds = 0.7f;

}  // namespace

void UICombo::Show(bool shown) const {
    object().SetActive(shown);
    psLight->object().SetActive(shown);
}

void UICombo::Combo() {
    Show(true);
    psLight->Play();
    uIFrameIndex->SetIndex(Random::Range(0, static_cast<int>(uIFrameIndex->sprites.size())));
    uIFrameIndex->object().Get<ShineEffect>()->Play();
    // Not awaited, so Combo returns while the cheer is still showing.
    PalyAmn();
}

Task<> UICombo::PalyAmn() {
    uIFrameIndex->object().SetLocalScale(kStartScale);
    Scale(uIFrameIndex->object(), 1, kBounceSeconds).Ease(Ease::InOutBounce);
    // The bounce takes 0.5 of these 0.7 seconds, which leaves the picture at full size for 0.2.
    co_await Seconds(kShownSeconds);
    object().SetActive(false);
}

}  // namespace game
