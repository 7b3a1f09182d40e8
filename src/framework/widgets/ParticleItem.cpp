/*
 * Shows an effect at a given place, plays it, and after its lifetime leaves, hides or destroys its
 * object.
 */
#include "framework/widgets/ParticleItem.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/UIParticle.h"

namespace framework {

void ParticleItem::Wake() {
    // Without the flag, the first `PlayOnce` on an object that starts inactive would hide it again
    // while showing it.
    if (!showing_) object().SetActive(false);
}

Task<> ParticleItem::PlayOnce(Vector3 pos) {
    object().SetPosition(pos);
    showing_ = true;
    object().SetActive(true);
    showing_ = false;
    PlayEffect();

    co_await Seconds(lifeTime);
    if (endType == E_ParticleItem::Disable) object().SetActive(false);
    if (endType == E_ParticleItem::Destroy) object().Destroy();
}

void ParticleItem::PlayEffect() {
    object().Get<ParticleSystem>()->Play();
}

void UIParticleItem::PlayEffect() {
    object().Get<UIParticle>()->Play();
}

}  // namespace framework
