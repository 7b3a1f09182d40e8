#pragma once

#include "server/account/DNDataManager.h"
#include "server/config/ServerSettings.h"
#include "tests/app/support/GameFixture.h"

namespace app {

/// The whole game, and the steps by which a player earns coins in it.
class RewardFixture : public GameFixture {
protected:
    /// The price of the local server's first amount, which can be withdrawn once a day.
    static constexpr int kFirstPrice = 100'000;

    /// Watches the ad that has been asked for to its end.
    void WatchAd() { Play("until StandInAd; wait 5.5; tap StandInAd/btnClose; gone StandInAd"); }
    /// Earns a red bag through the gift box, and leaves it open with all its buttons.
    void OpenRedBag() {
        Play("wait 2; tap box");
        WatchAd();
        Play("until UIRBGainRedBag; until closeBtn");
    }
    void EarnAtLeast(int coins) {
        while (account().udCoin() < coins) {
            OpenRedBag();
            Play("tap closeBtn; wait 3");
        }
    }

    /// From now on every request goes to a port on which nobody listens.
    static void LoseServer() { ServerSettings::Current().baseUrl = "http://127.0.0.1:1"; }
    static DNDataManager& account() { return DNDataManager::Instance(); }
};

}  // namespace app
