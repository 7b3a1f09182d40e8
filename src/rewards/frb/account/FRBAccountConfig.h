#pragma once

#include <optional>

#include "engine/core/Lasting.h"
#include "rewards/frb/account/FRBData.h"

namespace rewards {

/// One tier of the withdrawal missions.
struct WithDrawJsonMissionFalseData {
    int amount = 0;
    int number = 0;
    int dailyWithdrawalTimes = 1;
    int alreadyLevel = 0;
    int needLevel = 0;
    int alreadyLoginDays = 0;
    int needLoginDays = 0;
    int adWatchedCount = 0;
    JSON_RECORD(WithDrawJsonMissionFalseData, (), amount, number, dailyWithdrawalTimes, alreadyLevel, needLevel,
                alreadyLoginDays, needLoginDays, adWatchedCount)
};

struct WithDrawMissionFalseData {
    std::vector<WithDrawJsonMissionFalseData> amountList;
    JSON_RECORD(WithDrawMissionFalseData, (), amountList)
};

/// One stage of the account, which lasts until the balance reaches `maxValue`. Its curve is made from it.
struct AccountItemConfig {
    std::string key = "AccountConfig";
    float maxTimes = 300;
    int maxValue = 2'000'000;
    int easing = static_cast<int>(E_FRBTrendEasing::CircOut);
    float maxRate = 1.5f;
    float minRate = 0.1f;
    std::optional<WithDrawJsonMissionFalseData> falseData{};
    JSON_RECORD(AccountItemConfig, (), key, maxTimes, maxValue, easing, maxRate, minRate, falseData)
};

struct FRBAccountConfig {
    /// Where the shipped stage ends, and the bars of the screens are full.
    static constexpr int kGoal = 10'000;
    static float ShareOfGoal(int balance) { return static_cast<float>(balance) / kGoal; }

    std::vector<AccountItemConfig> itemList{{
        .key = "account_item_1",
        .maxTimes = 1500,
        .maxValue = kGoal,
        .easing = static_cast<int>(E_FRBTrendEasing::SineOut),
        .falseData =
            WithDrawJsonMissionFalseData{.amount = kGoal, .number = kGoal, .needLevel = 30, .needLoginDays = 17},
    }};
    int newUserReward = 880'000;
    int firstFRBReward = 4'280'000;
};

class FRBDataConfig {
public:
    static FRBDataConfig& I() { return Lasting<FRBDataConfig>(); }

    void InitBegin() { accountConfig.emplace(); }

    std::optional<FRBAccountConfig> accountConfig;
};

}  // namespace rewards
