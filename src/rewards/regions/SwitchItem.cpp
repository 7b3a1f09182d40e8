/*
 * Shows a country with its flag and a row of provider logos, which come from the cache if it holds
 * any for that country and are downloaded otherwise. Cells are reused between fillings, so spare
 * ones are hidden and the others emptied before cached logos go in.
 */
#include "rewards/regions/SwitchItem.h"

#include "engine/core/Log.h"
#include "rewards/cashout/Cells.h"
#include "rewards/cashout/ServerPicture.h"
#include "server/manager/DNGameManager.h"

namespace rewards {
namespace {

ServerPicture& LogoCell(const Object& logos, int index) {
    return ServerPicture::On(logos.child(index).Get<Image>());
}

}  // namespace

void SwitchItem::Init(const ChangeCountryData& changeCountryData) {
    ShowCountry(changeCountryData);
    RefreshIcon(changeCountryData);
}

void SwitchItem::RefreshIcon(const ChangeCountryData& changeCountryData) {
    ServerPicture::On(iconCountry).ShowFlag(changeCountryData.nationalFlagUrl, changeCountryData.countryCode);

    const std::vector<Sprite>& cached = ServerPicture::Cached(changeCountryData.countryCode).spritePay;
    // Needed apart from the next call, which returns early for a country without logos and would
    // leave the cells of the last one showing.
    CheckChildCount(changeCountryData);
    SetPaymentProvidersLogo(changeCountryData, cached.empty());
    Log::Info("{}", cached.size());
    // Stops at the shorter of the two: with 2 cached logos and 3 addresses, the first two cells
    // are filled and the third stays empty.
    for (int i = 0; i < std::ssize(cached) && i < goCountryItem->childCount(); ++i) {
        LogoCell(*goCountryItem, i).Show(cached[i]);
    }
}

void SwitchItem::SetPaymentProvidersLogo(const ChangeCountryData& changeCountryData, bool isLoad) {
    const auto& addresses = changeCountryData.paymentProvidersLogoUrl;
    if (addresses.empty()) return;
    ShowCells(*goCountryItem, icon_Pay->object(), addresses.size());
    for (int i = 0; i < std::ssize(addresses); ++i) {
        ServerPicture& cell = LogoCell(*goCountryItem, i);
        isLoad ? cell.ShowLogo(addresses[i], changeCountryData.countryCode) : cell.Show({});
    }
}

void SwitchItem::CheckChildCount(const ChangeCountryData& changeCountryData) {
    HideSpareCells(*goCountryItem, changeCountryData.paymentProvidersLogoUrl.size());
}

}  // namespace rewards
