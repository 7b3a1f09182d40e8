/*
 * Hands out and takes back pooled objects, using the object's name as the key to its pool. Wake
 * builds the table once from the direct children, and the other methods go through PoolOf. Because
 * returning by root relies on names alone, the suffix of a cloned object has to be cut before its
 * name is looked up.
 */
#include "game/tips/EasyPoolMgr.h"

#include "engine/core/Resources.h"
#include "engine/culture/Strings.h"
#include "engine/particles/ParticleSystem.h"
#include "kit/pools/BhvEasyPool.h"
#include "kit/pools/BhvParticlesCtrl.h"

namespace game {
namespace {

// Turns "BombEffect(Clone)" into "BombEffect", the pool's key. The result refers to the object's
// own name, so it must not outlive the object.
const std::string& CutCloneSuffix(Object& copy) {
    copy.name = Replace(copy.name, "(Clone)", "");
    return copy.name;
}

// A material that cannot be loaded is replaced by a default one.
Material LoadMaterial(std::string_view name) {
    return Resources::Load<Material>("Materials/" + std::string(name)).value_or(Material());
}

}  // namespace

void EasyPoolMgr::Wake() {
    I = this;
    for (const Object* child : object().children()) {
        // With two pools of the same name, emplace keeps the first.
        if (const Ref<BhvEasyPool> pool = child->Get<BhvEasyPool>()) ht.emplace(child->name, pool);
    }
}

Ref<BhvEasyPool> EasyPoolMgr::PoolOf(std::string_view type) const {
    const auto found = ht.find(type);
    return found == ht.end() ? nullptr : found->second;
}

Ref<Object> EasyPoolMgr::RootOf(std::string_view type) const {
    const Ref<BhvEasyPool> pool = PoolOf(type);
    return pool ? &pool->object() : nullptr;
}

Ref<Object> EasyPoolMgr::GetTarget(std::string_view type) const {
    const Ref<BhvEasyPool> pool = PoolOf(type);
    return pool ? pool->Get() : nullptr;
}

void EasyPoolMgr::PutTarget(std::string_view type, Ref<Object> target) const {
    if (const Ref<BhvEasyPool> pool = PoolOf(type)) {
        pool->Put(std::move(target));
    } else if (target) {
        target->Destroy();
    }
}

Ref<BhvParticlesCtrl> EasyPoolMgr::GetParticles(std::string_view type, bool usePool, std::string_view materialName,
                                                std::string_view trailMaterialName) const {
    const Ref<Object> effect = GetTarget(type);
    if (!effect) return {};
    CutCloneSuffix(*effect);
    // An effect from the pool may still have the controller from an earlier use, so it is added
    // only if missing.
    if (!effect->Get<BhvParticlesCtrl>()) effect->Add<BhvParticlesCtrl>().fromEffectManager = true;
    if (const Ref<ParticleSystem> particles = effect->Get<ParticleSystem>()) {
        if (!materialName.empty()) particles->SetMaterial(LoadMaterial(materialName));
        if (!trailMaterialName.empty()) particles->trailMaterial = LoadMaterial(trailMaterialName);
    }
    return effect->Get<BhvParticlesCtrl>()->SetAutoRecycle(usePool);
}

void EasyPoolMgr::RemoveAllParticlesAtByRoot(Ref<Object> root) const {
    if (!root) return;
    // Takes the name as it stands, which works for effects from GetParticles because their suffix
    // is already cut.
    for (const auto& effect : root->GetAllBelow<BhvParticlesCtrl>()) PutTarget(effect->object().name, effect->object());
}

void EasyPoolMgr::RemoveAllObjByRoot(Ref<Object> root) const {
    if (!root) return;
    // Walks a copy, since putting a child away may change the list of children.
    const std::vector<Ref<Object>> children = root->CopyChildren();
    std::for_each(children.rbegin(), children.rend(),
                  [&](const auto& child) { PutTarget(CutCloneSuffix(*child), child); });
}

void EasyPoolMgr::PutAll(std::string_view type, Ref<Object> target) const {
    // Each child once: what is put into the pool that it is already below stays there.
    for (const Ref<Object>& child : target->CopyChildren()) PutTarget(type, child);
}

}  // namespace game
