/*
 * Decides when the game may show an ad, from counters saved with the account, counters that last
 * for one launch, and a set of switches. Callers raise or clear a counter and then ask a question
 * that compares it with a threshold; asking changes nothing. The switches come from `Config` when
 * there is one and otherwise from `own_`, which the setters change.
 */
#pragma once

#include <optional>

#include "ads/rules/GameAdConfig.h"
#include "foundation/singletons/Singleton.h"

namespace ads {

/// The rules of how often ads appear.
class AdConfig : public Singleton<AdConfig> {
public:
    /// Offers declined in a row. It is saved with the account.
    int PassLvNotShowADNum() const;
    // Has no level check, unlike the setters of the two counts below, so declines are passed on
    // for saving from the first level.
    void SetPassLvNotShowADNum(int value);
    /// Enough offers have been declined for a plain interstitial.
    bool PassLvNeedShowRBAD() const;

    // Saved too, but written only once the player has got past level `ADLockNum`.
    int FailNum() const;
    void SetFailNum(int value);
    // With `FailNeedShowAD` on, a count of 2 gives false and 3 gives true. It stays true at 4 and
    // beyond, until a caller lowers the count.
    bool FailNumNeedShowAD() const { return FailNum() >= kResultsPerAd && FailNeedShowAD; }
    int ResetNum() const;
    void SetResetNum(int value);
    bool ResetNumNeedShowAD() const { return ResetNum() >= kResultsPerAd && ResetNeedShowAD; }
    int ADLockNum() const { return m_ADLockNum; }

    // Counts of this launch.
    int PassLvNum() const { return m_PassLvNum; }
    void AddPassLvNum() { ++m_PassLvNum; }
    void ClearPassLvNum() { m_PassLvNum = 0; }
    void AddPassLvInterstitialNum() { ++m_PassLvInterstitialNum; }
    void ClearPassLvInterstitialNum() { m_PassLvInterstitialNum = 0; }
    // With an interval of 3 this turns true at the third count and stays so until the count is
    // cleared. An interval of 0 makes it true at once.
    bool ShowPassLvInterstitial() const { return m_PassLvInterstitialNum >= passLv_interstitial_interval(); }
    int NowPassLvNeedFailNum() const { return m_NowPassLvNeedFailNum; }
    void SetNowPassLvNeedFailNum(int value) { m_NowPassLvNeedFailNum = value; }
    bool IsCanShowPassLv() const;

    /// Loads `Config`, if the build has one.
    void Init();
    // While there is a `Config`, these answer from it, whatever has been set.
    bool gaming_state() const { return switches().gaming_state; }
    int gaming_num() const { return switches().gaming_num; }
    bool passLv_state() const { return switches().passLv_state; }
    int passLv_interval() const { return switches().passLv_interval; }
    bool passLv_close_interstitial_state() const { return switches().passLv_close_interstitial_state; }
    bool passLv_interstitial_state() const { return switches().passLv_interstitial_state; }
    int passLv_interstitial_interval() const { return switches().passLv_interstitial_interval; }
    int result_noWatchAd_continue_type() const { return switches().result_noWatchAd_continue_type; }
    bool passLv_video_intertitial_mutex_state() const { return switches().passLv_video_intertitial_mutex_state; }
    bool banner_state() const { return switches().banner_state; }
    bool withdrawLayer_interstitial_state() const { return switches().withdrawLayer_interstitial_state; }

    void SetGaming_state(bool value) { own_.gaming_state = value; }
    void SetGaming_num(int value) { own_.gaming_num = value; }
    void SetPassLv_state(bool value) { own_.passLv_state = value; }
    void SetPassLv_interval(int value) { own_.passLv_interval = value; }
    void SetPassLv_close_interstitial_state(bool value) { own_.passLv_close_interstitial_state = value; }
    void SetPassLv_interstitial_state(bool value) { own_.passLv_interstitial_state = value; }
    void SetPassLv_interstitial_interval(int value) { own_.passLv_interstitial_interval = value; }
    void SetResult_noWatchAd_continue_type(int value) { own_.result_noWatchAd_continue_type = value; }
    void SetPassLv_video_intertitial_mutex_state(bool value) { own_.passLv_video_intertitial_mutex_state = value; }
    void SetBanner_state(bool value) { own_.banner_state = value; }
    void SetWithdrawLayer_interstitial_state(bool value) { own_.withdrawLayer_interstitial_state = value; }

    // Empty until `Init` finds a registered one. A later `Init` that finds none leaves it as it
    // is.
    std::optional<GameAdConfig> Config;
    bool NotShowPassLvInterstitial = false;
    bool PassLvShowRBAD = true;
    bool FailNeedShowAD = true;
    bool ResetNeedShowAD = true;
    int ShowPassLvNeedFailNum = 1;
    // Starts at 0 against a `ShowPassLvNeedFailNum` of 1, so `IsCanShowPassLv` is false until a
    // caller raises it.
    int m_NowPassLvNeedFailNum = 0;

private:
    static constexpr int kDeclinesPerInterstitial = 2;
    static constexpr int kResultsPerAd = 3;

    // Each switch getter reads through here, which keeps the choice between the two sets in one
    // place. A new getter should do so too.
    const GameAdConfig& switches() const { return Config ? *Config : own_; }

    // Starts from `GameAdConfig`'s defaults, with each placement off.
    GameAdConfig own_;
    int m_PassLvNum = 0;
    int m_PassLvInterstitialNum = 0;
    // Compared strictly with the next level: at 5, the fail and reset counts are first written
    // when the next level is 6.
    int m_ADLockNum = 5;
};

}  // namespace ads
