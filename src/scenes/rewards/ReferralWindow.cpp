#include "scenes/rewards/ReferralWindow.h"

#include <algorithm>

#include "rewards/referral/UIPopProductReferral.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kCellHeight = 190;
constexpr float kCellGap = 16;
/// The half tells that there is more to scroll to.
constexpr float kMostCellsInView = 3.5f;
/// A long description is cut before it gets too small to read.
constexpr int kLeastDescriptionSize = 25;

/// Keeps the view of a scrolling column no higher than its cells, so that a short list leaves no hole in the popup.
class ShortListFitter : public Behaviour<ShortListFitter> {
private:
    void OnLateFrame() override {
        if (cells_ == object().childCount()) return;
        cells_ = object().childCount();
        const float inView = std::min(static_cast<float>(cells_), kMostCellsInView);
        Height(object().parent(), inView * (kCellHeight + kCellGap) + kGapTight);
    }

    int cells_ = -1;
};

struct ProductLook {
    float iconSize;
    float nameSize;
    TextLook description;
};

void AddProduct(CellReferralBar& cell, Object& row, const ProductLook& look) {
    cell.icon = Picture(row, "icon", "emblems/placeholder", look.iconSize);
    Object& words = Wide(Width(Column(row, "words", {.gap = 2}), 0));
    cell.name = Left(Verbatim(Label(words, "name", {}, {.size = look.nameSize})));
    cell.description = Left(Verbatim(Label(words, "description", {}, look.description)));
    cell.description->ShrinkToFit(kLeastDescriptionSize);
}

Button& AddOpenButton(CellReferralBar& cell, Object& row, Vector2 size) {
    Button& button = PrimaryButton(row, "btnOpen", "referral_open", size);
    button.onClick.Bind(cell, &CellReferralBar::OnButtonClick);
    return button;
}

CellReferralBar& BigBar(Object& parent) {
    Object& well = Well(parent, "bigBar", {.padding = {32, 36, 32, 30}});
    auto& bar = well.Add<CellReferralBar>();

    Object& waiting = Column(well, "waiting");
    Picture(waiting, "picture", "emblems/more-games", 200);
    Paragraph(waiting, "text", "referral_none");

    Object& product = Hidden(Column(well, "product"));
    AddProduct(bar, Row(product, "about"),
               {.iconSize = 192, .nameSize = kTypeHeading, .description = {34, kLightSoft, {}, 3}});
    Object& buttons = Row(product, "buttons");
    Button& watch = AdButton(buttons, "btnAd", "referral_watch", {450, 112});
    watch.onClick.Bind(bar, &CellReferralBar::WatchAd);
    ShowAlike({LabelOf(watch), LabelOf(AddOpenButton(bar, buttons, {220, 112}))});

    bar.onFilled.Bind([waiting = Ref(waiting), product = Ref(product)] {
        waiting->SetActive(false);
        product->SetActive(true);
    });
    return bar;
}

Object& CellTemplate(Object& parent) {
    Object& card = AsRow(Height(Card(parent, "preGo"), kCellHeight), {.gap = 20, .padding = {28, 24, 24, 20}});
    auto& cell = card.Add<CellReferralBar>();
    AddProduct(cell, card, {.iconSize = 124, .nameSize = kTypeBody, .description = {28, kInkSoft, {}, 2}});
    AddOpenButton(cell, card, {224, 88});
    return Hidden(card);
}

}  // namespace

void BuildReferralWindow(Object& shelf) {
    const WindowParts popup = Popup(shelf, "UIPopProductReferral", "referral_title");
    auto& window = popup.Add<UIPopProductReferral>();
    popup.close->onClick.Bind(window, &UIPopProductReferral::Close);
    popup.footer.SetActive(false);

    window.bigBar = BigBar(popup.body);
    window.content = ScrollColumn(popup.body, "content", kCellGap);
    window.content->Add<ShortListFitter>();
    window.preGo = CellTemplate(popup.body);
}

}  // namespace scenes
