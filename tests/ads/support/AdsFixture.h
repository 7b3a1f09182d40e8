#pragma once

#include <set>

#include <gmock/gmock.h>

#include "platform/ads/MaxNetwork.h"
#include "platform/ads/TopOnNetwork.h"
#include "tests/server/support/ManagerFixture.h"

namespace ads {

using namespace server;

/// What a scripted network has been asked. Its ads load and play only when the test says so.
struct NetworkScript {
    struct Call {
        AdFormat format;
        std::string id;
        /// Still encrypted.
        std::string customData;
    };

    int LoadsOf(const std::string& id) const { return static_cast<int>(std::ranges::count(loads, id, &Call::id)); }

    std::vector<std::string> keys;
    std::vector<Call> loads;
    std::vector<Call> shows;
    std::set<std::string> ready;
};

class ScriptedMax : public MaxNetwork, public NetworkScript {
public:
    void SetKey(const std::string& key) override { keys.push_back(key); }
    void Start() override { started(); }
    void Load(AdFormat format, const std::string& id) override { loads.push_back({format, id}); }
    bool IsReady(AdFormat /*format*/, const std::string& id) override { return ready.contains(id); }
    void Show(AdFormat format, const std::string& id, const std::string& customData) override;

    void Fill(AdFormat format, const std::string& id, double revenue);
    /// For the ad that was shown last.
    void Raise(MaxAdEvents::AdSignal MaxAdEvents::* event);
    void FailDisplay() { events(shows.back().format).displayFailed(shows.back().id, "Broken"); }

private:
    std::map<std::string, MaxAdInfo> filled_;
};

class ScriptedTopOn : public TopOnNetwork, public NetworkScript {
public:
    void Start(const std::string& appId, const std::string& appKey) override { keys.push_back(appId + "/" + appKey); }
    void RequestUserLocation(std::function<void(int)> answer) override { answer(location); }
    void ShowConsentDialog() override { ++consentDialogs; }
    void SetCustomMap(const TextMap& map) override { customMap_ = map; }
    void Load(AdFormat format, const std::string& id, const TextMap& extras) override;
    bool IsReady(AdFormat /*format*/, const std::string& id) override { return ready.contains(id); }
    void Show(AdFormat format, const std::string& id) override;

    // These raise their events on another thread, and run the frame that handles them.
    void Fill(AdFormat format, const std::string& id, double price, int firmId = 50);
    void FailLoad(AdFormat format, const std::string& id);
    /// For the ad that was shown last.
    void Raise(TopOnAdEvents::AdSignal TopOnAdEvents::* event);

    int location = kLocationOutsideEu;
    int consentDialogs = 0;

private:
    TextMap customMap_;
    std::map<std::string, TopOnAdEvent> filled_;
};

/// The mediation between two scripted networks and the scripted server. Each network has the rewarded ids "r1" and "r2"
/// and the interstitial id "i1", after "max-" or "top-"; MAX has "max-open" too.
class AdsFixture : public ManagerFixture {
protected:
    AdsFixture();

    /// A strategy with both networks' keys.
    static Answer Strategy(int earningSwitch = 1);
    static JsonValue Decrypted(const std::string& customData);
    /// The saved strategy's, to be changed.
    AdConf& adConf() { return *account.Edit().aDStrategyResponseData->data->adConf; }
    std::vector<JsonValue> Claims() const { return Posted("/reward/imp"); }

    ScriptedMax& max = MaxNetwork::Install<ScriptedMax>();
    ScriptedTopOn& topOn = TopOnNetwork::Install<ScriptedTopOn>();
};

}  // namespace ads
