/*
 * Remembers a text's key and original looks, then rewrites its words and style whenever `I18N`
 * announces a new language or font. The first successful enable reads the text and subscribes;
 * later ones only refresh. Font entries come from the component's own list, which is forced
 * through, or from the configuration, which `_dontOverwrite` holds off.
 */
#include "foundation/i18n/LocalisedLettering.h"

#include "engine/core/Log.h"
#include "engine/culture/Strings.h"
#include "engine/text/Lettering.h"
#include "foundation/i18n/I18N.h"

namespace foundation {
namespace {

int WithOffset(int size, int percent) {
    // The fraction is cut off: 25 with 10 percent gives 25 + 2 = 27.
    return size + size * percent / 100;
}

}  // namespace

void LocalisedLettering::OnEnable() {
    // Stays false when no text was found, so the next enable tries again.
    if (!*_initialized) _init();
    if (*_initialized) _onLanguageChanged();
}

void LocalisedLettering::OnDestroy() {
    I18N::OnLanguageChanged.RemoveListenersOf(this);
    I18N::OnFontChanged.RemoveListenersOf(this);
}

void LocalisedLettering::_init() {
    // Read only once, since by a second time the text could hold a translation instead of its key,
    // and changed looks instead of the defaults.
    if (!_text) RememberText();
    if (!_text)
        return Log::Warning("{} ({}): Text component was not found!", object().name, ShortTypeName(typeid(*this)));
    _initialized = true;
    _preChangeFont();
    // `OnEnable` applies the component's own entry once more after this, so its settings end up on
    // top of the configuration's.
    if (I18N::Instance().useCustomFonts()) _onFontChanged(I18N::Instance().customFont());
    I18N::OnLanguageChanged.Listen(this, &LocalisedLettering::_onLanguageChanged);
    I18N::OnFontChanged.Listen(this, &LocalisedLettering::_onFontChanged);
}

void LocalisedLettering::RememberText() {
    _text = FindText();
    if (!_text) return;
    const TextStyle& style = _text->style();
    _defaultFont = style.font;
    _defaultLineSpacing = style.lineSpacing;
    _defaultFontSize = style.fontSize;
    _defaultMaxFontSize = style.maxFontSize;
    _defaultAlignment = style.alignment;
    _defaultLineAlignment = style.lineAlignment;
    _defaultFontStyle = style.fontStyle;

    const std::string& content = _text->text();
    _key = content.starts_with('$') ? Replace(content, "$", "") : content;
    if (!_customKey.empty()) _key = CustomKey();
}

void LocalisedLettering::RestoreLooks() {
    _text->SetFont(_defaultFont);
    _text->SetLineSpacing(_defaultLineSpacing);
    _text->SetFontSize(_defaultFontSize);
    _text->SetMaxFontSize(_defaultMaxFontSize);
    _text->SetAlignment(_defaultAlignment);
    _text->SetLineAlignment(_defaultLineAlignment);
    _text->SetFontStyle(_defaultFontStyle);
}

void LocalisedLettering::_updateTranslation() {
    if (translates() && _text && !_key.empty()) _text->SetText(I18N::GetValue(_key, _params, ""));
}

void LocalisedLettering::_onLanguageChanged() {
    _updateTranslation();
    _preChangeFont();
}

void LocalisedLettering::_preChangeFont() {
    if (const I18NFonts* own = I18NFonts::Find(_fonts, I18N::Instance().gameLang())) _changeFont(own, true);
}

void LocalisedLettering::_changeFont(const I18NFonts* entry, bool force) {
    if (!_text || (_dontOverwrite && !force)) return;
    if (!entry) return RestoreLooks();

    // The font is set by every entry, to the text's own if it names none; each setting below waits
    // for its switch.
    _text->SetFont(entry->font ? entry->font : _defaultFont);
    if (entry->customLineSpacing) _text->SetLineSpacing(entry->lineSpacing);
    if (entry->customFontSizeOffset) {
        const int percent = entry->fontSizeOffsetPercent;
        // Counts from the remembered size, not the current one, so offsets do not pile up: 20 at
        // -10 percent is 18 however often the language changes.
        _text->SetFontSize(WithOffset(_defaultFontSize, percent));
        if (entry->fontMaxSizeOffset && offsetsMaxSize()) {
            _text->SetMaxFontSize(WithOffset(_defaultMaxFontSize, percent));
        }
    }
    if (entry->customAlignment) Align(*_text, _defaultAlignment, entry->alignment);
    if (entry->customFontStyle) _text->SetFontStyle(entry->fontStyle);
}

}  // namespace foundation
