/*
 * Makes the parts that the cash windows share: server pictures, the wallet with its balances, a
 * hint for empty lists and the rewinding of lists. Each helper works on the object it is given and
 * returns references that the caller can place further or store in a window's fields.
 */
#include "scenes/rewards/CashPieces.h"

#include "engine/ui/controls/ScrollView.h"
#include "rewards/cashout/ServerPicture.h"

namespace scenes {

using namespace theme;

namespace {

class Rewinder : public Behaviour<Rewinder> {
    void OnEnable() override {
        // Needs a `ScrollView` on the same object. Horizontally 0 is the left end, and vertically
        // 1 is the top, so setting both serves rows and columns alike.
        ScrollView& view = *object().Get<ScrollView>();
        view.SetHorizontalNormalizedPosition(0);
        view.SetVerticalNormalizedPosition(1);
    }
};

}  // namespace

Image& ServerImage(Node parent, std::string name, Vector2 size) {
    Image& image = Size(Picture(parent, std::move(name), ""), size);
    auto& picture = ServerPicture::On(image);
    picture.placeholder = Stretch(Picture(image, "placeholder", "emblems/placeholder")).object();
    // Comes after the placeholder is assigned, so that showing no picture has something to fall
    // back on.
    picture.Show({});
    return image;
}

BalanceTexts Balance(Node row) {
    Picture(row, "wallet", "emblems/wallet", 170);
    Object& column = Column(row, "balances", {.gap = 0, .align = anchor::kLeft});
    Left(Caption(column, "caption", "my_balance"));
    Text& money = Left(Verbatim(BigNumber(column, "rnBalanceMoney", 76)));
    Object& coins = Row(column, "coins", {.gap = kGapTight});
    Picture(coins, "coin", "treasure/coin", 44);
    return {money, Left(Label(coins, "rnBalanceCoin", {}, {.size = 36}))};
}

Object& EmptyHint(Node list, const Words& words) {
    Object& hint = PinCenter(Width(Column(list, "emptyHint"), kPopupBodyWidth));
    Picture(hint, "picture", "emblems/empty", 280);
    Tint(Paragraph(hint, "label", words), kInkSoft);
    return Hidden(hint);
}

Object& RewoundWhenShown(Object& list) {
    // It goes on the parent, because that is where the `ScrollView` sits; `list` is the content
    // moved inside it.
    list.parent()->Add<Rewinder>();
    return list;
}

}  // namespace scenes
