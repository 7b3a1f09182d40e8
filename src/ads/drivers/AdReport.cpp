/*
 * Completes a reward claim and hands it to the server connection with the request on show, or,
 * when the ad could not be displayed, lowers the click flag and runs the game callback.
 */
#include "ads/drivers/AdReport.h"

#include "ads/LastClickPort.h"
#include "ads/choice/DrennicADBiddingManager.h"
#include "server/account/DNDataManager.h"
#include "server/analytics/ThinkingAnalyticsManager.h"
#include "server/manager/DNGameManager.h"

namespace ads {

void ClaimReward(RewardRequestData claim, std::string reportedFormat, std::string adSource) {
    // Both time stamps must be set by the caller: 1000 and 31000 give 30000.
    claim.pDur = claim.peTs - claim.pbTs;
    // Without device info, `userSrc` stays as the caller passed it.
    if (const auto& device = DNDataManager::Instance().deviceInfo) claim.userSrc = device->userSrc;
    claim.lastC = LastClickPort::Current().lastC();

    DNGameManager& manager = *DNGameManager::I;
    manager.GetAdReward(claim, DrennicADBiddingManager::Instance().TakeShownRequest());
    ThinkingAnalyticsManager::I->tACoinData =
        TACoinData{manager.countrycode, std::move(reportedFormat), std::move(adSource), claim.adNetwork};
}

void ReportShowFailure(const VoidCallback& onNormalVideoCallback) {
    DNGameManager::I->isEffectiveClick = false;
    InvokeIfSet(onNormalVideoCallback);
}

}  // namespace ads
