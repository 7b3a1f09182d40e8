#pragma once

#include "engine/core/Object.h"
#include "foundation/i18n/I18nConfig.h"

namespace engine {
class Lettering;
}

namespace foundation {

/// Keeps a text's words and font in step with the language, from its first enable on and also while it is hidden.
/// The key is `_customKey`, else what the text holds at first, without its "$" if it starts with one.
class LocalisedLettering : public Component {
public:
    std::string _customKey;
    /// For the text's placeholders.
    std::vector<std::string> _params;
    /// Leaves out the font settings of the configuration; its own `_fonts` still apply.
    bool _dontOverwrite = false;
    std::vector<I18NFonts> _fonts;

    /// Shows the key's text again, after `_params` have changed.
    void updateTranslation() { _updateTranslation(); }

protected:
    void OnDestroy() override;

    virtual Ref<Lettering> FindText() const = 0;
    virtual bool translates() const { return true; }
    /// Whether a language's size offset may also move the largest size of a text that shrinks to fit.
    virtual bool offsetsMaxSize() const { return true; }
    virtual std::string_view CustomKey() const { return _customKey; }
    /// Lines `text` up as a language asks; `own` is its anchor before any language moved it.
    virtual void Align(Lettering& text, TextAnchor own, TextAlignment alignment) const = 0;

    /// Null restores the text's own looks.
    void _changeFont(const I18NFonts* entry, bool force);

private:
    void OnEnable() override;

    void _init();
    void RememberText();
    void RestoreLooks();
    void _updateTranslation();
    void _onLanguageChanged();
    void _onFontChanged(const I18NFonts* entry) { _changeFont(entry, false); }
    void _preChangeFont();

    // A clone keeps the key and the defaults, since its text is translated already, but must subscribe for itself.
    Ref<Lettering> _text;
    std::string _key;
    const Font* _defaultFont = nullptr;
    float _defaultLineSpacing = 1;
    int _defaultFontSize = 0;
    int _defaultMaxFontSize = 0;
    TextAnchor _defaultAlignment = TextAnchor::UpperLeft;
    std::optional<TextAlignment> _defaultLineAlignment;
    FontStyle _defaultFontStyle = FontStyle::Normal;
    Transient<bool> _initialized;
};

}  // namespace foundation
