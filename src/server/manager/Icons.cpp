// The pictures that the server names by address.
#include "engine/core/Log.h"
#include "server/api/PictureDownload.h"
#include "server/manager/DNGameManager.h"

namespace server {
namespace {

// `cached` does not skip the download; it only puts it off by a frame. The address is taken by
// value because the coroutine outlives the call that started it.
Task<Sprite> Download(std::string address, const char* kind, bool cached) {
    if (cached) co_await NextFrame();
    co_return co_await DownloadPicture(std::move(address), kind);
}

/// An error in the callback, such as a cell that has gone meanwhile, must not keep the picture out of the cache.
void Tell(const DNGameManager::IconCallback& action, const Sprite& sprite) {
    // An empty sprite converts to false, so a failed download is reported through the same call.
    if (action) Errors::Guard([&] { action(static_cast<bool>(sprite), sprite); });
}

}  // namespace

Task<> DNGameManager::StartLoadCountryIconPay(std::string iconURL, std::string countryCode, IconCallback action) {
    return StartRoutine(LoadCountryIconPay(std::move(iconURL), std::move(countryCode), std::move(action)));
}

Task<> DNGameManager::StartLoadCountryIcon(std::string iconURL, std::string countryCode, IconCallback action) {
    return StartRoutine(LoadLoadCountryIcon(std::move(iconURL), std::move(countryCode), std::move(action)));
}

Task<> DNGameManager::StartLoadProductIcon(std::string iconURL, std::string productCode, IconCallback action) {
    return StartRoutine(LoadLoadProductIcon(std::move(iconURL), std::move(productCode), std::move(action)));
}

Task<> DNGameManager::LoadCountryIconPay(std::string iconURL, std::string countryCode, IconCallback action) {
    // `contains` is asked first because `operator[]` would add an empty country to `spList`, which
    // `LoadLoadCountryIcon` reads as cached.
    const bool cached = spList.contains(countryCode) && spList[countryCode].payByAddress.contains(iconURL);
    const Sprite logo = co_await Download(iconURL, "wechat", cached);
    Tell(action, logo);
    if (!logo) co_return;
    SpriteData& country = spList[countryCode];
    // Two downloads of one address may both end here. `emplace` succeeds only for the first, so
    // `spritePay` gets that logo once.
    if (country.payByAddress.emplace(iconURL, logo).second) country.spritePay.push_back(logo);
}

Task<> DNGameManager::LoadLoadCountryIcon(std::string iconURL, std::string countryCode, IconCallback action) {
    const Sprite flag = co_await Download(iconURL, "Switchicon", spList.contains(countryCode));
    Tell(action, flag);
    // A repeated download replaces the flag, while a failed one leaves the earlier flag in place.
    if (flag) spList[countryCode].sprite = flag;
}

Task<> DNGameManager::LoadLoadProductIcon(std::string iconURL, std::string productCode, IconCallback action) {
    const Sprite icon = co_await Download(iconURL, "product", proList.contains(productCode));
    // Stored before the callback, which can therefore already find the icon in `proList`.
    if (icon) proList[productCode] = icon;
    Tell(action, icon);
}

}  // namespace server
