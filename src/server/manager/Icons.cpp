// The pictures that the server names by address.
#include "engine/core/Log.h"
#include "engine/net/Web.h"
#include "server/manager/DNGameManager.h"

namespace server {
namespace {

constexpr std::size_t kMostPictureBytes = std::size_t{4} << 20;

/// Empty, with an error in the log, unless an http or https address gives a PNG or JPEG of a sensible size.
Task<Sprite> Download(std::string address, const char* kind, bool cached) {
    if (cached) co_await NextFrame();
    Log::Info("{} url  {}", kind, address);
    const WebResponse response = co_await Web::Send({.address = address, .mostAnswerBytes = kMostPictureBytes});
    const Sprite sprite = response.ok() ? Sprite::Decode(response.body) : Sprite();
    if (!sprite) Log::Error("{}", response.ok() ? "Not a PNG or JPEG picture of a sensible size" : response.error);
    co_return sprite;
}

/// An error in the callback, such as a cell that has gone meanwhile, must not keep the picture out of the cache.
void Tell(const DNGameManager::IconCallback& action, const Sprite& sprite) {
    if (action) Errors::Guard([&] { action(static_cast<bool>(sprite), sprite); });
}

}  // namespace

Task<> DNGameManager::StartLoadCountryIconPay(std::string iconURL, std::string countryCode, IconCallback action) {
    const bool cached = spList.contains(countryCode) && spList[countryCode].payByAddress.contains(iconURL);
    const Sprite logo = co_await Download(iconURL, "wechat", cached);
    Tell(action, logo);
    if (!logo) co_return;
    SpriteData& country = spList[countryCode];
    if (country.payByAddress.emplace(iconURL, logo).second) country.spritePay.push_back(logo);
}

Task<> DNGameManager::StartLoadCountryIcon(std::string iconURL, std::string countryCode, IconCallback action) {
    const Sprite flag = co_await Download(iconURL, "Switchicon", spList.contains(countryCode));
    Tell(action, flag);
    if (flag) spList[countryCode].sprite = flag;
}

Task<> DNGameManager::StartLoadProductIcon(std::string iconURL, std::string productCode, IconCallback action) {
    const Sprite icon = co_await Download(iconURL, "product", proList.contains(productCode));
    if (icon) proList[productCode] = icon;
    Tell(action, icon);
}

}  // namespace server
