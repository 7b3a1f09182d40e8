// The roads from the device record to a running game.
#include "engine/core/Log.h"
#include "engine/culture/FormatText.h"
#include "foundation/events/GlobalEvent.h"
#include "server/DNEvents.h"
#include "server/account/DNDataManager.h"
#include "server/analytics/ThinkingAnalyticsManager.h"
#include "server/device/DateTimeExtend.h"
#include "server/manager/AdsPort.h"
#include "server/manager/DNGameManager.h"

namespace server {
namespace {

// Sent as the scene of the strategy request on both roads, `LogInAndStartAds` and `InitAd`.
constexpr const char* kStartScene = "START";
constexpr const char* kAdInitText = "广告初始化";

DNDataManager& account() {
    return DNDataManager::Instance();
}

// Dereferences `I`, so the manager must exist before any road below reports its first event.
ThinkingAnalyticsManager& analytics() {
    return *ThinkingAnalyticsManager::I;
}

}  // namespace

// The road of a player who has to log in. A refusal and an exception end alike: `loggedIn` stays
// false and the game starts on the fallback strategy. That holds even if the login itself went
// well and a later step threw, such as the strategy request.
Task<> DNGameManager::Login() {
    bool loggedIn = false;
    try {
        loggedIn = co_await LogInAndStartAds();
    } catch (...) {
        // Whatever went wrong must not hold the loader for ever.
        Errors::Report(std::current_exception());
    }
    if (!loggedIn) co_return StartWithoutLogin();

    // Set before the withdrawal request, so that a slow answer there does not delay the start.
    isStartGame = true;
    co_await GetWithdrawalInfo();
    // Follows the strategy fetched in `LogInAndStartAds`. `ResetADInit` compares app keys only
    // when the account counts as logged in, so on a first login the keys are merely stored.
    account().SetIsLogin(true);
    // Not awaited: `Login` ends without waiting for the product list.
    GetProductReferral();
}

Task<bool> DNGameManager::LogInAndStartAds() {
    account().SetFistGameTime(DateTimeExtend::TicksOf(DateTimeExtend::Now()));
    analytics().TrackRequestLoginEvent();
    Log::Info("login");
    const auto answer = co_await HttpHandleManager::I().Login();
    analytics().TrackLoginResponseDataEvent();
    // Runs before the answer is judged, so a refused answer is stored too. Without `data` it
    // changes no balance, code or time.
    if (answer) SetLoginResponseData(*answer);
    analytics().TrackLoginDataEvent();
    Log::Info("login结束");
    if (!HandlePublicResponse(answer, true)) co_return false;

    analytics().TrackRequestLoginSuccessEvent();
    // Awaited so that the ad ids and keys are in the account before `Init`. A strategy request
    // that brings nothing usable simply returns, and the login still counts as a success.
    co_await ADStrategy({.scene = kStartScene});
    GlobalEvent::Dispatcher(DNEvents::OnFreshRealMoneyNum);
    AdsPort::Current().Init();
    analytics().TrackAdInitEvent(kAdInitText);
    co_return true;
}

void DNGameManager::StartWithoutLogin() {
    Log::Info("login失败，正常进游戏");
    // Must come before the two switches are read from the account. The fallback leaves both at 0.
    account().SetADStrategyResponseData(FallbackStrategy());
    earningSwitch = account().IsEarningOn();
    isDsaSw = account().IsBoxOn();
    isStartGame = true;
    analytics().TrackLoginFailEvent();
    Log::Info("======进入游戏获取网赚开关状态======={}", ToText(earningSwitch));
}

void DNGameManager::SetLoginResponseData(LoginResponseData answer) {
    loginResponseData_ = std::move(answer);
    if (const auto& data = loginResponseData_.data) {
        analytics().TrackLoginDataNoNullEvent();
        // Guards the balances alone. The codes and `st` are taken from any answer that has `data`.
        if (account().TakesBalancesOf(loginResponseData_)) {
            account().SetUdCoin(data->udCoin);
            account().SetUdAmount(data->udAmount);
        }
        currencyCode = data->currencyCode;
        countrycode = data->countryCode;
        st = loginResponseData_.st;
    }
    analytics().TrackLoginDataEndEvent();
    Log::Info("服务器时间戳{}", st);
}

// The road without a login request. The switches come from what the account already holds, and the
// game is let in before the first `co_await`, so no request can hold it up.
Task<> DNGameManager::InitAd() {
    Log::Info("登录记录");
    earningSwitch = account().IsEarningOn();
    isDsaSw = account().IsBoxOn();
    if (account().IsFistLookAd()) ResumeAttribution();
    analytics().TrackAdInitEvent(kAdInitText);
    isStartGame = true;
    // Must precede the strategy request: with this set, `ResetADInit` stores the new keys without
    // comparing them, so it neither starts a network nor asks for a restart ahead of `Init`.
    account().SetLoginRecordStrategy(true);

    // The game is already running here, so this variant is used, which also announces the new
    // `isDsaSw`.
    co_await GetADStrategy({.scene = kStartScene});
    AdsPort::Current().Init();
    co_await GetWithdrawalInfo();
    analytics().TrackAgainEvent();
    GetProductReferral();
}

Task<> DNGameManager::ResetLogin() {
    // A second call during a re-login returns at once. It does not wait for the login that is
    // under way.
    if (std::exchange(isResetLoging_, true)) co_return;
    account().SetAccessToken(std::nullopt);
    Log::Info("access_token-- 重新login获取ak");
    // One login with its attempts: a refusal ends it, as asking again at once would only be refused again.
    co_await HttpHandleManager::I().Login();
    isResetLoging_ = false;
    if (!account().access_token()) Log::Info("The re-login brought no token: the next call that needs one tries again");
}

Task<> DNGameManager::GetWithdrawalInfo() {
    const auto answer = co_await HttpHandleManager::I().WithdrawalInfo();
    // A refused or missing answer leaves the earlier withdrawal info and codes in place.
    if (!HandlePublicResponse(answer, false)) co_return;
    withdrawalInfoResponseData = answer;

    const WithdrawalInfoData& info = answer->data.value();
    // A returning player gets no login answer, and learns the codes only here.
    if (!info.currencyCode.empty()) currencyCode = info.currencyCode;
    if (!info.countryCode.empty()) countrycode = info.countryCode;
    if (!info.paymentProviders.empty())
        StartLoadCountryIconPay(info.paymentProviders.front().logoUrl, info.countryCode);
    Log::Info("提前获取提现页信息");
    GlobalEvent::Dispatcher(DNEvents::RequestWithDrawState);
}

Task<> DNGameManager::GetProductReferral() {
    const auto answer = co_await HttpHandleManager::I().ProductReferral();
    // A failure clears the list, whereas a good answer without products keeps the earlier one.
    if (!HandlePublicResponse(answer, true)) co_return productDataList.reset();

    const auto& products = answer->data.value().products;
    if (!products.empty()) productDataList = answer->data;
    for (const ProductReferralData& product : products) StartLoadProductIcon(product.iconUrl, product.title);
    Log::Info("ProductReferral  {}", products.size());
}

}  // namespace server
