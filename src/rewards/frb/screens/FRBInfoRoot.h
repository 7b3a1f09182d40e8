#pragma once

#include "engine/core/Object.h"
#include "rewards/Floor.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace rewards {

/// The second balance's panel on the main screen. It hides itself if earning is off when it starts.
class FRBInfoRoot : public Behaviour<FRBInfoRoot> {
public:
    /// Where this balance's coins fly to.
    Ref<Object> trsFRedBagRoot;
    Ref<Text> txtFRB;
    Ref<Image> bar;
    // They carry an `RBBhvParticle` and a `UIFlyTipRoot`.
    Ref<Object> goMoneyBomb;
    Ref<Object> goFlyTipRoot;
    /// The balance shown last.
    int redbagNum = 0;

    // For a withdraw tip like that of `RpInfoRoot`, which this panel never shows.
    Ref<Text> txtWithdrawTip;
    Ref<Object> goWithdrawTip;
    int minWithdrawal = 50'000'000;
    float time = 0;
    int index = 0;

    /// Shows the panel with the account's balance, and any change of it as a gain.
    void RefreshRedBagNum();
    void EffectGainRedBag(int dirtyValue);
    void Init() { InitUI(); }
    void InitUI();
    void OnBtnClick(Ref<Object> button);
    void RequestWithDrawTaskState_Succ() {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    bool OnMessage(const Message& message) override;
};

}  // namespace rewards
