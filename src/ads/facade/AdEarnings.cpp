/*
 * Clears the declined-offer count for `kOffers`; another earning changes nothing here.
 */
#include "ads/facade/AdEarnings.h"

#include "ads/rules/AdConfig.h"

namespace ads {

void AdEarnings::Pay(const std::string& earning) {
    if (earning == kOffers) AdConfig::Instance().SetPassLvNotShowADNum(0);
}

}  // namespace ads
