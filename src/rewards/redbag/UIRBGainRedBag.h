#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "rewards/Floor.h"
#include "server/records/RewardRecords.h"

namespace engine {
class Text;
}
namespace kit {
class UISwitchChild;
}

namespace rewards {

/// The window that rolls up the red bags granted for ads, and may offer a second one for another ad. Every grant that
/// comes while it is open is added to it.
class UIRBGainRedBag : public Behaviour<UIRBGainRedBag> {
public:
    // The views of `uISwitchChild`.
    static constexpr int kCollectView = 0;
    static constexpr int kOfferView = 1;

    Ref<Object> trsGain;
    /// Carries a `UIRollNumber`, as `txtFGain` does.
    Ref<Text> txtGain;
    Ref<Text> txtMoney;
    /// The gain of the second balance.
    Ref<Object> trsFGain;
    Ref<Text> txtFGain;
    /// The buttons, which come a moment after the rest.
    Ref<Object> trsGoBottom;
    /// Declines the offer. It comes later still.
    Ref<Object> closeBtn;
    Ref<UISwitchChild> uISwitchChild;
    // What flies to each of the two counters.
    Sprite spRB;
    Sprite spFRB;
    /// A second grant has been added to the first.
    Signal<> onSecondGrant;

    /// Starts the totals from zero, on the latest grant.
    void Open(bool isTrue, int mCoinFGain);
    /// Opens on `grant`, or adds it to the totals if open, and comes up above every other window. Ends as the opening
    /// that holds the grant is closed.
    engine::Task<> Show(const RewardData& grant);
    /// Ends as the latest opening is closed, without waiting for the exit or the coins.
    engine::Task<> Task() const { return closeSource.task(); }
    /// From `Open` to `Close`.
    bool isOpen() const { return live() && opened_ && closeSource.pending(); }
    /// Nothing while it is closing already.
    void Close();
    void WatchAd();
    void OnBtnClick(Ref<Object> trsTarget);

    /// Adds the latest grant to the totals. A value that is not a number adds nothing.
    void RefreshTrueData();
    void RefreshData() { RefreshTrueData(); }
    /// Adds the pending gain of the second balance.
    void RefreshFalseData();
    void RefreshSwitchNode();

    void BtnGain() { Close(); }
    void BtnAd() {}
    void CheckShowFRBFristWithdraw() {}
    int CoinFGain() const { return coinFGain; }

private:
    void Start() override;
    bool OnMessage(const Message& message) override;

    engine::Task<> ShowLater(Ref<Object> part, float seconds);
    void AddCoins(const RewardData& grant);
    void OnSecondClaim(bool granted);
    void FlyGains() const;

    RewardData grant_;
    /// Of the latest grant.
    int coinGain = 0;
    // The totals since it opened.
    int udCoin = 0;
    double udAmount = 0;
    int coinFGain = 0;
    CompletionSource<> closeSource;
    bool opened_ = false;
};

}  // namespace rewards
