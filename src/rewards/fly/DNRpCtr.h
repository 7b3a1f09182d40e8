#pragma once

#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "framework/pools/PoolFactory.h"
#include "rewards/fly/UIRBFlyItem.h"

namespace engine {
class Canvas;
}

namespace rewards {

/// The red-bag layer of the game scene: it flies bursts of coins, and knows where the counters are.
class DNRpCtr : public Behaviour<DNRpCtr> {
public:
    /// Whose coins fly. Only the red bag's and the second balance's make a sound and refresh a counter.
    enum class E_FlyItemTag { RB, FRB, SavingPot, TaskSavingPot, Other };

    // A burst's template is the resource of this name in this folder.
    static constexpr const char* kPoolFolder = "Pool";
    static constexpr const char* kBurstName = "uiRBFlyItem";

    static inline Ref<DNRpCtr> I;

    // Where bursts fly to. Each balance panel puts its own anchor here when it starts.
    Ref<Object> trsRedBagRoot;
    Ref<Object> trsFRedBagRoot;
    /// The parent of every burst, above the windows.
    Ref<Object> trsEffectRoot;
    Ref<Canvas> canvasGame;
    Ref<Object> uiTop;
    // The figures of the red bag and of the second balance.
    Ref<Object> rpdoll;
    Ref<Object> frpdoll;
    /// Only if earning was on when the scene started.
    std::optional<PoolFactory> poolFactory;
    /// "x,y" from the screen's upper left corner, as of the last `GetPosition`. Every claim carries it.
    std::string lastC;

    /// One burst between two world positions; an empty sprite keeps the burst's picture. Nothing without a pool.
    void FlyItem(Vector3 posBegin, Vector3 posEnd, Ref<Object> parent, const Sprite& sprite,
                 UIRBFlyItem::SpawnType spawnType, E_FlyItemTag flyTag);
    /// Notes where the pointer is, whichever button it is on.
    void GetPosition(Ref<Object> button);
    /// It never hides a figure that is shown.
    void IsShowRp(bool isShowRp);
    void SetActive(bool isTrue) { uiTop->SetActive(isTrue); }

    /// Pixels to a unit of `canvasGame`.
    float scaleFactor() const;

private:
    void Wake() override { I = self(); }
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

}  // namespace rewards
