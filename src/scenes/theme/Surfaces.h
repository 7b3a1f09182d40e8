#pragma once

// Pictures, and the frames that other things lie on. None of them stops the pointer, but for `Dim`.

#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "scenes/theme/Texts.h"

namespace scenes::theme {

/// `assets/pictures/<path>.svg`, `width` wide or at its own size. An empty path leaves a square for code to fill.
/// Any sprite that is set later keeps its proportions, and a row or a column holds it to this size.
Image& Picture(Node parent, std::string name, std::string_view path, float width = 0);
/// One of the white glyphs in `icons/`, in the ink that suits the surface.
Image& Icon(Node parent, std::string name, std::string_view glyph, float size = 56);
/// Puts the nine-slice picture `path` on an existing object, its corners drawn at `scale`.
Image& Frame(Node thing, std::string_view path, float scale = 1);
/// The veil over all that lies behind a window.
Image& Dim(Node parent, std::string name = "dim");
/// The night sky over its whole parent.
Image& Sky(Node parent);
Image& Divider(Node parent);

inline const Flow kCardFlow{.gap = kGapTight, .padding = {32, 30, 32, 26}};
inline const Flow kCardRowFlow{.gap = kGap, .padding = {32, 30, 32, 26}};

// Padded columns; `AsRow(card, kCardRowFlow)` makes a row of one.

/// White and raised: an item of a list.
Object& Card(Node parent, std::string name, const Flow& flow = kCardFlow);
/// Beige and sunk: a group of settings or facts.
Object& Inset(Node parent, std::string name, const Flow& flow = kCardFlow);
/// Plum and sunk: a score or a balance, in light and yellow letters.
Object& Well(Node parent, std::string name, const Flow& flow = kCardFlow);
/// A dark frame in the middle of its parent, for a message over the game. It hugs its child "txtInfo", a text with a
/// fitter of its own, and has a canvas group to fade by.
Object& Toast(Node parent, std::string name);
/// A speech bubble whose tail points up, from `tailAt` (0 to 1) of its width.
Object& Bubble(Node parent, std::string name, float tailAt = 0.5f);
/// The dark capsule of a balance: a row, with `picture` over its left end.
Object& Counter(Node parent, std::string name, std::string_view picture);

/// A coloured capsule around a word, such as a status. Its text is the child "label".
Object& Pill(Node parent, std::string name, const Words& words, Color color);
/// A red count on the upper right corner of its parent. The text's parent is the whole badge, named "badge".
Text& Badge(Node parent, std::string name, const Words& words = {});
/// A track, named "track", as wide as its column. Returns the filled image in it, which starts empty.
Image& ProgressBar(Node parent, std::string name, float height = 56);

/// Set before any scene is built.
inline bool localServerInUse = false;

enum class NoticeSize { Full, Compact };
/// Says that the money is not real. It is hidden unless `localServerInUse`.
Object& NoRealMoneyNotice(Node parent, NoticeSize size = NoticeSize::Full);

}  // namespace scenes::theme
