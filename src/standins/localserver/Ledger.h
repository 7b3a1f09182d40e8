#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "standins/Floor.h"

namespace standins {

/// All that the local server remembers of its one player. It holds no name, account or document number.
struct Ledger {
    struct Withdrawal {
        /// Withdrawals pass their review by themselves, after a minute.
        bool UnderReview() const;

        int orderId = 0;
        int providerId = 0;
        int optionId = 0;
        int coins = 0;
        int commissionCoins = 0;
        std::string country;
        /// UTC milliseconds.
        std::int64_t time = 0;
        JSON_RECORD(Withdrawal, (), orderId, providerId, optionId, coins, commissionCoins, country, time)
    };

    /// What a claim was granted, kept by its digest: a client sends a claim again whose answer it did not hear, also
    /// after a restart.
    struct Grant {
        std::string claim;
        int coins = 0;
        /// When its ad began.
        std::int64_t startedAt = 0;
        JSON_RECORD(Grant, (), claim, coins, startedAt)
    };

    /// A fresh ledger if there is no file. A damaged file is set aside.
    static Ledger Load(const std::filesystem::path& file);
    /// Replaces the file in one step. False if the disk refuses, and the old one stays.
    [[nodiscard]] bool Save(const std::filesystem::path& file) const;

    /// How often this option of this provider has been used on the present UTC day.
    int UsesToday(int providerId, int optionId) const;
    int CoinsUnderReview() const;
    /// Throws `JsonError` for a count of coins that the server cannot have written.
    void OnAfterDeserialize() const;

    static constexpr int kMostCoins = 2'000'000'000;

    std::string tokenDigest;
    std::string country;
    int coins = 0;
    std::vector<Withdrawal> withdrawals;
    /// The remembered claims, oldest first.
    std::vector<Grant> grants;
    /// No claim for an ad that began at or before this is granted: it may be a forgotten one sent again.
    std::int64_t forgottenUntil = std::numeric_limits<std::int64_t>::min();
    JSON_RECORD(Ledger, (), tokenDigest, country, coins, withdrawals, grants, forgottenUntil)
};

}  // namespace standins
