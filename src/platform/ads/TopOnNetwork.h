#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/json/Record.h"
#include "platform/Port.h"
#include "platform/ads/AdFormat.h"

namespace platform {

/// The source that an event is about.
struct TopOnAdSource {
    int network_firm_id = 0;
    /// An eCPM.
    double adsource_price = 0;
    std::string adunit_id;
    std::string adunit_format;
    JSON_RECORD(TopOnAdSource, (), network_firm_id, adsource_price, adunit_id, adunit_format)
};

struct TopOnAdEvent {
    std::string placementId;
    TopOnAdSource source;
    // Of a failure.
    std::string errorCode;
    std::string errorMessage;
};

/// What happens to the ads of one format. Listeners run on the service's thread: add them before the first load, and
/// let them touch nothing of the game's.
struct TopOnAdEvents {
    using AdSignal = Signal<const TopOnAdEvent&>;

    // A load asks one source after the other, and may fill several.
    AdSignal sourceAttempt;
    AdSignal sourceFilled;
    AdSignal sourceFailed;
    AdSignal biddingAttempt;
    AdSignal biddingFilled;
    AdSignal biddingFailed;
    AdSignal loaded;
    AdSignal loadFailed;

    // Of an interstitial only.
    AdSignal shown;
    AdSignal showFailed;
    AdSignal clicked;

    AdSignal videoStarted;
    AdSignal videoEnded;
    AdSignal videoFailed;
    AdSignal reward;
    AdSignal closed;

    // Of a banner only.
    AdSignal refreshed;
    AdSignal refreshFailed;
};

/// The TopOn mediation service, which answers on a thread of its own.
class TopOnNetwork : public Port<TopOnNetwork> {
public:
    using TextMap = std::map<std::string, std::string>;

    static constexpr int kLocationOutsideEu = 0;
    static constexpr int kLocationInEu = 1;
    static constexpr int kConsentNotGiven = 2;

    // Any thread may use these two.
    virtual int ConsentLevel() { return kConsentNotGiven; }
    virtual void ShowConsentDialog() {}

    virtual bool IsEuTraffic() { return false; }
    // NOLINTNEXTLINE(performance-unnecessary-value-param): an override keeps the callback
    virtual void RequestUserLocation(std::function<void(int location)> /*answer*/) {}
    virtual void Start(const std::string& /*appId*/, const std::string& /*appKey*/) {}
    virtual void OpenDebugger() {}

    /// It goes with every later request, of whichever placement.
    virtual void SetCustomMap(const TextMap& /*map*/) {}
    virtual void ExcludeSources(const std::string& /*placementId*/, const std::vector<std::string>& /*sourceIds*/) {}
    /// Either `sourceFilled` or `loadFailed` follows.
    virtual void Load(AdFormat /*format*/, const std::string& /*placementId*/, const TextMap& /*extras*/) {}
    virtual bool IsReady(AdFormat /*format*/, const std::string& /*placementId*/) { return false; }
    virtual void Show(AdFormat /*format*/, const std::string& /*placementId*/) {}
    virtual void HideBanner(const std::string& /*placementId*/) {}

    TopOnAdEvents& events(AdFormat format) { return events_[static_cast<std::size_t>(format)]; }

private:
    std::array<TopOnAdEvents, kAdFormatCount> events_;
};

}  // namespace platform
