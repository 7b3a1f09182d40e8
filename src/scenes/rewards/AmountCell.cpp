#include "scenes/rewards/AmountCell.h"

#include "engine/core/Screen.h"
#include "engine/ui/layout/Layout.h"
#include "kit/index/UIFrameIndex.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;
using Item = UIWithdrawCashItem;

/// From the middle of the card's lower edge to the origin of the price line, whose place below that origin the cell
/// sets itself.
const Vector2 kPriceOrigin{-40, 182};
const Vector2 kLeastSize{480, 272};
constexpr float kMostHeight = 430;
/// From this height on, a card has room for its picture above the amount.
constexpr float kRoomyHeight = 370;
const Vector2 kPlateSize{424, 60};
constexpr float kPlateCorners = 0.6f;
constexpr float kTimesWidth = 86;
/// The price line ends this far inside the plate's right edge, clear of its rim, and takes room on the left instead:
/// its origin, where the cell puts it, lies this far from its left end.
constexpr float kPriceWidth = 278;
constexpr float kPriceReach = 40;
constexpr float kTypeDetail = kTypeLeast;
/// The two lines of what a commission adds lie closer than lines of text usually do: no further apart than their
/// letters need.
constexpr float kDetailLineHeight = kTypeDetail * TextLayout::kLineHeight;
/// The room above the price line.
constexpr Insets kFaceInsets{28, 108, 28, 34};

Text& Ink(Node parent, std::string name, float size) {
    return Label(parent, std::move(name), {}, {.size = size, .color = Item::kPlainInk});
}

/// Keeps a line's row from squeezing it below the width that it needs at its least size, so that its neighbours,
/// which may still shrink, give up the room instead.
class Unsqueezed : public Behaviour<Unsqueezed>, public LayoutSource {
public:
    LayoutWish WishAlong(int axis) const override {
        const Text& text = *object().Get<Text>();
        if (axis != kHorizontal) return {};
        const float largest = static_cast<float>(text.maxFontSize() > 0 ? text.maxFontSize() : text.fontSize());
        return {.least = text.preferredWidth() * static_cast<float>(text.style().minFontSize) / largest};
    }
};

void AddPlate(Node plates, std::string name, float y) {
    Object& plate = PinCenter(Box(plates, std::move(name), kPlateSize), anchor::kCenter, {-kPriceOrigin.x, y});
    Frame(plate, "frames/inset", kPlateCorners);
    auto& frames = plate.Add<UIFrameIndex>();
    frames.sprites = {Sprite::Load("frames/inset"), Sprite::Load("frames/rounded")};
    frames.lockedSize = true;
}

/// The amount, and below it what a commission adds.
void AddFace(Item& item) {
    Object& face = Stretch(Column(item, "face", {.gap = 2}), kFaceInsets);
    const bool roomy = AmountCellSize().y >= kRoomyHeight;
    Object& amount = roomy ? Column(face, "amount", {.gap = 2}) : Row(face, "amount", {.gap = 14});
    Picture(amount, "picture", "treasure/banknotes", roomy ? 140 : 84);
    item.txtValue = Verbatim(Label(amount, "txtValue", {}, {.size = 58, .color = AmountInk::kOffered}));
    // A line each, so that the longest figures and the fixed word before the commission keep their size.
    Object& details = Column(face, "details", {.gap = 0});
    item.ConsumeCoins = Hidden(Height(Ink(details, "ConsumeCoins", kTypeDetail), kDetailLineHeight));
    item.commission = Hidden(Height(Ink(details, "commission", kTypeDetail), kDetailLineHeight));
}

void AddPriceLine(Item& item) {
    Object& line = PinCenter(Box(item, "priceLine", {}), anchor::kBottom, kPriceOrigin);
    item.xian = PinCenter(Box(line, "xian", {})).Add<UISwitchChild>();
    AddPlate(item.xian, "withCommission", Item::kPriceYWithCommission);
    AddPlate(item.xian, "plain", Item::kPriceY);
    item.xian->SetIndex(1);

    item.remainTimes = Width(Ink(line, "remainTimes", kTypeSmall), kTimesWidth);
    placing::Pin(item.remainTimes, anchor::kCenter, anchor::kRight, {Item::kTimesX, Item::kPriceY});

    Object& price = Width(Row(line, "price", {.gap = 8, .align = anchor::kRight}), kPriceWidth);
    placing::Pin(price, anchor::kCenter, {kPriceReach / kPriceWidth, 0.5f}, {Item::kPriceX, Item::kPriceY});
    item.Consume = Label(price, "Consume", "amount_price", {.size = kTypeDetail, .color = Item::kPlainLabelInk});
    item.Consume->object().Add<Unsqueezed>();
    Picture(price, "coin", "treasure/coin", 36);
    item.coins = Ink(price, "coins", kTypeCaption);
}

/// A small label that rides on the card's upper edge.
Object& Tag(Node parent, std::string name, const Words& words, Color color) {
    constexpr float kTagHeight = 42;
    Object& tag = Height(Pill(parent, std::move(name), words, color), kTagHeight);
    Image& capsule = *tag.Get<Image>();
    capsule.SetPixelSize(kTagHeight / capsule.sprite().size().y);
    LabelOf(tag).SetFontSize(static_cast<int>(kTypeSmall));
    return tag;
}

void AddTags(Item& item) {
    Object& tags = Pin(Row(item, "tags", {.gap = kGapTight}), anchor::kTopLeft, {20, 8});
    item.txtLeftTip = LabelOf(Tag(tags, "perDay", {}, kInkGlyph));
    item.txtLeftTip->object().name = "txtLeftTip";
    item.customMark = Hidden(Tag(tags, "customMark", "amount_custom", kInkLink));
}

}  // namespace

Vector2 AmountCellSize() {
    constexpr float kRows = 3;
    const auto spare = static_cast<float>(Screen::height() - Screen::kLeastHeight);
    return {kLeastSize.x, std::min(kLeastSize.y + spare / kRows, kMostHeight)};
}

UIWithdrawCashItem& AmountCell(Node parent, std::string name) {
    auto& item = Size(ChoiceCard(parent, std::move(name)), AmountCellSize()).object().Add<Item>();
    AddFace(item);
    AddPriceLine(item);
    AddTags(item);
    return item;
}

}  // namespace scenes
