/*
 * Adapts the shared lettering behaviour to UI text: the anchor moves sideways only when neither it
 * nor the requested alignment is centred.
 */
#include "foundation/i18n/I18NText.h"

#include "engine/culture/Strings.h"
#include "engine/ui/Text.h"

namespace foundation {

void I18NText::OnDestroy() {
    LocalisedLettering::OnDestroy();
    // Null restores the remembered looks, and forcing gets that past `_dontOverwrite`.
    _changeFont(nullptr, true);
}

Ref<Lettering> I18NText::FindText() const {
    return object().Get<Text>();
}

std::string_view I18NText::CustomKey() const {
    return Trim(_customKey);
}

void I18NText::Align(Lettering& text, TextAnchor own, TextAlignment alignment) const {
    const bool stays = ColumnOf(own) == TextAlignment::Center || alignment == TextAlignment::Center;
    text.SetAlignment(stays ? own : InColumn(own, alignment));
}

}  // namespace foundation
