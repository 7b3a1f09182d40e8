#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "framework/Floor.h"

namespace kit {
class BhvEasyPool;
}

namespace framework {

/// One pool for each template name, made below a parent when it is first asked for.
class PoolFactory {
public:
    /// Gives the template of a pool's name, or nothing.
    using LoadTemplateDelegate = std::function<Ref<Object>(const std::string& poolName)>;
    static constexpr int kDefaultCacheSize = 3;

    PoolFactory() = default;
    /// The templates are the `Ref<Object>` resources in that folder.
    PoolFactory(Ref<Object> root, std::string resourceRootPath)
        : templateRootPath(std::move(resourceRootPath)), parent(std::move(root)) {}
    PoolFactory(Ref<Object> root, LoadTemplateDelegate loader)
        : parent(std::move(root)), loadDelegate_(std::move(loader)) {}

    std::map<std::string, Ref<BhvEasyPool>> pools;
    std::string templateRootPath;
    Ref<Object> parent;

    /// Empty, with a warning, if there is no such template. A pool that exists is returned as it is.
    Ref<BhvEasyPool> CreatePool(const std::string& poolName, int initCacheSize);
    Ref<BhvEasyPool> GetPool(const std::string& poolName);
    /// An active copy. Empty if none is idle and the pool's last put counted more than `cacheMax`, unless that is 0.
    Ref<Object> GetObjectFromPool(const std::string& poolName, int cacheMax = 0);
    void PutSceneObject(Ref<Object> obj, const std::string& name);
    /// Destroys the copies. The pools stay.
    void ClearAll();

private:
    LoadTemplateDelegate loadDelegate_;
};

}  // namespace framework
