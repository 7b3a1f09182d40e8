#pragma once

#include "ads/Floor.h"
#include "server/manager/AdsPort.h"

namespace ads {

/// This floor as the start-up and the reward claim see it. The app installs it.
class MediationPort : public AdsPort {
public:
    void Init() override;
    void MaxInitOpenAd() override;
    void TopOnInit() override;

    std::string GetAdPlacement_idInterAd() override;
    std::string GetAdPlacement_idRewardAd() override;
    std::string GetAdPlacement_idBannerAd() override;

    bool PassLvNeedShowRBAD() override;
    void ShowInterAd() override;
};

}  // namespace ads
