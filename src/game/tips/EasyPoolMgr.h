#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/Floor.h"

namespace kit {
class BhvEasyPool;
class BhvParticlesCtrl;
}  // namespace kit

namespace game {

/// The names of the game scene's pools.
struct E_EasyPollType {
    static constexpr const char* UIMsgTip = "UIMsgTip";
    static constexpr const char* EliminateEffect = "EliminateEffect";
    static constexpr const char* BombEffect = "BombEffect";
};

/// Finds the pools that are direct children of its object by their names. What is put into a pool that is not there
/// is destroyed.
class EasyPoolMgr : public Behaviour<EasyPoolMgr> {
public:
    static inline Ref<EasyPoolMgr> I;

    /// Empty if there is no such pool.
    Ref<Object> GetTarget(std::string_view type) const;
    void PutTarget(std::string_view type, Ref<Object> target) const;
    /// A particle effect that goes back by itself if `usePool` is set. Empty names keep its materials.
    Ref<BhvParticlesCtrl> GetParticles(std::string_view type, bool usePool, std::string_view materialName = {},
                                       std::string_view trailMaterialName = {}) const;

    // These four put each object into the pool that has its name: particle effects at any depth, or direct children.
    void RemoveAllParticlesAt(std::string_view type) const { RemoveAllParticlesAtByRoot(RootOf(type)); }
    void RemoveAllParticlesAtByRoot(Ref<Object> root) const;
    void RemoveAllObj(std::string_view type) const { RemoveAllObjByRoot(RootOf(type)); }
    void RemoveAllObjByRoot(Ref<Object> root) const;
    /// Puts all children of `target` into one pool.
    void PutAll(std::string_view type, Ref<Object> target) const;

private:
    void Wake() override;

    Ref<BhvEasyPool> PoolOf(std::string_view type) const;
    Ref<Object> RootOf(std::string_view type) const;

    std::map<std::string, Ref<BhvEasyPool>, std::less<>> ht;
};

}  // namespace game
