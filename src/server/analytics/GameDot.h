/*
 * Fixes the spelling of the event names in one place, for calls such as
 * `GameDotManager::CustomerEvent`, which takes its name as a `string_view`. Renaming a constant
 * leaves the event as it is, while editing its text makes it a different event. The constants are
 * `inline`, so many sources can include them without clashing, and the literals last as long as
 * the program, so a view of one stays valid.
 */
#pragma once

#include "server/Floor.h"

/// The names of the events of `GameDotManager`.
namespace server::GameDot {

inline constexpr const char* AdClick = "adClick";
inline constexpr const char* AdBegin = "adBegin";
inline constexpr const char* AdEnd = "adEnd";
inline constexpr const char* GuideStep = "guideStep";
inline constexpr const char* UserWithdraw = "userWithdraw";
inline constexpr const char* UserAccount_true = "userAccount_true";
inline constexpr const char* AdNum_when_withdraw = "adNum_when_withdraw";
inline constexpr const char* False_account_when_withdraw = "false_account_when_withdraw";
inline constexpr const char* TrueWithdrawLayer = "trueWithdrawLayer";
inline constexpr const char* FalseWithdrawLayer = "falseWithdrawLayer";
inline constexpr const char* SignIn = "signIn";
inline constexpr const char* SignInNormal = "signInNormal";
inline constexpr const char* SignInAd = "signInAd";
inline constexpr const char* FlyBoxAd = "flyBoxAd";
inline constexpr const char* FlyBoxAd_auto = "flyBoxAd_auto";
inline constexpr const char* PassLvAd = "passLvAd";
inline constexpr const char* FailPassLvAd = "failPassLvAd";
inline constexpr const char* LevelCompleteRBAd = "levelCompleteRBAd";
inline constexpr const char* LevelCompleteNeedShowAd = "levelCompleteNeedShowAd";
inline constexpr const char* LevelCompleteGain = "levelCompleteGain";
inline constexpr const char* FailGameRetry = "failGameRetry";
inline constexpr const char* GameRetry = "gameRetry";
inline constexpr const char* GuideWithdrawClickNum = "guideWithdrawClickNum";
inline constexpr const char* GuideWithdrawClickSuccessNum = "guideWithdrawClickSuccessNum";
inline constexpr const char* GuideWithdrawClickFailureNum = "guideWithdrawClickFailureNum";
// From here on the text keeps the capital of the constant's name, whereas the texts above begin in
// lower case, so no single rule derives a text from its constant.
inline constexpr const char* PropCompleteRBAd = "PropCompleteRBAd";
inline constexpr const char* AdReward_Tenjin = "AdReward_Tenjin";

}  // namespace server::GameDot
