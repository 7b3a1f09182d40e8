#pragma once

#include <map>
#include <string>

#include "foundation/pools/Pool.h"
#include "framework/Floor.h"

namespace framework {

/// Pools by resource path or template name, which outlive scenes.
class PoolManager : public Behaviour<PoolManager> {
public:
    static PoolManager& Instance();

    /// Each does nothing for a pool that exists, and logs an error if there is no template.
    void InitPool(const std::string& loadPath, int size, PoolInflationType type);
    void InitPool(Ref<Object> original, int size, PoolInflationType type);

    /// Empty if there is no such pool. With `autoCreate` above 0, one is first made from the resource of that path.
    Ref<Object> GetFromPool(const std::string& poolName, bool autoActive = true, int autoCreate = 0);
    /// Ignores what did not come from one of these pools.
    void PutToPool(Ref<Object> go);

private:
    void AddPool(const std::string& name, Ref<Object> original, int size, PoolInflationType type);

    static inline Ref<PoolManager> mInstance_;
    std::map<std::string, Pool> poolDict_;
};

}  // namespace framework
