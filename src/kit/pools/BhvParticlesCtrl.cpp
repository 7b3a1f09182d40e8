/*
 * Ends an effect in one of two ways, by the particle system's stop message or by a timed routine.
 * Both meet in `OnParticleSystemStopped`, which may shrink the object first and then calls
 * `Recycle` to hand it back. The chained setters choose the way, so a later call can overrule an
 * earlier one.
 */
#include "kit/pools/BhvParticlesCtrl.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/ObjectTweens.h"
#include "foundation/events/GlobalEvent.h"
#include "kit/pools/BhvEasyPool.h"

namespace kit {

bool BhvParticlesCtrl::FetchParticle() {
    if (!particle) particle = object().Get<ParticleSystem>();
    return static_cast<bool>(particle);
}

BhvParticlesCtrl& BhvParticlesCtrl::SetLoop(bool state) {
    if (FetchParticle()) particle->looping = state;
    // Looping leaves the stop action as it was.
    return state ? *this : SetAutoRecycle(true);
}

BhvParticlesCtrl& BhvParticlesCtrl::Reset() {
    if (FetchParticle()) particle->Play();
    return *this;
}

BhvParticlesCtrl& BhvParticlesCtrl::SetAutoRecycle(bool automatic) {
    if (FetchParticle()) particle->stopAction = automatic ? StopAction::Callback : StopAction::None;
    return *this;
}

BhvParticlesCtrl& BhvParticlesCtrl::SetLifeTime(float lifetime) {
    if (lifetime != 0) StartRoutine(DelayRecycle(lifetime));
    // A timed effect gives up its stop callback, so that it is not returned early: 3 waits three
    // seconds, while 0 waits for the stop. A later `SetLoop(false)` turns the callback on again.
    return SetAutoRecycle(lifetime == 0);
}

BhvParticlesCtrl& BhvParticlesCtrl::SetTransform(Vector3 localScale, Vector3 position) {
    object().SetLocalScale(localScale);
    object().SetPosition(position);
    return *this;
}

BhvParticlesCtrl& BhvParticlesCtrl::SetTransform(Vector3 localScale, Vector3 position, Vector3 angle) {
    object().SetLocalEulerAngles(angle);
    return SetTransform(localScale, position);
}

void BhvParticlesCtrl::Stop() {
    if (particle) particle->Stop();
}

Task<> BhvParticlesCtrl::DelayRecycle(float lifetime) {
    co_await Seconds(lifetime);
    OnParticleSystemStopped();
}

bool BhvParticlesCtrl::OnMessage(const Message& message) {
    return message.Deliver(ParticleSystem::kStoppedMessage, this, &BhvParticlesCtrl::OnParticleSystemStopped);
}

void BhvParticlesCtrl::OnParticleSystemStopped() {
    // `recycle` holds back both automatic ways, but not a direct call of `Recycle`.
    if (!recycle) return;
    if (!FadeAnimation || fadeTime <= 0) return Recycle();
    Scale(object(), 0, fadeTime).OwnedBy(this).OnComplete([this] { Recycle(); });
}

void BhvParticlesCtrl::Recycle() {
    if (fromEffectManager) {
        GlobalEvent::Dispatcher(kPutParticlesEvent, self(), object().name);
    } else if (const auto pool = BhvEasyPool::Above(object())) {
        // With no pool above it, the object stays as it is.
        pool->Put(object());
    }
}

}  // namespace kit
