#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/RecyclingList.h"
#include "scenes/theme/Buttons.h"

namespace kit {
class UISwitchChild;
}

namespace scenes::theme {

/// The height of inputs, dropdowns and tabs.
inline constexpr float kControlHeight = 108;

/// A row with a glyph and words, at whose right end a control is then added.
Object& SettingRow(Node parent, std::string name, std::string_view glyph, const Words& words);
/// A button that shows on (index 0) or off (index 1). Whoever hears its click sets the index.
kit::UISwitchChild& Switch(Node parent, std::string name);
Toggle& Checkbox(Node parent, std::string name, const Words& words);
/// A card to fill, which turns gold and shows a tick while it is on. That look is its child "select".
Toggle& ChoiceCard(Node parent, std::string name, const Flow& flow = kCardFlow);

/// A row of equal buttons "tab0", "tab1" and so on. Each has its words in the child "Txt", and a child "line" that
/// is the look of the chosen tab; the first starts with it shown.
Object& Tabs(Node parent, std::string name, std::initializer_list<Words> labels);
/// Without options at first.
Dropdown& Chooser(Node parent, std::string name);
/// Its first child is the text "hint". `leftInset` leaves room for something pinned at its left, such as a prefix.
InputField& TextInput(Node parent, std::string name, const Words& hint = {}, ContentType type = ContentType::Any,
                      float leftInset = 0);

// The views take the spare height of a page; in a popup, give them a `Height`.

/// Returns the column that scrolls; its parent is the view, named "scroll".
Object& ScrollColumn(Node parent, std::string name, float gap = kGap);
/// The same sideways, in a view that is `height` high.
Object& ScrollRow(Node parent, std::string name, float height, float gap = kGap);
/// For any number of equal items. Its `cellTemplate` is a hidden card named "cell", to be filled.
RecyclingList& LongList(Node parent, std::string name, float cellHeight);

}  // namespace scenes::theme
