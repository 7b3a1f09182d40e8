/*
 * Shows a cached sprite at once, or clears the image and has the sprite loaded. Each Show raises
 * `turn_`, and a download's callback remembers the turn at which it was made, so a late answer
 * cannot replace a newer picture.
 */
#include "rewards/cashout/ServerPicture.h"

#include "server/manager/DNGameManager.h"

namespace rewards {

const SpriteData& ServerPicture::Cached(const std::string& countryCode) {
    // Static, so that the reference returned for an unknown country stays valid.
    static const SpriteData kNothing;
    const auto& cache = DNGameManager::I->spList;
    const auto found = cache.find(countryCode);
    return found == cache.end() ? kNothing : found->second;
}

Sprite ServerPicture::CachedLogo(const std::string& address, const std::string& countryCode) {
    const auto& logos = Cached(countryCode).payByAddress;
    const auto found = logos.find(address);
    return found == logos.end() ? Sprite() : found->second;
}

void ServerPicture::Show(const Sprite& sprite) {
    ++turn_;
    Image& image = *object().Get<Image>();
    image.SetSprite(sprite);
    image.SetNativeSize();
    // Without a sprite it would be drawn as a white box.
    image.SetEnabled(static_cast<bool>(sprite));
    if (placeholder) placeholder->SetActive(!sprite);
}

void ServerPicture::ShowFlag(const std::string& address, const std::string& countryCode) {
    const Sprite flag = Cached(countryCode).sprite;
    // Show must come before WhenLoaded: it raises the turn that the callback then records. The
    // other way round, the callback would hold an old turn and be ignored.
    Show(flag);
    if (!flag && !address.empty()) DNGameManager::I->StartLoadCountryIcon(address, countryCode, WhenLoaded());
}

void ServerPicture::ShowLogo(const std::string& address, const std::string& countryCode) {
    const Sprite logo = CachedLogo(address, countryCode);
    Show(logo);
    if (!logo) DNGameManager::I->StartLoadCountryIconPay(address, countryCode, WhenLoaded());
}

std::function<void(bool, Sprite)> ServerPicture::WhenLoaded() {
    // If logo A is asked for at turn 4 and B at turn 5, A's callback finds 5 and does nothing.
    return [picture = self(), turn = turn_](bool /*success*/, const Sprite& sprite) {
        if (picture && picture->turn_ == turn) picture->Show(sprite);
    };
}

}  // namespace rewards
