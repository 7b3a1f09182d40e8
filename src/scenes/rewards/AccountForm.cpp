// The form that sends a withdrawal, and the page that follows it.
#include "rewards/withdrawal/UIRBWithdraw.h"
#include "rewards/withdrawal/UIWithdrawSuccess.h"
#include "scenes/rewards/CashPieces.h"
#include "scenes/rewards/CashWindows.h"

namespace scenes {
namespace {

using namespace theme;

/// In the order of `UIRBWithdraw::GetInputTypeNum`.
constexpr std::array kContentTypes{ContentType::Any, ContentType::PhoneNumber, ContentType::Email, ContentType::Digits};
// Used twice: as the room that the phone field keeps free on its left and as the width of the
// label that fills it. The two have to agree, or the digits would run into the prefix.
constexpr float kPrefixWidth = 112;
const Vector2 kLogoSize{96, 96};
constexpr float kLinkHeight = 116;

// The row is as high as the logo, so its height does not depend on when the picture arrives from
// the server.
void AddProvider(UIRBWithdraw& form, Node parent) {
    Object& row = Height(Row(parent, "provider"), kLogoSize.y);
    form.icon = ServerImage(row, "icon", kLogoSize);
    form.payName = Left(Verbatim(Heading(row, "payName")));
    IconButton(row, "btnRecord", "records", Hue::Blue, 96).onClick.Bind(form, &UIRBWithdraw::BtnWithdrawalRecord);
}

// Builds the fields in one column: the account inputs first, one for each content type, then name,
// chooser and document inputs. Nothing is hidden here, and the account inputs share one name, so
// their place in the column is what tells them apart.
void AddInputs(UIRBWithdraw& form, Node parent) {
    Object& inputs = Column(parent, "accountTypeRoot", {.gap = 18});
    form.accountTypeRoot = inputs;
    for (const ContentType type : kContentTypes) {
        const bool isPhone = type == ContentType::PhoneNumber;
        InputField& input = TextInput(inputs, "accountNo", {}, type, isPhone ? kPrefixWidth : 0);
        // The rest of the loop is for the phone number alone.
        if (!isPhone) continue;
        // A child of the input, so the prefix shows and hides with it.
        Text& prefix = Width(Label(input, "phoneNum", Plain("+"), {.color = kInkGlyph}), kPrefixWidth);
        form.phoneNum = Pin(prefix, anchor::kLeft, {20, 0});
    }
    form.fullName = TextInput(inputs, "fullName");
    form.dropdown = Chooser(inputs, "dropdown");
    form.dropdown->onValueChanged.Bind(form, &UIRBWithdraw::GetRequestValue);
    form.uISwitchChild = Column(inputs, "uISwitchChild").Add<UISwitchChild>();
    // The same order as for the accounts, so one index in the switch means the same content type
    // as in the column above.
    for (const ContentType type : kContentTypes) TextInput(form.uISwitchChild, "documentId", {}, type);
}

/// The address, with the invitation above it, so that both go when there is none.
Text& GroupLink(Node parent) {
    Text& link = Verbatim(Label(parent, "httpsTxt", {}, {.size = 34, .color = kInkLink}));
    Wide(Height(link, kLinkHeight)).SetAlignment(TextAnchor::LowerCenter);
    Pin(Width(Caption(link, "invitation", "join_group"), kPopupBodyWidth), anchor::kTop, {0, -20});
    // Handed back hidden, so the page can stay without a link until something shows it.
    return Hidden(link);
}

}  // namespace

// Builds the form from top to bottom: balance, provider, inputs and advice in the body, with the
// sending button in the footer. The helpers also fill the fields of `UIRBWithdraw`, so their order
// sets both the layout and what is ready for later lines.
void BuildAccountForm(Object& shelf) {
    const auto popup = Popup(shelf, "UIRBWithdraw", "account_title", {.cash = true});
    auto& form = popup.Add<UIRBWithdraw>();
    const BalanceTexts balance = Balance(AsRow(Well(popup.body, "balance"), kCardRowFlow));
    form.rnBalanceMoney = balance.money;
    form.rnBalanceCoin = balance.coins;
    AddProvider(form, popup.body);
    AddInputs(form, popup.body);
    // Has to follow `AddInputs`, which creates the chooser.
    form.dropdown->area = popup.body.Get<RectTransform>();
    Tint(Paragraph(popup.body, "advice", "account_advice", kTypeSmall), kInkSoft);

    PrimaryButton(popup.footer, "btnSend", "withdraw").onClick.Bind(form, &UIRBWithdraw::OnButtonClickWithdrawal);
    // A lambda, because `Close` needs an argument here. It captures a `Ref` by value, since it
    // runs long after the local `form` has gone out of scope.
    popup.close->onClick.Bind([window = Ref(form)] { window->Close(false); });
}

void BuildWithdrawalSuccess(Object& shelf) {
    const auto popup = Popup(shelf, "UIWithdrawSuccess", "success_title", {.close = "", .cash = true});
    auto& page = popup.Add<UIWithdrawSuccess>();
    Showpiece(popup.body, "emblem", "emblems/success");
    Paragraph(popup.body, "message", "success_text");
    page.httpsTxt = GroupLink(popup.body);
    // Makes the link's text itself the button, so its clickable area hides together with the link.
    AsButton(page.httpsTxt).onClick.Bind(page, &UIWithdrawSuccess::OnButtonClick);
    PrimaryButton(popup.footer, "btnClose", "got_it").onClick.Bind(page, &UIWithdrawSuccess::Close);
    Celebration(popup);
}

}  // namespace scenes
