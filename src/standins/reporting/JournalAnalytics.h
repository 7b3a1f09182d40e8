/*
 * Implements the analytics interface by writing to a journal. Super properties are the exception:
 * they are only gathered in memory, and each tracked event carries them to the journal.
 */
#pragma once

#include "platform/AnalyticsClient.h"
#include "standins/reporting/Journal.h"

namespace standins {

/// Analytics that go to the journal and no further.
class JournalAnalytics : public AnalyticsClient {
public:
    explicit JournalAnalytics(const std::filesystem::path& dataFolder) : journal_(dataFolder, "analytics") {}

    void Init(const std::string& projectId, const std::string& receiverAddress) override;
    void SetDistinctId(const std::string& id) override;
    void LogIn(const std::string& accountId) override;
    void SetSuperProperties(const Properties& properties) override { superProperties_.Merge(properties); }
    void EnableAutomaticEvents(int mask) override;
    void SetUserProperties(const Properties& properties) override;
    void Track(const std::string& event, const Properties& properties) override;

private:
    Journal journal_;
    // Starts as empty Properties, so that Merge and Track work before any super property is set.
    JsonValue superProperties_ = Properties{};
};

}  // namespace standins
