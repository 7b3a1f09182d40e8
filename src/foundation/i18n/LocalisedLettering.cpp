#include "foundation/i18n/LocalisedLettering.h"

#include "engine/core/Log.h"
#include "engine/culture/Strings.h"
#include "engine/text/Lettering.h"
#include "foundation/i18n/I18N.h"

namespace foundation {
namespace {

int WithOffset(int size, int percent) {
    return size + size * percent / 100;
}

}  // namespace

void LocalisedLettering::OnEnable() {
    if (!*_initialized) _init();
    if (*_initialized) _onLanguageChanged();
}

void LocalisedLettering::OnDestroy() {
    I18N::OnLanguageChanged.RemoveListenersOf(this);
    I18N::OnFontChanged.RemoveListenersOf(this);
}

void LocalisedLettering::_init() {
    if (!_text) RememberText();
    if (!_text)
        return Log::Warning("{} ({}): Text component was not found!", object().name, ShortTypeName(typeid(*this)));
    _initialized = true;
    _preChangeFont();
    if (I18N::Instance().useCustomFonts()) _onFontChanged(I18N::Instance().customFont());
    I18N::OnLanguageChanged.Listen(this, &LocalisedLettering::_onLanguageChanged);
    I18N::OnFontChanged.Listen(this, &LocalisedLettering::_onFontChanged);
}

void LocalisedLettering::RememberText() {
    _text = FindText();
    if (!_text) return;
    defaults_ = _text->style();
    const std::string& content = _text->text();
    _key = content.starts_with('$') ? Replace(content, "$", "") : content;
    if (!_customKey.empty()) _key = CustomKey();
}

void LocalisedLettering::updateTranslation() {
    if (translates() && _text && !_key.empty()) _text->SetText(I18N::GetValue(_key, _params, ""));
}

void LocalisedLettering::_onLanguageChanged() {
    updateTranslation();
    _preChangeFont();
}

void LocalisedLettering::_preChangeFont() {
    if (const I18NFonts* own = I18NFonts::Find(_fonts, I18N::Instance().gameLang())) _changeFont(own, true);
}

void LocalisedLettering::_changeFont(const I18NFonts* entry, bool force) {
    if (!_text || (_dontOverwrite && !force)) return;
    _text->SetFont(entry && entry->font ? entry->font : defaults_.font);
    if (!entry) {
        _text->SetLineSpacing(defaults_.lineSpacing);
        _text->SetFontSize(defaults_.fontSize);
        _text->SetMaxFontSize(defaults_.maxFontSize);
        _text->SetAlignment(defaults_.alignment);
        _text->SetFontStyle(defaults_.fontStyle);
        return;
    }
    if (entry->customLineSpacing) _text->SetLineSpacing(entry->lineSpacing);
    if (entry->customFontSizeOffset) {
        const int percent = entry->fontSizeOffsetPercent;
        _text->SetFontSize(WithOffset(defaults_.fontSize, percent));
        if (entry->fontMaxSizeOffset) _text->SetMaxFontSize(WithOffset(defaults_.maxFontSize, percent));
    }
    if (entry->customAlignment) _text->SetAlignment(Aligned(defaults_.alignment, entry->alignment));
    if (entry->customFontStyle) _text->SetFontStyle(entry->fontStyle);
}

}  // namespace foundation
