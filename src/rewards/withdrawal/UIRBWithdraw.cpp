/*
 * Runs the withdrawal form: it shows the inputs that the chosen provider asks for, checks what was
 * typed, sends the request and reports the result. A press goes through OnButtonClickWithdrawal,
 * which keeps the running task in sending_ so that one request is out at a time. If the outcome of
 * a request stays unknown, outcomeUnknown_ makes later presses ask the server for the account's
 * state, and not withdraw again, until an answer comes.
 */
#include "rewards/withdrawal/UIRBWithdraw.h"

#include <array>

#include "ads/facade/DrennicRPManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/culture/FormatText.h"
#include "engine/json/Json.h"
#include "engine/store/Preferences.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/i18n/I18N.h"
#include "framework/toasts/UIRBTipsCtr.h"
#include "framework/windows/UIManager.h"
#include "kit/popups/UIPopAnimate.h"
#include "rewards/cashout/Cells.h"
#include "rewards/cashout/ServerPicture.h"
#include "rewards/cashout/UIRBWithdrawCash.h"
#include "rewards/withdrawal/UIWithdrawRecord.h"
#include "rewards/withdrawal/UIWithdrawSuccess.h"
#include "server/DNEvents.h"
#include "server/account/DNDataManager.h"
#include "server/analytics/ThinkingAnalyticsManager.h"
#include "server/manager/DNGameManager.h"
#include "server/manager/Prompts.h"

namespace rewards {
namespace {

/// In the order of their numbers.
constexpr std::array<std::string_view, 4> kInputTypes{"TEXT", "PHONE_NUMBER", "EMAIL", "NUMBER"};

struct DiallingPrefix {
    std::string_view currency;
    std::string_view prefix;
};
constexpr std::array<DiallingPrefix, 3> kPrefixes{{{"IDR", "+62"}, {"BRL", "+55"}, {"RUB", "+7"}}};

// An item of 2,500,000 coins counts as 2.5 dollars in the log and in the tracked event.
constexpr float kCoinsPerDollar = 1'000'000;
constexpr float kShortestWait = 2;
constexpr float kLongestWait = 5;

/// Where the server has no words for an input, those of `fallbackKey` tell the player what it is for.
void ShowWithHint(Object& input, const std::string& hint, const char* fallbackKey) {
    // The first child of an input must carry the Text that shows the hint.
    input.child(0).Get<Text>()->SetText(hint.empty() ? I18N::GetValue(fallbackKey) : hint);
    input.SetActive(true);
}

const std::string& TypedIn(const Object& input) {
    return input.Get<InputField>()->text();
}

/// The account takes the server's figures at once, so that the main screen is true before the page under the form
/// closes, and whatever page is there.
void TakeServerState(const WithdrawalInfoResponseData& info) {
    // Throws if the answer holds no data, so call this only with an answer that has been accepted.
    const WithdrawalInfoData& data = info.data.value();
    // Balances are taken only if the data manager accepts them from this answer; the currency, the
    // country and the stored answer are replaced either way.
    if (DNDataManager::Instance().TakesBalancesOf(info)) {
        DNDataManager::Instance().SetUdCoin(data.udCoin);
        DNDataManager::Instance().SetUdAmount(data.udAmount);
    }
    DNGameManager::I->currencyCode = data.currencyCode;
    DNGameManager::I->countrycode = data.countryCode;
    DNGameManager::I->withdrawalInfoResponseData = info;
    // Dispatched after all the values are written, so that listeners read the new state.
    GlobalEvent::Dispatcher(DNEvents::OnFreshWithdrawTips);
    GlobalEvent::Dispatcher(DNEvents::OnFreshRealMoneyNum);
}

}  // namespace

void UIRBWithdraw::Init(const Ref<Text>& balanceMoney, const Ref<Text>& balanceCoin, const PaymentProviders& provider,
                        const PaymentProviderItem& item, const std::string& countryCode, int customWithdrawalAmount) {
    // Lets the form send and close again after an earlier exit. outcomeUnknown_ is not reset here,
    // so a form reopened with an open question still has to settle it first.
    leaving_ = false;
    object().Get<UIPopAnimate>()->PopStart();
    object().MakeLastSibling();
    rnBalanceMoney->SetText(balanceMoney->text());
    rnBalanceCoin->SetText(balanceCoin->text());
    // The item and the provider must be stored before the calls below, which read them from the
    // members.
    paymentProviderItem = item;
    paymentProviders = provider;
    RefreshIcon(countryCode);
    payName->SetText(provider.name);
    customAmount = customWithdrawalAmount;
    // Each input type has its own child under accountTypeRoot, so the one shown for the last
    // provider must go before another is chosen.
    HideAccountInputs();
    ShowInputType();
    RefreshPhoneNum();
}

void UIRBWithdraw::RefreshIcon(const std::string& countryCode) {
    const Sprite logo = ServerPicture::CachedLogo(paymentProviders.logoUrl, countryCode);
    // Without a cached logo the icon is hidden, so no blank or earlier picture is seen.
    icon->object().SetActive(static_cast<bool>(logo));
    ServerPicture::On(icon).Show(logo);
}

void UIRBWithdraw::HideAccountInputs() {
    HideSpareCells(*accountTypeRoot, 0);
}

void UIRBWithdraw::ShowInputType() {
    ShowAccountNoType();
    ShowFullName();
    ShowDocument();
}

void UIRBWithdraw::ShowAccountNoType() {
    Log::Info("{}", ToJson(paymentProviders.inputParams));
    const AccountNo& account = paymentProviders.inputParams.accountNo;
    // Remembered because CheckInputText must read the same child that is shown here: "EMAIL" gives
    // 2, the third child.
    m_inputTypeNum = GetInputTypeNum(account.inputType);
    ShowWithHint(accountTypeRoot->child(m_inputTypeNum), account.displayText, "account_number");
}

void UIRBWithdraw::ShowFullName() {
    const FullName& name = paymentProviders.inputParams.fullName;
    if (name.require == kYes) ShowWithHint(fullName->object(), name.displayText, "full_name");
}

void UIRBWithdraw::ShowDocument() {
    const Document& document = paymentProviders.inputParams.document;
    if (document.require != kYes) return;
    if (const auto& number = document.documentId) {
        // The view must be switched before GetCurrentChild is asked for the input that gets the
        // hint.
        uISwitchChild->SetIndex(GetInputTypeNum(number->inputType));
        ShowWithHint(*uISwitchChild->GetCurrentChild(), number->displayText, "document_number");
        uISwitchChild->object().SetActive(true);
    }
    if (document.documentType.empty()) return;
    // Must come before SetDropDown, because GetRequestValue takes a type only while the dropdown
    // is active.
    dropdown->object().SetActive(true);
    SetDropDown();
}

void UIRBWithdraw::SetDropDown() {
    std::vector<std::string> names;
    for (const DocumentType& type : paymentProviders.inputParams.document.documentType) names.push_back(type.showName);
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
    // The position stays from the last opening, as far as the new list reaches.
    dropdown->SetValueSilently(dropdown->value());
    // Brings documentType in line with the position that was just set silently.
    GetRequestValue();
}

void UIRBWithdraw::RefreshPhoneNum() {
    const auto found = std::ranges::find(kPrefixes, paymentProviderItem.currencyCode, &DiallingPrefix::currency);
    // For a currency outside the table the text stays as it was. The prefix is only shown:
    // accountNoStr holds just what the player typed.
    if (found != kPrefixes.end()) phoneNum->SetText(found->prefix);
}

int UIRBWithdraw::GetInputTypeNum(std::string_view inputType) {
    const auto found = std::ranges::find(kInputTypes, inputType);
    // An unknown type falls back to 0, the plain text input, so the result is a valid position in
    // kInputTypes.
    return found == kInputTypes.end() ? 0 : static_cast<int>(found - kInputTypes.begin());
}

void UIRBWithdraw::GetRequestValue() {
    const auto& types = paymentProviders.inputParams.document.documentType;
    // The bound also covers an empty list: with no types, position 0 is already too far, and the
    // value becomes empty.
    const bool shown = dropdown->object().active() && dropdown->value() < std::ssize(types);
    documentType = shown ? types[dropdown->value()].requestValue : "";
}

// Returns true when something is missing. On the way it copies the inputs into the members that
// Request reads, so it has to run before each sending. Inputs that are not shown do not count as
// missing.
bool UIRBWithdraw::CheckInputText() {
    const bool asksForDocument = uISwitchChild->object().active();
    documentId = asksForDocument ? TypedIn(*uISwitchChild->GetCurrentChild()) : "";
    accountNoStr = TypedIn(accountTypeRoot->child(m_inputTypeNum));
    GetRequestValue();
    return accountNoStr.empty() || (fullName->object().active() && fullName->text().empty()) ||
           (asksForDocument && documentId.empty());
}

void UIRBWithdraw::OnButtonClickWithdrawal() {
    // The overlay is no guard: any other answer closes it.
    if (sending_.running() || leaving_) return;
    // Tested before the inputs, since asking for the outcome needs none of them. Sending a second
    // request here could pay out twice if the first one went through.
    if (outcomeUnknown_) {
        sending_ = LearnOutcome();
        return;
    }
    if (CheckInputText()) return UIRBTipsCtr::I->ShowMsg(I18N::GetValue("verify_your_account"));
    if (DrennicRPManager::Instance().EarningSwitch()) {
        sending_ = Withdrawal();
    } else {
        // With the switch off no request is sent; the player sees the loading overlay and then a
        // message.
        DNGameManager::I->OpenLoading();
        sending_ = DelayTime();
    }
}

WithdrawalRequestData UIRBWithdraw::Request() const {
    return {.withdrawalType = paymentProviderItem.type,
            .accountNo = accountNoStr,
            .fullName = fullName->object().active() ? fullName->text() : "",
            .documentType = documentType,
            .documentId = documentId,
            .customWithdrawalAmount = customAmount,
            .paymentProviderId = paymentProviders.id,
            .paymentProviderItemId = paymentProviderItem.id};
}

Task<> UIRBWithdraw::Withdrawal() {
    const float dollars = static_cast<float>(paymentProviderItem.coin) / kCoinsPerDollar;
    DNGameManager::I->OpenLoading();
    const auto [answer, unknown] = co_await HttpHandleManager::I().Withdrawal(Request());
    // Neither a success nor a refusal, so no result is shown or tracked. The copied inputs are
    // cleared, while the fields on screen keep their text.
    if (unknown) {
        accountNoStr.clear();
        documentId.clear();
        documentType.clear();
        outcomeUnknown_ = true;
        // Awaited inside this task, so sending_ keeps running and further presses are ignored
        // until the question is answered or fails.
        co_return co_await LearnOutcome();
    }
    const bool granted = DNGameManager::I->HandlePublicResponse(answer, true);
    if (granted) {
        UIRBTipsCtr::I->ShowMsg(I18N::GetValue("Withdrawal_successful"));
        GlobalEvent::Dispatcher(DNEvents::ChangeCountryRefresh);
        Close(true);
        Log::Info("提现金额换算成美元 {}", ToText(dollars));
    } else {
        UIRBTipsCtr::I->ShowMsg("Withdrawal fail");
    }
    // Tracked for grants and refusals alike, with the result as the last argument.
    ThinkingAnalyticsManager::I->TrackCashEvent(Preferences::GetInt("next_level"), dollars, granted);
    accountNoStr.clear();
    documentId.clear();
    documentType.clear();
}

Task<> UIRBWithdraw::LearnOutcome() {
    UIRBTipsCtr::I->ShowMsg(I18N::GetValue("withdrawal_unknown"));
    // A withdrawal that went through waits for review.
    UIWithdrawRecord::Open(UIWithdrawRecord::kUnderReviewPage);
    DNGameManager::I->OpenLoading();
    const auto info = co_await HttpHandleManager::I().WithdrawalInfo();
    // A failure leaves outcomeUnknown_ set, so the next press asks again.
    if (!DNGameManager::I->HandlePublicResponse(info, true)) co_return;

    // Any accepted answer ends the blocking, whether or not the withdrawal went through; the
    // player can see that in the records and the balances.
    outcomeUnknown_ = false;
    TakeServerState(*info);
    const WithdrawalInfoData& data = *info->data;
    rnBalanceMoney->SetText(FormatText("{0} {1}", data.currencyCode, data.udAmount));
    rnBalanceCoin->SetText(ToText(data.udCoin));
    // Checked first, so that the page is refreshed only if it is open already.
    if (UIManager::Instance->IsWindowOpen<UIRBWithdrawCash>()) {
        UIManager::Instance->GetWindow<UIRBWithdrawCash>(true)->Show(*info);
    }
}

Task<> UIRBWithdraw::DelayTime() {
    // Waits between 2 and 5 seconds; sending_ runs meanwhile, so another press does nothing.
    co_await Seconds(Random::Range(kShortestWait, kLongestWait));
    Prompts::CloseLoading();
    UIRBTipsCtr::I->ShowMsg(I18N::GetValue("adErr"));
}

void UIRBWithdraw::Close(bool isTrue) {
    // A press on the close button during the exit must not take the success page's place.
    if (std::exchange(leaving_, true) && !isTrue) return;
    // The success page opens from the exit's callback, which captures only isTrue and so needs
    // nothing from the form.
    object().Get<UIPopAnimate>()->PopEnd([isTrue] {
        if (isTrue) UIManager::Instance->OpenWindow<UIWithdrawSuccess>(true)->Init();
    });
}

void UIRBWithdraw::BtnWithdrawalRecord() {
    UIWithdrawRecord::Open();
}

}  // namespace rewards
