#pragma once

#include <string>

#include "framework/pools/PoolFactory.h"

namespace kit {
class BhvParticlesCtrl;
}

namespace framework {

/// Pools the effects of the resource folder "sfx" by name, and takes back particle effects that announce their end.
class EffectManager : public Behaviour<EffectManager> {
public:
    static inline Ref<EffectManager> Instance;

    PoolFactory poolFactory;

    /// With `usePool`, the effect comes back by itself when it stops. For `cacheMax`, see `PoolFactory`.
    Ref<BhvParticlesCtrl> GetParticles(const std::string& name, bool usePool = true, int cacheMax = 0);
    Ref<Object> GetSceneObject(const std::string& name, bool usePool = true, int cacheMax = 0);
    /// Sets the effect at the origin of `root`, reusing a child of that name. A zero `scale` stands for 1.
    Ref<BhvParticlesCtrl> AddParticlesAt(Ref<Object> root, const std::string& poolName, Vector3 scale = {});
    /// The same, but a child that is there already stays as it is.
    Ref<BhvParticlesCtrl> GetParticlesAt(Ref<Object> root, const std::string& poolName);

    void PutParticles(Ref<BhvParticlesCtrl> particle, const std::string& name);
    void OnPutParticles(Ref<BhvParticlesCtrl> particle, const std::string& name) { PutParticles(particle, name); }
    void PutSceneObject(Ref<Object> obj, const std::string& name) { poolFactory.PutSceneObject(obj, name); }
    void RemoveParticlesAt(Ref<Object> root, const std::string& poolName);
    /// Each active particle effect goes to the pool of its object's name.
    void RemoveAllParticlesAt(Ref<Object> root);

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace framework
