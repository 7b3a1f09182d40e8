#include "scenes/ads/StandInScreens.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

/// Above every window, blocker and toast.
constexpr int kAdOrder = 31000;
constexpr float kMargin = 48;
constexpr float kColumnWidth = 840;

// Stretched, so that it fills whatever screen it is put on. The canvas keeps its default order
// unless the caller sets one.
Object& CanvasTemplate(std::string name) {
    Object& root = Stretch(Object::CreateTemplate(std::move(name)));
    root.Add<Canvas>();
    return root;
}

// `key` is both the name of the row and the key of its caption. The value's text starts out empty
// and is found by `valueName`.
void AddFact(Object& facts, const char* key, std::string valueName) {
    Object& row = Row(facts, key);
    Left(Label(row, "caption", key, {.color = kLightSoft}));
    Label(row, std::move(valueName), {}, {.color = kGold});
}

}  // namespace

Object& BuildStandInAdTemplate() {
    Object& root = CanvasTemplate("StandInAd");
    // At 31000 it is in front of the toasts, whose canvas has the order 20000.
    root.Get<Canvas>()->SetSortingOrder(kAdOrder);
    Touchable(Sky(root));

    Object& column = PinCenter(Width(Column(root, "content", {.gap = kGapWide}), kColumnWidth));
    Showpiece(column, "mascot", "brand/mascot", 400);
    Title(column, "title", "stand_in_title", 84);
    Paragraph(column, "explanation", "stand_in_text");

    Object& facts = Well(column, "facts", {.gap = kGap, .padding = Insets::All(kMargin)});
    AddFact(facts, "stand_in_network", "txtNetwork");
    AddFact(facts, "stand_in_format", "txtFormat");
    AddFact(facts, "stand_in_price", "txtPrice");

    Object& status = Column(column, "status", {.padding = {.top = kGap}});
    ProgressBar(status, "countdown");
    Wide(Title(status, "txtStatus", {}, kTypeHeading));

    // Offsets count right and up from the anchor, so at the top right both are negative to move
    // the button 48 units into the screen.
    Pin(IconButton(root, "btnClose", "close", Hue::Pink, 120), anchor::kTopRight, {-kMargin, -kMargin});
    return root;
}

Object& BuildWebPanelTemplate() {
    Object& root = CanvasTemplate("WebPanel");
    // The frame has the fixed size of the screen and hangs from the top, while the root around it
    // stretches.
    Object& frame = Touchable(Pin(Box(root, "frame", Screen::size()), anchor::kTop));
    frame.GetOrAdd<Image>().SetColor(kCream);
    frame.Add<Backing>(true);

    Object& column = PinCenter(Width(Column(frame, "content", {.gap = kGapWide}), kColumnWidth));
    Icon(column, "globe", "globe", 200);
    Label(column, "title", "web_page", {.size = kTypeTitle});
    Paragraph(column, "explanation", "web_page_text");
    const TextLook address{.size = kTypeCaption, .color = kInkLink, .lines = 3};
    // The text is left empty for the address, which may take up to three lines at the column's
    // full width.
    Wide(Verbatim(Label(Inset(column, "address"), "txtAddress", {}, address)));
    PrimaryButton(column, "btnOpen", "open_in_browser", {680, kLargeButton.y});

    Pin(IconButton(frame, "btnBack", "back"), anchor::kTopLeft, {kMargin, -kMargin});
    return root;
}

}  // namespace scenes
