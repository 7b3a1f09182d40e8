/*
 * Serves pooled objects from one holder that is created on first use and kept across scenes. Both
 * InitPool overloads end in AddPool, which registers a pool under its path or template name. An
 * object finds its way back by the pool name in its PoolObject marker, so callers need not
 * remember it.
 */
#include "framework/pools/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

namespace framework {
namespace {

constexpr float kOutOfSight = 9999999;

}  // namespace

PoolManager& PoolManager::Instance() {
    if (!mInstance_) {
        Object& holder = Object::Create("[PoolManager]");
        holder.SetLocalPosition(Vector3(kOutOfSight));
        holder.KeepAcrossScenes();
        mInstance_ = holder.Add<PoolManager>();
    }
    return *mInstance_;
}

void PoolManager::InitPool(const std::string& loadPath, int size, PoolInflationType type) {
    // Checked before loading, so that a repeated call does not load the resource again.
    if (!poolDict_.contains(loadPath)) {
        AddPool(loadPath, Resources::Load<Ref<Object>>(loadPath).value_or(nullptr), size, type);
    }
}

void PoolManager::InitPool(Ref<Object> original, int size, PoolInflationType type) {
    AddPool(original ? original->name : "", original, size, type);
}

void PoolManager::AddPool(const std::string& name, Ref<Object> original, int size, PoolInflationType type) {
    if (!original) return Log::Error("[PourManager] Invalide prefab name for pooling :{}", name);
    // Leaves an existing entry untouched, so two templates of the same name share the first one's
    // pool. The name is passed twice: as the key, and to the pool itself.
    poolDict_.try_emplace(name, name, original, object(), size, type);
}

Ref<Object> PoolManager::GetFromPool(const std::string& poolName, bool autoActive, int autoCreate) {
    // The number is both switch and size: 5 makes a pool of size 5 if there is none yet.
    if (autoCreate > 0) InitPool(poolName, autoCreate, PoolInflationType::INCREMENT);
    const auto found = poolDict_.find(poolName);
    return found == poolDict_.end() ? nullptr : found->second.Get(autoActive);
}

void PoolManager::PutToPool(Ref<Object> go) {
    const Ref<PoolObject> marker = go ? go->Get<PoolObject>() : nullptr;
    if (!marker) return;
    if (const auto found = poolDict_.find(marker->poolName); found != poolDict_.end()) found->second.Put(marker);
}

}  // namespace framework
