#include "scenes/rewards/TutorialWindow.h"

#include "engine/ui/layout/Layout.h"
#include "framework/windows/UIManager.h"
#include "rewards/balance/RpInfoRoot.h"
#include "rewards/balance/UIGuideTutorial.h"
#include "rewards/cashout/UIWithdrawCashRootWithItems.h"
#include "scenes/rewards/AmountCell.h"
#include "scenes/rewards/CashPieces.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

/// Room for the word in every language at the type size of its height.
const Vector2 kSkipSize{300, 88};

/// Keeps its rectangle exactly over a control of another window, wherever that is laid out or moves.
class Cover : public Behaviour<Cover> {
public:
    using Finder = Ref<Object> (*)();
    explicit Cover(Finder find) : find_(find) {}

private:
    void OnLateFrame() override {
        if (!target_) target_ = find_();
        if (!target_) return;
        // The window may have been filled in this very frame.
        Layout::Step();
        const RectTransform& real = *target_->Get<RectTransform>();
        Node(object()).rect().SetSize(real.size());
        object().SetLocalScale(target_->worldScale() / object().parent()->worldScale());
        object().SetPosition({real.screenBounds().center(), 0});
    }

    Finder find_;
    Ref<Object> target_;
};

template <class Owner>
Ref<Object> FindIn(std::string_view name) {
    const Ref<Owner> owner = UIManager::Instance->object().GetBelow<Owner>(Among::All);
    return owner ? owner->object().FindBelow(name) : nullptr;
}

Ref<Object> PanelButton() {
    return FindIn<RpInfoRoot>("btnWithdraw");
}

Ref<Object> FirstAmount() {
    const Ref<Object> cells = FindIn<UIWithdrawCashRootWithItems>("goContent_trans");
    return cells && cells->childCount() > 0 ? Ref(cells->child(0)) : nullptr;
}

Ref<Object> PageButton() {
    return FindIn<UIWithdrawCashRootWithItems>("btnWithdrawCash");
}

/// A place for the tutorial's own copy of a control. Until it has found the real one, it lies at `anchor`.
Object& Spot(Object& step, Cover::Finder find, Vector2 size, Vector2 anchor) {
    Object& spot = Pin(Box(step, "spot", size), anchor);
    Node(spot).rect().SetPivot(anchor::kCenter);
    spot.Add<Cover>(find);
    return spot;
}

/// The way out of the tutorial, which every step has.
Button& AddSkip(Node parent, UIGuideTutorial& window) {
    Button& skip = SecondaryButton(parent, "btnClose", "guide_skip", kSkipSize);
    skip.onClick.Bind(window, &UIGuideTutorial::Finish);
    return skip;
}

/// The mascot and what it says, `depth` below the screen's top edge. The way out is part of what it says, where it
/// covers nothing of the screen that the step points at.
void AddAdvice(Object& step, UIGuideTutorial& window, const Words& title, const Words& text, float depth) {
    Object& row = Pin(Width(Row(step, "advice", {.gap = kGapTight}), kPageBodyWidth), anchor::kTop, {0, -depth});
    Object& perch = Size(Box(row, "perch", {}), {250, 290});
    Animate(PinCenter(Picture(perch, "mascot", "brand/mascot", 250)), {.sway = 3, .bob = 8, .period = 2});
    Object& card = Card(row, "speech", {.gap = 14, .padding = {40, 44, 40, 32}});
    Tint(Left(Heading(card, "title", title)), kInkMoney);
    Left(Paragraph(card, "text", text, 36));
    NoRealMoneyNotice(card);
    AddSkip(Row(card, "end", {.align = anchor::kRight}), window);
}

void AddPanelStep(Object& step, UIGuideTutorial& window) {
    Dim(step);
    AddAdvice(step, window, "guide_panel_title", "guide_panel_text", 300);
    Object& spot = Spot(step, PanelButton, kSmallButton, anchor::kCenter);
    Rays(spot, 480);
    Stretch(PrimaryButton(spot, "btnGuide", "withdraw", kSmallButton))
        .onClick.Bind(window, &UIGuideTutorial::ClickRBWithDraw);
    Hand(spot, "hand", {50, -24});
}

void AddAmountStep(Object& step, UIGuideTutorial& window) {
    Dim(step);
    AddAdvice(step, window, "guide_amount_title", "guide_amount_text", 200);

    Object& cellSpot = Spot(step, FirstAmount, AmountCellSize(), anchor::kCenter);
    window.goCur = Stretch(AmountCell(cellSpot, "goCur")).object();
    Toggle& toggle = *window.goCur->Get<Toggle>();
    // In a group, a second tap does not let go of it.
    toggle.group = cellSpot.Add<ToggleGroup>();
    toggle.onValueChanged.Bind([tutorial = Ref(window)](bool chosen) {
        if (chosen) tutorial->ClickOItem();
    });
    window.finger_RBWithdraw = Hand(cellSpot, "finger_RBWithdraw", {206, -44});

    Object& buttonSpot = Spot(step, PageButton, kWithdrawButtonSize, anchor::kBottom);
    Button& button = Hidden(Stretch(PrimaryButton(buttonSpot, "withdrawBtn", "withdraw", kWithdrawButtonSize)));
    button.onClick.Bind(window, &UIGuideTutorial::BtnWithdrawCash);
    // Small, and on the button's upper right beside its word, so as to hang over nothing below it.
    Hand(button, "hand", {kWithdrawButtonSize.x * 0.385f, kWithdrawButtonSize.y * 0.36f}, 126);
    window.withdrawBtn = button.object();
}

}  // namespace

void BuildTutorialWindow(Object& shelf) {
    Object& root = Layer(shelf, "UIGuideTutorial");
    auto& window = root.Add<UIGuideTutorial>();
    window.mask = Hidden(Dim(root, "mask")).object();

    Object& steps = Layer(root, "grid");
    window.grid = steps.Add<UISwitchChild>();
    PinCenter(AddSkip(Layer(steps, "blankStep"), window));
    AddPanelStep(Hidden(Layer(steps, "panelStep")), window);
    AddAmountStep(Hidden(Layer(steps, "amountStep")), window);

    window.rnBalanceCoin = Hidden(Label(root, "rnBalanceCoin"));
    window.rnBalanceMoney = Hidden(Verbatim(Label(root, "rnBalanceMoney")));
}

}  // namespace scenes
