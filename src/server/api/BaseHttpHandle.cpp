/*
 * Plays the server from fixed data, so the game can run without a network. Most operations pass a
 * payload to `Canned`, which waits a frame and wraps it by way of `Success`; `WithdrawalInfo` does
 * these two steps itself, because it first has to pick a page. Requests are ignored and no state
 * is kept, so a reward or a withdrawal does not change the balances that later calls report. The
 * payloads are built as records, without the decryption and the checks of `ReadAnswer`.
 */
#include "server/api/BaseHttpHandle.h"

#include "engine/core/Lasting.h"
#include "engine/core/Random.h"

namespace server {
namespace {

// Fills in only the code, the notice text and the payload; whatever else the response has keeps
// its default.
template <class Data>
// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved, which the check misses here
ResponseData<Data> Success(std::optional<Data> data, std::string notice = {}) {
    return {{.code = std::string(ResultCode::kSuccess), .notice = {.msg = std::move(notice)}}, std::move(data)};
}

// The parameters are taken by value because the coroutine outlives the call: they are used after
// the wait, when a temporary of the caller would be gone.
template <class Data>
Reply<ResponseData<Data>> Canned(std::optional<Data> data, std::string notice = {}) {
    // Makes the answer arrive later than the call, as a real one would, so callers cannot come to
    // rely on having it at once.
    co_await NextFrame();
    co_return Success(std::move(data), std::move(notice));
}

// Overwrites both commission fields, so values set for them in `order` are lost.
WithdrawalRecordData Record(WithdrawalOrderQueryData order, std::string createTime) {
    order.commissionAmount = 1.1F;
    order.commissionCoin = 1;
    return {std::move(order), std::move(createTime)};
}

/// A small and a medium item, then a large one for each of `largeAmounts`.
PaymentProviders Provider(int id, std::string name, const std::string& currency,
                          const std::vector<float>& largeAmounts) {
    std::vector<PaymentProviderItem> items = {{.id = 10, .amount = 0.01F, .coin = 50, .allTimes = 1},
                                              {.id = 11, .amount = 0.1F, .coin = 19503, .allTimes = 5}};
    // The large items all share the id 12, so an id does not single out an item within a provider.
    // Five amounts give seven items: 10, 11 and five times 12.
    for (const float amount : largeAmounts) items.push_back({.id = 12, .amount = amount, .coin = 58511, .allTimes = 5});
    // Runs after the large items are added, so that these get the common fields too.
    for (PaymentProviderItem& item : items) {
        item.type = PaymentProviderItem::kFixedAmount;
        item.remainTimes = 1;
        item.commissionAmount = 0.1F;
        item.commissionCoin = 1;
        item.commissionSwitch = 1;
        item.currencyCode = currency;
    }
    return {.id = id, .name = std::move(name), .logoUrl = "$$$", .items = std::move(items)};
}

// Two providers share one currency here, with seven and six items, which gives the page a choice
// of provider that `BrazilianPage` lacks.
WithdrawalInfoData IndonesianPage() {
    return {.udAmount = 1.23456F,
            .udAvailableAmount = 1.23456F,
            .udCoin = 2000,
            .countryCode = "ID",
            .currencyCode = "IDR",
            .paymentProviders = {Provider(1, "ID", "IDR", {0.3F, 0.3F, 0.3F, 0.3F, 0.3F}),
                                 Provider(2, "CNY", "IDR", {0.3F, 0.3F, 0.3F, 1})}};
}

WithdrawalInfoData BrazilianPage() {
    return {.udAmount = 0.205088F,
            .udAvailableAmount = 0.205088F,
            .udCoin = 4000,
            .countryCode = "BR",
            .currencyCode = "BRL",
            .paymentProviders = {Provider(1, "PagBank", "BRL", {0.3F, 0.3F, 0.3F, 5})}};
}

}  // namespace

BaseHttpHandle& BaseHttpHandle::I() {
    return Lasting<BaseHttpHandle>();
}

Reply<LoginResponseData> BaseHttpHandle::Login() {
    // The inner braces fill the `InfoData` part of the record, and the text after them goes to the
    // first field that `LoginData` adds.
    return Canned<LoginData>(
        LoginData{{.udCoin = 1000, .udAmount = 0.205088F, .countryCode = "ID", .userNo = "1111", .currencyCode = "IDR"},
                  "580247316"});
}

Reply<ChangeCountryResponseListData> BaseHttpHandle::GetChangeCountryList() {
    const ChangeCountryListData list{.detail = {{.countryCode = "BR", .countryName = "Brasil"},
                                                {.countryCode = "ID", .countryName = "Indonesia"},
                                                {.countryCode = "RU", .countryName = "Poccnr"}}};
    return Canned<ChangeCountryListData>(list, "成功获取切换国家list");
}

Reply<ChangeCountryResponseData> BaseHttpHandle::ChangeCountry(ChangeCountryRequestData /*data*/) {
    // No payload, only the notice. The type has to be spelled out, since `nullopt` does not tell
    // which `Data` is meant.
    return Canned<CountryResponseData>(std::nullopt, "成功");
}

Task<Outcome<RewardResponseData>> BaseHttpHandle::Reward(RewardRequestData /*data*/) {
    // Awaited here, unlike in the plain replies, because the response still has to be wrapped in
    // an `Outcome`. The amounts are texts in this record, whereas the login has them as numbers.
    co_return {.answer = co_await Canned<RewardData>(RewardData{.udAmount = "1.23",
                                                                .rewardAmount = "100.23",
                                                                .udCoin = "1000",
                                                                .rewardCoin = "100",
                                                                .currencyCode = "IDR"})};
}

Task<Outcome<WithdrawalResponseData>> BaseHttpHandle::Withdrawal(WithdrawalRequestData /*data*/) {
    co_return {.answer = co_await Canned<WithdrawalData>(std::nullopt)};
}

Reply<WithdrawalRecordResponseData> BaseHttpHandle::WithdrawalRecord(WithdrawalRecordRequestData /*data*/) {
    // The third record differs in status, currency and country, so a list shows more than one kind
    // of row.
    return Canned<WithdrawalRecordListData>(WithdrawalRecordListData{{
        Record({.orderId = 1, .status = 1, .coin = 1000, .currencyCode = "IDR", .countryCode = "ID", .amount = 0.5F},
               "2023-11-03  11:00"),
        Record({.orderId = 2, .status = 1, .coin = 2000, .currencyCode = "IDR", .countryCode = "ID", .amount = 0.8F},
               "2023-11-03  11:10"),
        Record({.orderId = 3, .status = 3, .coin = 10000, .currencyCode = "BRL", .countryCode = "BR", .amount = 3},
               "2023-11-03  11:12"),
    }});
}

Reply<WithdrawalInfoResponseData> BaseHttpHandle::WithdrawalInfo() {
    co_await NextFrame();
    // Drawn anew for each call, so two calls in a row may report different countries and balances;
    // a draw of exactly 0.5 gives the Brazilian page.
    co_return Success<WithdrawalInfoData>(Random::Range(0.0F, 1.0F) > 0.5F ? IndonesianPage() : BrazilianPage());
}

Reply<ADStrategyResponseData> BaseHttpHandle::Strategy(ADStrategyRequestData /*data*/) {
    const MAXID ids{.BANNER = {"4c9d2e71a0f853b6", ""},
                    .REWARDED_VIDEO = AdIds::List{"d3f92b0e6a74c185", "b58e07d4c2a6f931"},
                    .INTERSTITIAL = AdIds::List{"7b2d9f06e4c35a18", "1a7c5e83f0d29b4e"}};
    // The ad ids sit two levels down, in `adConf` and its `MAX_ID`, so a reader has to go through
    // both.
    return Canned<ADStrategyData>(ADStrategyData{.earningSwitch = 1, .adConf = AdConf{.MAX_ID = ids}});
}

}  // namespace server
