/*
 * Keeps a map from template names to pool components and fills it on demand. Taking and putting
 * both go through GetPool, which creates a missing pool, so either can trigger the loading of a
 * template. A failed load leaves no entry, and the next request tries again.
 */
#include "framework/pools/PoolFactory.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "kit/pools/BhvEasyPool.h"

namespace framework {

Ref<BhvEasyPool> PoolFactory::CreatePool(const std::string& poolName, int initCacheSize) {
    // An existing pool keeps its size; the requested one is ignored.
    if (const auto found = pools.find(poolName); found != pools.end()) {
        Log::Info("{} 对象池已生成，请勿重复创建", poolName);
        return found->second;
    }
    const std::string path = templateRootPath + "/" + poolName;
    // The delegate receives the bare name, while the resource lookup needs the folder in front, as
    // in "sfx/name".
    const Ref<Object> original =
        loadDelegate_ ? loadDelegate_(poolName) : Resources::Load<Ref<Object>>(path).value_or(nullptr);
    if (!original) {
        Log::Warning("{} 对象池创建失败，不存在路径:{}", poolName, path);
        return nullptr;
    }

    // The pool fills itself as it wakes, so it stays inactive until it knows with what.
    Object& holder = Object::Create(poolName);
    holder.SetActive(false);
    holder.SetParent(parent);
    auto& pool = holder.Add<BhvEasyPool>();
    pool.cloneObject = original;
    pool.initCacheSize = initCacheSize;
    pools.emplace(poolName, pool);
    holder.SetActive(true);
    return pool;
}

Ref<BhvEasyPool> PoolFactory::GetPool(const std::string& poolName) {
    const auto found = pools.find(poolName);
    return found != pools.end() ? found->second : CreatePool(poolName, kDefaultCacheSize);
}

Ref<Object> PoolFactory::GetObjectFromPool(const std::string& poolName, int cacheMax) {
    const Ref<BhvEasyPool> pool = GetPool(poolName);
    // The limit matters only when a new copy would be needed: with `cacheMax` 5 and an empty
    // stack, a count of 5 still gives a copy, and 6 gives null.
    if (!pool || (cacheMax != 0 && pool->stack.empty() && pool->cacheCount > cacheMax)) return nullptr;
    return pool->Get();
}

void PoolFactory::PutSceneObject(Ref<Object> obj, const std::string& name) {
    // Without a template there is no pool, and the object is left as it is.
    if (const Ref<BhvEasyPool> pool = GetPool(name)) pool->Put(obj);
}

void PoolFactory::ClearAll() {
    for (const auto& [name, pool] : pools) {
        if (pool) pool->ClearAll();
    }
}

}  // namespace framework
