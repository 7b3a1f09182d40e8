// The local server's cash-out operations. No money moves: a withdrawal only takes coins and leaves a record.
#include <ranges>

#include <fmt/chrono.h>

#include "engine/core/Clock.h"
#include "standins/localserver/LocalApi.h"
#include "standins/localserver/Refusal.h"

namespace standins {
namespace {

using Members = JsonValue::Members;

constexpr int kFixedAmount = 1;
constexpr int kCustomAmount = 2;
constexpr int kCompleted = 1;
constexpr int kUnderReview = 2;
// Caps a custom withdrawal, and keeps the later cast from double well inside the range of int.
constexpr int kMostCustomCoins = 100'000'000;

int StatusOf(const Ledger::Withdrawal& order) {
    return order.UnderReview() ? kUnderReview : kCompleted;
}

// Finds an entry by the number that the client sent, and refuses the request if none has it. The
// reference points into the vector, so it holds only until that vector changes.
template <class Entry, class Id>
const Entry& WithId(const std::vector<Entry>& entries, const JsonValue& id, Id Entry::* field) {
    const auto found = std::ranges::find(entries, id.AsInteger(), field);
    if (found == entries.end()) throw Refusal{};
    return *found;
}

// The account number is needed whatever the form says; the full name and the document only where
// the form's "require" is "t". The document type must be one that the form lists.
void CheckForm(const JsonValue& form, const JsonValue& request) {
    const auto filled = [&](std::string_view field) { return !request[field].AsText().empty(); };
    const auto asks = [&](std::string_view entry) { return form[entry]["require"] == JsonValue("t"); };
    const auto isDocumentType = [&](const JsonValue& type) { return type["requestValue"] == request["documentType"]; };

    if (!filled("accountNo") || (asks("fullName") && !filled("fullName"))) throw Refusal{"The form is not complete."};
    if (!asks("document")) return;
    if (!filled("documentId") || !std::ranges::any_of(form["document"]["documentType"].items(), isDocumentType)) {
        throw Refusal{"The document is not complete."};
    }
}

/// The account form with its hints and the names of its documents in `language`.
JsonValue FormIn(const JsonValue& form, const Catalogue& catalogue, const std::string& language) {
    // Lists and objects are rebuilt piece by piece, so the catalogue's own form stays as it was
    // and can serve another language.
    if (form.IsList()) {
        JsonValue::Items items;
        for (const JsonValue& each : form.items()) items.push_back(FormIn(each, catalogue, language));
        return items;
    }
    if (!form.IsObject()) return form;
    Members members;
    for (const auto& [name, member] : form.members()) {
        // Text is translated only under these two names. Other values, such as "requestValue",
        // must stay as they are, because CheckForm compares them with what the client sends back.
        const bool shown = (name == "displayText" || name == "showName") && member.IsText();
        members.emplace_back(
            name, shown ? JsonValue(catalogue.Say(member.AsText(), language)) : FormIn(member, catalogue, language));
    }
    return members;
}

// Gives the coins to pay out, without the commission. A fixed option ignores an amount in the
// request; a custom one takes it, with option.coins as the least.
int CoinsAsked(const Catalogue::Country& country, const Catalogue::Option& option, const JsonValue& request) {
    if (request["withdrawalType"].AsInteger() != (option.custom ? kCustomAmount : kFixedAmount)) throw Refusal{};
    if (!option.custom) return option.coins;
    const double coins = country.Coins(request["customWithdrawalAmount"].AsNumber());
    // The limits are checked on the double, before the cast, because casting a value outside the
    // range of int is undefined. The cast then drops a fraction: 25,000.7 becomes 25,000.
    if (coins < option.coins || coins > kMostCustomCoins) {
        throw Refusal{fmt::format("{} {} – {}", country.currency, country.Amount(option.coins),
                                  country.Amount(kMostCustomCoins))};
    }
    return static_cast<int>(coins);
}

}  // namespace

// A fixed option has the same smallest and largest amount; a custom one runs from option.coins to
// kMostCustomCoins. Uses are counted for provider and option together: with 3 a day and 1 used, 2
// remain.
JsonValue LocalApi::DescribeOption(const Catalogue::Provider& provider, const Catalogue::Option& option) const {
    const auto whole = [&](int coins) { return static_cast<int>(country().Amount(coins)); };
    return Members{{"id", option.id},
                   {"amount", country().Amount(option.coins)},
                   {"coin", option.coins},
                   {"currencyCode", country().currency},
                   {"remainTimes", option.timesPerDay - ledger_.UsesToday(provider.id, option.id)},
                   {"allTimes", option.timesPerDay},
                   {"commissionAmount", country().Amount(option.commissionCoins)},
                   {"commissionCoin", option.commissionCoins},
                   {"commissionSwitch", option.commissionCoins > 0 ? 1 : 0},
                   {"maxWithdrawalAmount", whole(option.custom ? kMostCustomCoins : option.coins)},
                   {"minWithdrawalAmount", whole(option.coins)},
                   {"type", option.custom ? kCustomAmount : kFixedAmount}};
}

JsonValue LocalApi::WithdrawalInfo(const Call& call) {
    JsonValue::Items providers;
    for (const auto& provider : country().providers) {
        JsonValue::Items items;
        for (const auto& option : catalogue_.options) items.push_back(DescribeOption(provider, option));
        providers.emplace_back(Members{{"id", provider.id},
                                       {"name", provider.name},
                                       {"logoUrl", pictureUrl_ + provider.logo},
                                       {"accountNoType", provider.inputParams["accountNo"]["inputType"]},
                                       {"inputParams", FormIn(provider.inputParams, catalogue_, call.language)},
                                       {"items", items}});
    }
    JsonValue data = UserInfo(call);
    data.Merge(Members{{"udAvailableAmount", country().Amount(ledger_.coins)},
                       {"udPendingAmount", country().Amount(ledger_.CoinsUnderReview())},
                       {"nationalFlagUrl", pictureUrl_ + country().flag},
                       {"paymentProviders", providers}});
    return data;
}

// All checks come before the first change to the ledger, so a refusal leaves it as it was.
// Providers are sought only in the player's present country, while the options are common to all
// countries.
JsonValue LocalApi::Withdraw(const Call& call) {
    const auto& provider = WithId(country().providers, call.body["paymentProviderId"], &Catalogue::Provider::id);
    const auto& option = WithId(catalogue_.options, call.body["paymentProviderItemId"], &Catalogue::Option::id);
    CheckForm(provider.inputParams, call.body);
    const int coins = CoinsAsked(country(), option, call.body);
    if (ledger_.UsesToday(provider.id, option.id) >= option.timesPerDay) throw Refusal{"No more withdrawals today."};
    // The commission comes on top: 100,000 coins with a commission of 5,000 need a balance of
    // 105,000.
    if (coins + option.commissionCoins > ledger_.coins) throw Refusal{"Not enough coins."};

    // Orders count from 1 by the length of the list, so the numbers stay unique only while no
    // entry is removed from it.
    const int orderId = static_cast<int>(ledger_.withdrawals.size()) + 1;
    ledger_.coins -= coins + option.commissionCoins;
    // The country is recorded with the order, so that DescribeOrder can still give the amount in
    // its currency after the player changes to another.
    ledger_.withdrawals.push_back({.orderId = orderId,
                                   .providerId = provider.id,
                                   .optionId = option.id,
                                   .coins = coins,
                                   .commissionCoins = option.commissionCoins,
                                   .country = country().code,
                                   .time = Clock::UtcMilliseconds()});
    SaveLedger();

    const auto whole = [&](int someCoins) { return static_cast<int>(country().Amount(someCoins)); };
    // The order number goes out as text here, but as a number from DescribeOrder.
    return Members{{"orderId", std::to_string(orderId)},
                   {"reduceCoin", coins},
                   {"reduceAmount", whole(coins)},
                   {"udAmount", country().Amount(ledger_.coins)},
                   {"udAvailableAmount", whole(ledger_.coins)},
                   {"udPendingAmount", whole(ledger_.CoinsUnderReview())},
                   {"udCoin", ledger_.coins},
                   {"status", kUnderReview},
                   {"currencyCode", country().currency},
                   {"commissionAmount", country().Amount(option.commissionCoins)},
                   {"commissionCion", option.commissionCoins}};
}

JsonValue LocalApi::DescribeOrder(const Ledger::Withdrawal& order) const {
    const auto& paidIn = CountryOr(order.country);
    // Shifts the UTC time by the present offset of the local clock, so that gmtime prints local
    // time: at two hours ahead, 10:00 UTC reads 12:00. An older order is shown with the present
    // offset, too.
    const std::time_t localTime = (order.time + Clock::LocalMilliseconds() - Clock::UtcMilliseconds()) / 1000;
    return Members{{"amount", paidIn.Amount(order.coins)},
                   {"coin", order.coins},
                   {"status", StatusOf(order)},
                   {"createTime", fmt::format("{:%Y-%m-%d %H:%M}", fmt::gmtime(localTime))},
                   {"orderId", order.orderId},
                   {"currencyCode", paidIn.currency},
                   {"commissionSwitch", order.commissionCoins > 0 ? 1 : 0},
                   {"commissionAmount", paidIn.Amount(order.commissionCoins)},
                   {"commissionCoin", order.commissionCoins},
                   {"countryCode", paidIn.code}};
}

JsonValue LocalApi::WithdrawalRecords(const Call& call) {
    JsonValue::Items records;
    // Withdraw appends, so walking backwards lists the newest first. A status other than 1 or 2
    // matches nothing and gives an empty list.
    for (const auto& order : std::views::reverse(ledger_.withdrawals)) {
        if (StatusOf(order) == call.body["status"].AsInteger()) records.push_back(DescribeOrder(order));
    }
    return Members{{"record", records}};
}

JsonValue LocalApi::OrderQuery(const Call& call) {
    return DescribeOrder(WithId(ledger_.withdrawals, call.body["orderId"], &Ledger::Withdrawal::orderId));
}

}  // namespace standins
