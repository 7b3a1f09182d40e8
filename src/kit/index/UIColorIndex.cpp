/*
 * Looks a colour up by index and hands it to graphics, shadows or listeners, as `type` says.
 */
#include "kit/index/UIColorIndex.h"

#include "engine/ui/Shadow.h"

namespace kit {

void UIColorIndex::SetIndex(int value) {
    value = ClampIndex(value, colors.size());
    UpdateFromIndex(value);
    // Kept after showing, so a `colorEvent` listener that reads `index` still gets the former one.
    _index = value;
}

template <class Target>
void UIColorIndex::Paint(void (Target::*setColor)(Color), Color color) const {
    const auto paint = [&](Target& target) { (target.*setColor)(color); };
    if (forEachChild) {
        object().ForEachBelow<Target>(Among::Active, paint);
    } else if (const auto own = object().Get<Target>()) {
        paint(*own);
    }
}

void UIColorIndex::UpdateFromIndex(int value) {
    // Without this, `GetColor` would answer white for the empty list and the target would be
    // repainted.
    if (colors.empty()) return;
    switch (type) {
        case TYPE::UIElement:
            Paint(&Graphic::SetColor, GetColor(value));
            break;
        case TYPE::Shadow:
            Paint(&Shadow::SetEffectColor, GetColor(value));
            break;
        case TYPE::Event:
            // Stored before the event, so listeners already find it in `curColor`.
            curColor = GetColor(value);
            colorEvent(curColor);
            break;
    }
}

}  // namespace kit
