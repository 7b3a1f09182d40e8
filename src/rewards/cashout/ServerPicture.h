#pragma once

#include <functional>

#include "engine/ui/Image.h"
#include "rewards/Floor.h"

namespace rewards {

/// Lets the image on its object show a flag or a logo from the server. Cells are reused while downloads are under way,
/// so only the picture that was asked for last is shown.
class ServerPicture : public Behaviour<ServerPicture> {
public:
    static ServerPicture& On(const Ref<Image>& image) { return image->object().GetOrAdd<ServerPicture>(); }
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
    /// Clears the image, and returns the callback for the download that is to fill it.
    std::function<void(bool, Sprite)> Expect();

    /// Counts what it was asked to show.
    int turn_ = 0;
};

}  // namespace rewards
