/*
 * Hands out effects from name-keyed pools and takes them back. Requests go through the pool
 * factory made in Wake, and particle effects also get a controller on their way out. A finished
 * effect returns through the global put event, which is heard only while this component is
 * enabled; the other returns are explicit calls. Each return needs the pool's name.
 */
#include "framework/pools/EffectManager.h"

#include "foundation/events/GlobalEvent.h"
#include "kit/pools/BhvParticlesCtrl.h"

namespace framework {

void EffectManager::Wake() {
    Instance = self();
    poolFactory = PoolFactory(object(), "sfx");
}

void EffectManager::OnEnable() {
    GlobalEvent::AddListener(BhvParticlesCtrl::kPutParticlesEvent, this, &EffectManager::OnPutParticles);
}

void EffectManager::OnDisable() {
    GlobalEvent::RemoveListener(BhvParticlesCtrl::kPutParticlesEvent, this, &EffectManager::OnPutParticles);
}

Ref<BhvParticlesCtrl> EffectManager::GetParticles(const std::string& name, bool usePool, int cacheMax) {
    const Ref<Object> effect = GetSceneObject(name, usePool, cacheMax);
    if (!effect) return nullptr;
    Ref<BhvParticlesCtrl> controller = effect->Get<BhvParticlesCtrl>();
    // A template without a controller gets one on its first use, and the copy keeps it when it is
    // pooled.
    if (!controller) {
        controller = effect->Add<BhvParticlesCtrl>();
        controller->fromEffectManager = true;
    }
    // Set on every request, because a reused copy may still carry the choice of its last user.
    controller->SetAutoRecycle(usePool);
    return controller;
}

Ref<Object> EffectManager::GetSceneObject(const std::string& name, bool /*usePool*/, int cacheMax) {
    return poolFactory.GetObjectFromPool(name, cacheMax);
}

Ref<BhvParticlesCtrl> EffectManager::AddParticlesAt(Ref<Object> root, const std::string& poolName, Vector3 scale) {
    const Ref<Object> present = root->FindChild(poolName);
    // Null if the template is missing, the pool is at its limit, or the child of that name has no
    // controller.
    const Ref<BhvParticlesCtrl> controller = present ? present->Get<BhvParticlesCtrl>() : GetParticles(poolName);
    if (!controller) return nullptr;
    Object& effect = controller->object();
    // The parent comes first, as the local values below are relative to it. A reused child is
    // reset too.
    effect.SetParent(root);
    effect.SetLocalScale(scale == Vector3(0) ? Vector3(1) : scale);
    effect.SetLocalPosition({0, 0, 0});
    effect.SetLocalEulerAngles({0, 0, 0});
    return controller;
}

Ref<BhvParticlesCtrl> EffectManager::GetParticlesAt(Ref<Object> root, const std::string& poolName) {
    const Ref<Object> present = root->FindChild(poolName);
    return present ? present->Get<BhvParticlesCtrl>() : AddParticlesAt(root, poolName);
}

void EffectManager::PutParticles(Ref<BhvParticlesCtrl> particle, const std::string& name) {
    if (particle) PutSceneObject(particle->object(), name);
}

void EffectManager::RemoveParticlesAt(Ref<Object> root, const std::string& poolName) {
    if (const Ref<Object> effect = root->FindChild(poolName)) PutSceneObject(effect, poolName);
}

void EffectManager::RemoveAllParticlesAt(Ref<Object> root) {
    // The object's name serves as the pool name here, so renaming an effect sends it to another
    // pool.
    for (const auto& particle : root->GetAllBelow<BhvParticlesCtrl>()) PutParticles(particle, particle->object().name);
}

}  // namespace framework
