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
    return Clock::UtcMilliseconds() < time + kReviewMilliseconds;
}

Ledger Ledger::Load(const std::filesystem::path& file) {
    try {
        return FromJson<Ledger>(ReadWholeFile(file).value_or("")).value_or(Ledger{});
    } catch (const JsonError& error) {
        Log::Warning("The local server's ledger is damaged: {}", error.what());
        std::error_code ignored;
        std::filesystem::rename(file, fmt::format("{}.damaged-{}", file.string(), Clock::UtcMilliseconds()), ignored);
        return {};
    }
}

void Ledger::Save(const std::filesystem::path& file) const {
    if (!ReplaceFile(file, ToJson(*this))) Log::Warning("The local server cannot write its ledger");
}

int Ledger::UsesToday(int providerId, int optionId) const {
    const std::int64_t today = Clock::UtcMilliseconds() / kDayMilliseconds;
    return static_cast<int>(std::ranges::count_if(withdrawals, [&](const Withdrawal& each) {
        return each.providerId == providerId && each.optionId == optionId && each.time / kDayMilliseconds == today;
    }));
}

int Ledger::CoinsUnderReview() const {
    int sum = 0;
    for (const Withdrawal& each : withdrawals) sum += each.UnderReview() ? each.coins : 0;
    return sum;
}

}  // namespace standins
