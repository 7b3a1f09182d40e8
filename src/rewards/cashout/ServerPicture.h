#pragma once

#include <functional>

#include "engine/ui/Image.h"
#include "rewards/Floor.h"

namespace server {
struct SpriteData;
}

namespace rewards {

/// Lets the image on its object show a flag or a logo from the server. Cells are reused while downloads are under way,
/// so only the picture that was asked for last is shown.
class ServerPicture : public Behaviour<ServerPicture> {
public:
    static ServerPicture& On(const Ref<Image>& image) { return image->object().GetOrAdd<ServerPicture>(); }
    /// What has been downloaded for a country so far.
    static const SpriteData& Cached(const std::string& countryCode);
    /// Empty unless the logo at `address` has been downloaded for that country.
    static Sprite CachedLogo(const std::string& address, const std::string& countryCode);

    /// Optional. Shown in place of the image while that has no sprite.
    Ref<Object> placeholder;

    /// At its native size, which a row or a column overrules.
    void Show(const Sprite& sprite);
    // These two take the picture from the cache, or else download it.
    void ShowFlag(const std::string& address, const std::string& countryCode);
    void ShowLogo(const std::string& address, const std::string& countryCode);

private:
    /// The callback of a download, which is ignored if anything else is shown meanwhile.
    std::function<void(bool, Sprite)> WhenLoaded();

    /// Counts what it was asked to show.
    int turn_ = 0;
};

}  // namespace rewards
