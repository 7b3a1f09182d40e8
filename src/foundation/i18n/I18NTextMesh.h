#pragma once

#include "engine/text/TextMesh.h"
#include "foundation/i18n/LocalisedLettering.h"

namespace foundation {

/// Localises the world text on its object.
class I18NTextMesh : public Behaviour<I18NTextMesh, LocalisedLettering> {
private:
    Ref<Lettering> FindText() const override { return object().Get<TextMesh>(); }
    bool offsetsMaxSize() const override { return false; }
    /// Its lines line up as asked, and it stays where it is anchored.
    void Align(Lettering& text, TextAnchor /*own*/, TextAlignment alignment) const override {
        text.SetLineAlignment(alignment);
    }
};

}  // namespace foundation
