/*
 * Turns each of these analytics calls into one journal line under an operation name of its own.
 */
#include "standins/reporting/JournalAnalytics.h"

namespace standins {

void JournalAnalytics::Init(const std::string& projectId, const std::string& receiverAddress) {
    journal_.Write("init", {{"project", projectId}, {"receiver", receiverAddress}});
}

void JournalAnalytics::SetDistinctId(const std::string& id) {
    journal_.Write("identify", {{"id", id}});
}

void JournalAnalytics::LogIn(const std::string& accountId) {
    journal_.Write("logIn", {{"id", accountId}});
}

void JournalAnalytics::EnableAutomaticEvents(int mask) {
    journal_.Write("automaticEvents", {{"mask", mask}});
}

void JournalAnalytics::SetUserProperties(const Properties& properties) {
    journal_.Write("userProperties", {{"properties", properties}});
}

void JournalAnalytics::Track(const std::string& event, const Properties& properties) {
    // The event's properties are merged into a copy, so that what belongs to one event does not
    // stay for the next.
    JsonValue all = superProperties_;
    all.Merge(properties);
    journal_.Write("track", {{"event", event}, {"properties", std::move(all)}});
}

}  // namespace standins
