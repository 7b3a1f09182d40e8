/*
 * Swaps the sprite list of the object's `UIFrameIndex` on enabling and whenever the language
 * changes.
 */
#include "kit/frames/I18NFrameIndex.h"

#include "foundation/i18n/I18N.h"

namespace kit {

void I18NFrameIndex::OnEnable() {
    // Once only: a second pass would add the listener again.
    if (!std::exchange(*_initialized, true)) {
        frameIndex = object().Get<UIFrameIndex>();
        if (frameIndex && !_defaultSprites) _defaultSprites = frameIndex->sprites;
        I18N::OnLanguageChanged.Listen(this, &I18NFrameIndex::_onLanguageChanged);
    }
    _onLanguageChanged(I18N::Instance().gameLang());
}

void I18NFrameIndex::OnDestroy() {
    I18N::OnLanguageChanged.RemoveListenersOf(this);
}

void I18NFrameIndex::_onLanguageChanged(LanguageCode newLang) {
    if (!frameIndex || _spritesList.empty()) return;
    const auto entry = std::ranges::find(_spritesList, newLang, &I18NFrames::language);
    // `_defaultSprites` is set by now, since `OnEnable` fills it whenever it finds a `frameIndex`.
    frameIndex->sprites = entry != _spritesList.end() ? entry->image : *_defaultSprites;
}

}  // namespace kit
