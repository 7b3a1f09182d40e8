/*
 * Fills the row of provider tabs and reports taps on them. FillTabs gives each tab its provider's
 * place in the list, and a tap sends that place up the object tree, where the cash-out page
 * refills its amounts from it. Logos go through ServerPicture, which copes with tabs being reused
 * while downloads run.
 */
#include "rewards/cashout/CountryCode.h"

#include "foundation/events/GlobalEvent.h"
#include "rewards/cashout/Cells.h"
#include "rewards/cashout/ServerPicture.h"
#include "server/DNEvents.h"
#include "server/api/PictureDownload.h"
#include "server/manager/DNGameManager.h"

namespace rewards {

void CountryCode::FillTabs(Object& group, const Object& tabTemplate, std::span<const PaymentProviders> providers,
                           const std::string& countryCode, int chosen) {
    // The children must exist before the loop, which takes them by index.
    ShowCells(group, tabTemplate, providers.size());
    for (int i = 0; i < std::ssize(providers); ++i) {
        auto& tab = *group.child(i).Get<CountryCode>();
        tab.Init(countryCode, providers[i].name, providers[i].logoUrl, i);
        // With the default `chosen` of -1 no index matches, so every mark is switched off.
        if (tab.select) tab.select->SetActive(i == chosen);
    }
}

void CountryCode::OnEnable() {
    GlobalEvent::AddListener(DNEvents::LoadLoadCountryIcon, this, &CountryCode::RefresSprite);
}

void CountryCode::OnDisable() {
    GlobalEvent::RemoveListener(DNEvents::LoadLoadCountryIcon, this, &CountryCode::RefresSprite);
}

void CountryCode::Init(const std::string& countryCode, std::string_view name, const std::string& url,
                       int providerIndex) {
    RefreshIcon(url, countryCode);
    countryTxt->SetText(name);
    index = providerIndex;
}

void CountryCode::RefreshIcon(const std::string& url, const std::string& countryCode) {
    ServerPicture::On(icon).ShowLogo(url, countryCode);
}

void CountryCode::OnButtonClick() {
    object().SendUp(kTappedMessage, index);
}

Task<> CountryCode::LoadLoadCountryIcon(std::string url) {
    const Sprite picture = co_await DownloadPicture(std::move(url), "wechat");
    // A failed download leaves the present picture in place.
    if (!picture) co_return;
    ServerPicture::On(icon).Show(picture);
    auto& cache = DNGameManager::I->CacheCountryTexture;
    // A picture that is already in the list is not added again.
    if (std::ranges::count(cache, picture) == 0) cache.push_back(picture);
}

}  // namespace rewards
