#include "engine/ui/Mask.h"
#include "rewards/regions/SwitchItem.h"
#include "rewards/regions/UISwitchRegin.h"
#include "scenes/rewards/CashPieces.h"
#include "scenes/rewards/CashWindows.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kEntryHeight = 188;
/// Three entries, and a glimpse of a fourth.
constexpr float kListHeight = 660;
const Vector2 kStripLogoSize{56, 56};

Object& CountryCard(Node parent, ToggleGroup& group) {
    Toggle& toggle = ChoiceCard(parent, "itemPre");
    Object& card = Height(AsRow(toggle, {.gap = 32, .padding = {36, 30, 36, 22}}), kEntryHeight);
    auto& entry = card.Add<SwitchItem>();
    // The entry shows the mark itself.
    entry.select = std::exchange(toggle.mark, nullptr);
    toggle.group = group;
    toggle.onValueChanged.Bind([chosen = Ref(entry)](bool on) {
        if (on) chosen->SendMessageUpwards();
    });

    entry.iconCountry = ServerImage(card, "iconCountry", kFlagSize * 1.75f);
    Object& column = Column(card, "facts", {.gap = kGapTight});
    entry.countryTxt = Left(Verbatim(Label(column, "countryTxt", {}, {.size = 44})));
    // However many logos there are, they stay on the card.
    Object& strip = Wide(Height(Box(column, "logos", {}), kStripLogoSize.y));
    strip.Add<Mask>();
    entry.goCountryItem = Pin(Row(strip, "goCountryItem", {.gap = 12}), anchor::kLeft);
    entry.icon_Pay = Hidden(ServerImage(card, "icon_Pay", kStripLogoSize));
    return card;
}

}  // namespace

void BuildRegionSwitch(Object& shelf) {
    const auto popup = Popup(shelf, "UISwitchRegin", "region_title", {.cash = true});
    auto& window = popup.Add<UISwitchRegin>();
    Tint(Paragraph(popup.body, "advice", "region_advice", kTypeCaption), kInkSoft);
    window.content = ScrollColumn(popup.body, "content", 16);
    Height(window.content->parent(), kListHeight);
    window.itemPre = Hidden(CountryCard(popup.body, window.content->Add<ToggleGroup>()));

    PrimaryButton(popup.footer, "btnConfirm", "confirm").onClick.Bind(window, &UISwitchRegin::OnButtonClickConfirm);
    popup.close->onClick.Bind(window, &UISwitchRegin::Close);
}

}  // namespace scenes
