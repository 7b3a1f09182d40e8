#include "scenes/rewards/SecondBalance.h"

#include "rewards/frb/account/FRBAccountConfig.h"
#include "rewards/frb/screens/FRBInfoRoot.h"
#include "rewards/frb/screens/UIFRBWithdraw.h"
#include "rewards/frb/screens/UIFRBWithdrawCashItem.h"
#include "rewards/frb/screens/UIFWithdrawCashRoot.h"
#include "scenes/rewards/Gains.h"
#include "scenes/rewards/LevelCompleteWindow.h"
#include "scenes/theme/Theme.h"
#include "server/DNEvents.h"

namespace scenes {
namespace {

using namespace theme;

constexpr Color kTagColor = Color::Rgb(0x7A35D6);

void BuildProgressPopup(Object& shelf) {
    const WindowParts popup = Popup(shelf, "UIFRBWithdraw", "frb_title", {.cash = true});
    auto& window = popup.Add<UIFRBWithdraw>();
    popup.close->onClick.Bind(window, &UIFRBWithdraw::Close);
    Height(Showpiece(popup.body, "banknotes", "treasure/banknotes", 320), 340);

    Object& well = Well(popup.body, "progress", {.gap = 16, .padding = {40, 34, 40, 36}});
    Caption(well, "caption", "frb_progress");
    window.bar = ProgressBar(well, "bar", 76);
    window.barTxt = Stretch(Title(window.bar->object().parent(), "barTxt", {}, kTypeBody));
    Paragraph(popup.body, "note", "frb_explained", 36);

    Object& buttons = Row(popup.footer, "buttons");
    const Button& gain = SecondaryButton(buttons, "btnGain", "got_it", {260, 128});
    const Button& keepPlaying = PrimaryButton(buttons, "btnInComplete", "frb_keep_playing", {480, 128});
    ShowAlike({LabelOf(gain), LabelOf(keepPlaying)});
}

void AddAmount(Object& content) {
    Toggle& card = ChoiceCard(content, "item");
    auto& item = card.object().Add<UIFRBWithdrawCashItem>();
    item.txtValue = Heading(card, "txtValue", Plain("$" + std::to_string(FRBAccountConfig::kGoal)));
    item.goRemainTimesRoot = Row(card, "goRemainTimesRoot");
    item.txtLeftTip = Caption(item.goRemainTimesRoot, "txtLeftTip", "frb_display_only");
    card.onValueChanged.Bind(item, &UIFRBWithdrawCashItem::OnToggleClick);
}

Object& AddRule(Object& rules, std::string name, const Words& words) {
    Object& rule = Row(rules, std::move(name), {.align = anchor::kTop});
    Icon(rule, "icon", "info", 48);
    Left(Paragraph(rule, "text", words, 36));
    return rule;
}

void AddRules(UIFWithdrawCashRoot& page) {
    Object& rules = Inset(page.AllContent, "goRuleRoot", {.padding = Insets::All(kGapWide)});
    page.goRuleRoot = rules;
    page.goRuleSpecial = Left(Heading(rules, "goRuleSpecial", "frb_rules")).object();
    page.goRuleOne = AddRule(rules, "goRuleOne", "frb_rule_one");
    page.goRuleTwo = AddRule(rules, "goRuleTwo", "frb_rule_two");
    page.goRuleThree = AddRule(rules, "goRuleThree", "frb_rule_three");
}

void BuildWithdrawalPage(Object& shelf) {
    const WindowParts parts = Page(shelf, "UIFWithdrawCashRoot", "frb_title", {.cash = true});
    auto& page = parts.Add<UIFWithdrawCashRoot>();
    parts.close->onClick.Bind([page = page.self()] { page->Open(false); });
    // Opening the page hides the amounts, so that the balance and the rules are all it has to show on a screen of
    // any height: the balance takes the room that the rules leave, rather than a scrolling list that ends halfway.
    page.AllContent = Tall(Column(parts.body, "AllContent", {.align = anchor::kTop}));

    // The extra room above keeps the rays inside the well on the shortest screen, whose rules take three lines each.
    const Insets padding{.left = kGapWide, .bottom = kGapWide, .right = kGapWide, .top = 100};
    page.goBalanceRoot = Tall(Well(page.AllContent, "goBalanceRoot", {.gap = kGap, .padding = padding}));
    Showpiece(page.goBalanceRoot, "banknotes", "treasure/banknotes", 300);
    Tint(Title(page.goBalanceRoot, "heading", "frb_display_only"), kGold);
    Paragraph(page.goBalanceRoot, "note", "frb_explained", kTypeBody);

    page.AllWithdrawRoot = Column(page.AllContent, "AllWithdrawRoot");
    page.goContent = Grid(page.AllWithdrawRoot, "goContent", {460, 180});
    AddAmount(*page.goContent);
    page.trsExtraWithdrawRoot = Column(page.AllWithdrawRoot, "trsExtraWithdrawRoot");

    AddRules(page);
    page.txtDesc = Paragraph(page.AllContent, "txtDesc", {}, kTypeCaption);
}

}  // namespace

void BuildSecondBalancePanel(Object& balances) {
    Object& root = Pin(Box(balances, "FRBInfoRoot", {322, 96}), anchor::kTopLeft, {602, -22});
    auto& panel = root.Add<FRBInfoRoot>();

    Object& counter = Stretch(Counter(root, "btnWithdraw", "treasure/banknote"));
    AsButton(counter);
    panel.trsFRedBagRoot = PinCenter(Box(counter.FindChild("icon"), "trsFRedBagRoot", {}));
    Object& amount = Wide(Column(counter, "amount", {.gap = 0, .padding = {.bottom = 8, .right = 24}}));
    panel.txtFRB = Label(amount, "txtFRB", Plain("$0"), {.size = 38});
    panel.bar = ProgressBar(amount, "bar", 20);

    // Wide enough for the longest language, so that it keeps the type size of the notice beside it.
    Object& tag = Pin(Size(root.AddChild("tag"), {264, 38}), anchor::kBottomRight, {-2, -36});
    Tint(Frame(tag, "frames/rounded", 0.7f), kTagColor);
    Stretch(Label(tag, "label", "frb_display_only", {.size = kTypeSmall}), {.left = 10, .right = 10});

    const auto [bomb, flyTip] = AddGainEffects(counter, DNEvents::FRB_Refresh);
    panel.goMoneyBomb = bomb;
    panel.goFlyTipRoot = flyTip;
}

void BuildSecondBalanceWindows(Object& shelf) {
    BuildProgressPopup(shelf);
    BuildWithdrawalPage(shelf);
    BuildLevelCompleteWindow(shelf);
}

}  // namespace scenes
