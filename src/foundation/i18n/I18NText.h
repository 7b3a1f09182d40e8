#pragma once

#include "foundation/i18n/LocalisedLettering.h"

namespace foundation {

/// Localises the UI text on its object. A key that has no text empties it.
class I18NText : public Behaviour<I18NText, LocalisedLettering> {
public:
    /// For a text that code writes: only its font follows the language.
    bool _onlyChangeFont = false;

private:
    /// Leaves the text with its own looks.
    void OnDestroy() override;

    Ref<Lettering> FindText() const override;
    bool translates() const override { return !_onlyChangeFont; }
    std::string_view CustomKey() const override;
    /// A text at one side may change sides; a centred one stays, and none becomes centred.
    void Align(Lettering& text, TextAnchor own, TextAlignment alignment) const override;
};

}  // namespace foundation
