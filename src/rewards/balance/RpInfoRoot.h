#pragma once

#include "engine/core/Object.h"
#include "rewards/Floor.h"

namespace engine {
class Text;
}

namespace rewards {

/// The main screen's panel of the red-bag balance: the coins, the way to the cash-out window, and the withdraw tip.
class RpInfoRoot : public Behaviour<RpInfoRoot> {
public:
    /// Lets the panel open the tutorial.
    bool isRefWithdraw = false;
    /// Where red-bag coins fly to.
    Ref<Object> trsFRedBagRoot;
    /// The coin total.
    Ref<Text> txtFRB;
    /// The code of the player's currency.
    Ref<Text> moneyStyleTex;
    // They carry an `RBBhvParticle`, a `UIFlyTipRoot` and a `WithdrawTips`.
    Ref<Object> goMoneyBomb;
    Ref<Object> goFlyTipRoot;
    Ref<Object> goWithdrawTip;

    /// Shows the saved total, with the effects of a gain if it has grown.
    void RefreshRedBagNum();
    /// Opens the tutorial, if it is still to do and the coins suffice for the first amount.
    void RequestWithDrawState();
    void EffectGainRedBag(int dirtyValue);
    /// True if no amount to withdraw is known.
    static bool CheckWithdrawalInfoResponseData();
    void OnBtnClick(Ref<Object> trsTarget);
    void RefreshIbu() { object().SetActive(false); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnFrame() override;
    bool OnMessage(const Message& message) override;

    void ShowCurrency();
    void RunTipTimer();

    /// The total that is shown.
    double redbagNum = 0;
    /// Seconds until the tip next comes or goes, and how often it has done so.
    float time = 0;
    int index = 0;
    bool hasStarted_ = false;
};

}  // namespace rewards
