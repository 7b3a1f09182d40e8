/*
 * Carries out the rules of `AdConfig` on data kept elsewhere: the saved counts belong to
 * `DNDataManager`, and the level is read from the preferences at each call, so neither is cached
 * here.
 */
#include "ads/rules/AdConfig.h"

#include "engine/core/Resources.h"
#include "engine/store/Preferences.h"
#include "server/account/DNDataManager.h"

namespace ads {
namespace {

int NextLevel() {
    return Preferences::GetInt("next_level");
}

}  // namespace

int AdConfig::PassLvNotShowADNum() const {
    return DNDataManager::Instance().PassLvNotShowADNum();
}

void AdConfig::SetPassLvNotShowADNum(int value) {
    DNDataManager::Instance().SetPassLvNotShowADNum(value);
}

bool AdConfig::PassLvNeedShowRBAD() const {
    return PassLvNotShowADNum() >= kDeclinesPerInterstitial && PassLvShowRBAD;
}

int AdConfig::FailNum() const {
    return DNDataManager::Instance().FailNum_Ad();
}

// Below the lock a write is dropped without a sign to the caller, and `FailNum` keeps its old
// value. `SetResetNum` does the same.
void AdConfig::SetFailNum(int value) {
    if (m_ADLockNum < NextLevel()) DNDataManager::Instance().SetFailNum_Ad(value);
}

int AdConfig::ResetNum() const {
    return DNDataManager::Instance().ResetNum_Ad();
}

void AdConfig::SetResetNum(int value) {
    if (m_ADLockNum < NextLevel()) DNDataManager::Instance().SetResetNum_Ad(value);
}

bool AdConfig::IsCanShowPassLv() const {
    // While the next level is 1 the answer is false, however high the count.
    return m_NowPassLvNeedFailNum >= ShowPassLvNeedFailNum && NextLevel() != 1;
}

void AdConfig::Init() {
    const auto loaded = Resources::Load<GameAdConfig>(GameAdConfig::kPath);
    if (!loaded) return;
    Config = loaded;
    // The whole struct is about to be overwritten, so the continue type set earlier is put aside
    // and restored in `own_`.
    const int continueType = own_.result_noWatchAd_continue_type;
    own_ = *loaded;
    own_.result_noWatchAd_continue_type = continueType;
}

}  // namespace ads
