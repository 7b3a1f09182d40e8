#pragma once

#include "platform/AttributionClient.h"
#include "standins/OtherThread.h"
#include "standins/reporting/Journal.h"

namespace standins {

/// Attribution that goes to the journal, and knows every installation as one that no campaign brought.
/// The key is a secret, and is not written down.
class JournalAttribution : public AttributionClient {
public:
    explicit JournalAttribution(const std::filesystem::path& dataFolder) : journal_(dataFolder, "attribution") {}

    void Connect() override { journal_.Write("connect"); }
    void SubscribeMaxImpressions() override { journal_.Write("subscribe", {{"impressions", "MAX"}}); }
    void SubscribeTopOnImpressions() override { journal_.Write("subscribe", {{"impressions", "TopOn"}}); }
    void RequestInfo(std::function<void(Info)> answer) override {
        OtherThread::Post([answer = std::move(answer)] { answer({{"ad_network", "organic"}}); });
    }

private:
    Journal journal_;
};

}  // namespace standins
