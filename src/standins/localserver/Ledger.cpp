/*
 * Loads, checks and saves the ledger, and derives its daily uses and reviews from the withdrawals'
 * times. No review state is stored: it changes as the clock moves on.
 */
#include "standins/localserver/Ledger.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/store/Files.h"

namespace standins {
namespace {

constexpr std::int64_t kReviewMilliseconds = 60'000;
constexpr std::int64_t kDayMilliseconds = 86'400'000;

}  // namespace

bool Ledger::Withdrawal::UnderReview() const {
    // A withdrawal stops being under review exactly 60,000 milliseconds after its time.
    return Clock::UtcMilliseconds() - kReviewMilliseconds < time;
}

Ledger Ledger::Load(const std::filesystem::path& file) {
    try {
        // A missing file reads as empty text and gives a fresh ledger.
        return FromJson<Ledger>(ReadWholeFile(file).value_or("")).value_or(Ledger{});
    } catch (const JsonError&) {
        const std::filesystem::path aside = NameForDamaged(file);
        std::error_code refused;
        // With an error code, a refused rename does not throw, and the message then names the file
        // where it still lies.
        std::filesystem::rename(file, aside, refused);
        Log::TellUser(fmt::format("The local server's ledger was damaged, and its balance starts anew. See {}.",
                                  (refused ? file : aside).string()));
        return {};
    }
}

bool Ledger::Save(const std::filesystem::path& file) const {
    return ReplaceFile(file, ToJson(*this));
}

void Ledger::OnAfterDeserialize() const {
    const auto impossible = [](int count) { return count < 0 || count > kMostCoins; };
    if (impossible(coins) || std::ranges::any_of(withdrawals, impossible, &Withdrawal::coins) ||
        std::ranges::any_of(grants, impossible, &Grant::coins)) {
        // Load catches this error, so one impossible count sets the whole file aside.
        throw JsonError("an impossible count of coins");
    }
}

int Ledger::UsesToday(int providerId, int optionId) const {
    // Whole days since the epoch, so uses at 23:59 and 00:01 UTC fall on different days.
    const std::int64_t today = Clock::UtcMilliseconds() / kDayMilliseconds;
    return static_cast<int>(std::ranges::count_if(withdrawals, [&](const Withdrawal& each) {
        return each.providerId == providerId && each.optionId == optionId && each.time / kDayMilliseconds == today;
    }));
}

int Ledger::CoinsUnderReview() const {
    // Summed in 64 bits, as two withdrawals of 2,000,000,000 overflow an int; the result is then
    // capped at `kMostCoins`.
    std::int64_t sum = 0;
    for (const Withdrawal& each : withdrawals) sum += each.UnderReview() ? each.coins : 0;
    return static_cast<int>(std::min<std::int64_t>(sum, kMostCoins));
}

}  // namespace standins
