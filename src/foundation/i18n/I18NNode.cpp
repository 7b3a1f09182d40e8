/*
 * Activates those children whose name is the current language's, ignoring case, and deactivates
 * the others, on enabling and on each language change.
 */
#include "foundation/i18n/I18NNode.h"

#include "engine/culture/Strings.h"
#include "foundation/i18n/I18N.h"

namespace foundation {

void I18NNode::OnEnable() {
    Show(I18N::Instance().gameLang());
    // `exchange` returns the earlier flag, so enabling again refreshes the children without adding
    // a second listener.
    if (!std::exchange(*_initialized, true)) I18N::OnLanguageChanged.Listen(this, &I18NNode::Show);
}

void I18NNode::OnDestroy() {
    I18N::OnLanguageChanged.RemoveListenersOf(this);
}

void I18NNode::Show(LanguageCode language) {
    for (const Ref<Object>& child : object().CopyChildren()) {
        if (child) child->SetActive(EqualsIgnoringCase(child->name, LanguageName(language)));
    }
}

}  // namespace foundation
