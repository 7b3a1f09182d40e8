#pragma once

// What several cash windows are made of.

#include "scenes/theme/Theme.h"

namespace scenes {

inline const Vector2 kFlagSize{72, 48};
inline const Vector2 kWithdrawButtonSize{480, 128};

/// A place for a flag or a logo from the server, with a placeholder while it has none. It must stand in a row or a
/// column, which holds a picture of any size to `size`.
Image& ServerImage(theme::Node parent, std::string name, Vector2 size);

struct BalanceTexts {
    Text& money;
    Text& coins;
};
/// Adds the wallet and the two balances to a row on a dark surface.
BalanceTexts Balance(theme::Node row);

/// A hidden note, named "emptyHint", in the middle of a list that has nothing to show.
Object& EmptyHint(theme::Node list, const theme::Words& words);

/// Lets a `ScrollColumn` or a `ScrollRow` start from its first cell whenever it is shown.
Object& RewoundWhenShown(Object& list);

}  // namespace scenes
