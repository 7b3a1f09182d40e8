#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "platform/Port.h"
#include "platform/ads/AdFormat.h"

namespace platform {

/// Comes with a loaded ad, and with each later event of it.
struct MaxAdInfo {
    std::string ToText() const;

    std::string unitId;
    /// The network's own word for it.
    std::string format;
    std::string networkName;
    std::string placement;
    /// Of one showing.
    double revenue = 0;
    /// Which sources were asked, in words.
    std::string waterfall;
};

/// What happens to the ads of one format. Each event names the ad's unit id first.
struct MaxAdEvents {
    using AdSignal = Signal<const std::string&, const MaxAdInfo&>;
    /// With the name of the error's code.
    using ErrorSignal = Signal<const std::string&, const std::string&>;

    AdSignal loaded;
    ErrorSignal loadFailed;
    AdSignal displayed;
    ErrorSignal displayFailed;
    AdSignal clicked;
    AdSignal rewardReceived;
    AdSignal revenuePaid;
    AdSignal hidden;
};

/// The MAX mediation service. Its events arrive on the game's thread.
class MaxNetwork : public Port<MaxNetwork> {
public:
    virtual void SetKey(const std::string& /*key*/) {}
    /// `started` follows.
    virtual void Start() {}
    virtual void SetUserConsent(bool /*given*/) {}
    virtual void SetDoNotSell(bool /*forbidden*/) {}
    virtual void OpenDebugger() {}

    /// Either `loaded` or `loadFailed` follows, once.
    virtual void Load(AdFormat /*format*/, const std::string& /*unitId*/) {}
    virtual bool IsReady(AdFormat /*format*/, const std::string& /*unitId*/) { return false; }
    /// The service passes `customData`, unless it is empty, on to the game's server.
    virtual void Show(AdFormat /*format*/, const std::string& /*unitId*/, const std::string& /*customData*/) {}

    // For a banner or an MREC, which is made once and then shown and hidden.
    virtual void Create(AdFormat /*format*/, const std::string& /*unitId*/) {}
    virtual void Hide(AdFormat /*format*/, const std::string& /*unitId*/) {}
    virtual void Destroy(AdFormat /*format*/, const std::string& /*unitId*/) {}
    virtual void SetBannerBackground(const std::string& /*unitId*/, Color /*color*/) {}

    Signal<> started;
    MaxAdEvents& events(AdFormat format) { return events_[static_cast<std::size_t>(format)]; }

private:
    std::array<MaxAdEvents, kAdFormatCount> events_;
};

}  // namespace platform
