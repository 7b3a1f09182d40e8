#pragma once

#include "ads/Floor.h"
#include "engine/core/Object.h"

namespace ads {

/// A developer's panel, whose buttons are bound to these operations.
class TestADUI : public Behaviour<TestADUI> {
public:
    void TestADButton() { object().SetActive(true); }
    void Close() { object().SetActive(false); }
    void ChangeAD(bool isMaxAD);

    // Through the facade, as the game asks.
    void ShowReward();
    void ShowInterAd();
    void DestroyBanner();

    // Past the price choice, with the first ids of the fallback strategy. What is completed is claimed all the same.
    void ShowMaxReward();
    void ShowMaxInterAd();
    void ShowTopOnReward();
    void ShowTopOnInterAd();
    /// Only makes a new request id.
    void ShowIsReward();

    /// Despite its name, it opens the restart window.
    void ShowBanner();
    void ShowMaxMediationDebugger();
    void showTopDebuggerUI();

    // For networks and formats that this build does not carry.
    void ShowRewardInterAd() {}
    void ShowBiGoOnReward() {}
    void ShowBiGoInterAd() {}
    void CloseBanner() {}
    void ShowAdOpen() {}
    void launchTestSuite() {}
    void ValidateIntegration() {}
};

}  // namespace ads
