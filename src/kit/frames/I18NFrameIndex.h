#pragma once

#include <optional>
#include <vector>

#include "foundation/i18n/LanguageCode.h"
#include "kit/index/UIFrameIndex.h"

namespace kit {

struct I18NFrames {
    LanguageCode language = LanguageCode::EN;
    std::vector<Sprite> image;
};

/// Gives the `UIFrameIndex` of its object the sprites of the current language; they show when its index is next set.
/// Once it has been enabled it follows the language, even while it is hidden.
class I18NFrameIndex : public Behaviour<I18NFrameIndex> {
public:
    /// The first entry for a language counts, and with no entries at all nothing ever changes. Other languages get
    /// `defaultSprites`, or else the list that the `UIFrameIndex` has at first.
    explicit I18NFrameIndex(std::vector<I18NFrames> spritesList = {},
                            std::optional<std::vector<Sprite>> defaultSprites = std::nullopt)
        : _defaultSprites(std::move(defaultSprites)), _spritesList(std::move(spritesList)) {}

private:
    void OnEnable() override;
    void OnDestroy() override;

    void _onLanguageChanged(LanguageCode newLang);

    Ref<UIFrameIndex> frameIndex;
    Transient<bool> _initialized;
    std::optional<std::vector<Sprite>> _defaultSprites;
    std::vector<I18NFrames> _spritesList;
};

}  // namespace kit
