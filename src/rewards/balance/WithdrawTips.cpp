/*
 * Writes the two lines of the withdraw tip: how much money is still lacking, and the next amount
 * that can be withdrawn. The panel's timer and a global event both lead to `Init`, which compares
 * the new values with those last written and touches the texts only after a change.
 */
#include "rewards/balance/WithdrawTips.h"

#include <cmath>

#include "engine/culture/FormatText.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/i18n/I18N.h"
#include "rewards/balance/OfferingProvider.h"
#include "server/DNEvents.h"
#include "server/account/DNDataManager.h"
#include "server/manager/DNGameManager.h"

namespace rewards {
namespace {

/// Rounded to the digits that a float holds of `wanted`, or 0.5 less 0.42 would read 0.08000001.
float Shortfall(float wanted, float owned) {
    constexpr double kDigits = 7;
    if (wanted <= owned) return 0;
    // The logarithm below needs a number above zero.
    if (wanted <= 0) return wanted - owned;
    // The step is one unit in the seventh digit of `wanted`. For 0.5 the logarithm rounds down to
    // -1, so the step is 10 to the power -7; for 50 it is 0.00001.
    const double step = std::pow(10.0, std::floor(std::log10(double{wanted})) + 1 - kDigits);
    return static_cast<float>(std::round((double{wanted} - owned) / step) * step);
}

const std::string& CurrencyCode() {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    const auto& info = DNGameManager::I->withdrawalInfoResponseData;
    return info && info->data ? info->data->currencyCode : kNone;
}

std::string Line(const char* key, float amount) {
    // The code comes from the withdrawal answer, so it is escaped, or a "<" in it could be read as
    // a tag.
    return FormatText("<color=#9C1717>{0} {1} </color>{2}", I18N::GetValue(key), EscapeMarkup(CurrencyCode()), amount);
}

}  // namespace

void WithdrawTips::Wake() {
    GlobalEvent::AddListener(DNEvents::OnFreshWithdrawTips, this, &WithdrawTips::OnNews);
}

void WithdrawTips::OnDestroy() {
    GlobalEvent::RemoveListener(DNEvents::OnFreshWithdrawTips, this, &WithdrawTips::OnNews);
}

void WithdrawTips::OnNews() {
    // The listener stays from `Wake` to `OnDestroy`, so news can come while the tip is not live.
    // The next `Init` catches up.
    if (live()) Init();
}

void WithdrawTips::Init() {
    const float next = GetWithdrawalInfoMoney();
    if (next == 0) Close();
    const float shortfall = Shortfall(next, DNDataManager::Instance().udAmount());
    const LanguageCode language = I18N::Instance().gameLang();
    if (written_->has_value()) {
        const Written& last = **written_;
        // Currency and language count too, since they change the words while both numbers stay the
        // same.
        if (last.next == next && last.shortfall == shortfall && last.currency == CurrencyCode() &&
            last.language == language) {
            return;
        }
    }
    curDifferenceMoney->SetText(Line("Get another", shortfall));
    curWithdraw->SetText(Line("to withdraw", next));
    written_ = Written{next, shortfall, CurrencyCode(), language};
}

float WithdrawTips::GetWithdrawalInfoMoney() {
    const PaymentProviders* provider = OfferingProvider(DNGameManager::I->withdrawalInfoResponseData);
    if (!provider) return 0;
    // Takes the first in the list's order, not the smallest: with 0, 3 and 1 times left it is the
    // second. A result of 0 means that there is none.
    const auto next = std::ranges::find_if(provider->items, [](const auto& item) { return item.remainTimes > 0; });
    return next == provider->items.end() ? 0 : next->amount;
}

}  // namespace rewards
