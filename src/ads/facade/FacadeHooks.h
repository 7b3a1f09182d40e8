#pragma once

#include "ads/facade/Callbacks.h"

namespace ads {

/// The callbacks that every implementation of the facade offers its host.
struct FacadeHooks {
    static inline OneStrParamCallback notifyInform;

    OneStrParamCallback showTxTip;
    OneStrParamCallback haveCompletedTX;
    TwoStrParamCallback updateBalance;
    TwoParamStrCallback onReward;
    VoidCallback hideProgress;
    VoidCallback showSplashAdsCallback;
};

}  // namespace ads
