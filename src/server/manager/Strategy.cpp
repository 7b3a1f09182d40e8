// Fetching the ad strategy, and what follows from a new one.
#include "engine/core/Log.h"
#include "foundation/events/GlobalEvent.h"
#include "server/DNEvents.h"
#include "server/account/DNDataManager.h"
#include "server/config/DNAdConfigManager.h"
#include "server/config/ServerSettings.h"
#include "server/manager/AdsPort.h"
#include "server/manager/DNGameManager.h"
#include "server/manager/Prompts.h"

namespace server {
namespace {

/// A list that the configuration leaves empty is absent, and so withdraws no loaded ad.
std::optional<AdIds::List> UnlessEmpty(const AdIds::List& ids) {
    return ids.empty() ? std::nullopt : std::optional(ids);
}

// Builds an answer from the local configuration for test mode. The rewarded and interstitial lists
// pass through `UnlessEmpty`, because an empty list there would withdraw loaded ads. The banner
// and splash lists cannot be absent and are taken as they are.
ADStrategyResponseData TestStrategy() {
    auto& config = DNAdConfigManager::Instance();
    const AdConf networks{.MAX_ID = {.BANNER = config.maxBannerAd(),
                                     .REWARDED_VIDEO = UnlessEmpty(config.maxRewardAd()),
                                     .INTERSTITIAL = UnlessEmpty(config.maxInterAd()),
                                     .SPLASH = config.maxOpenAd()},
                          .TOPON_ID = {.REWARDED_VIDEO = UnlessEmpty(config.TopOnReward()),
                                       .INTERSTITIAL = UnlessEmpty(config.TopOnInter())},
                          .maxAppKey = config.maxKey(),
                          .topOnAppKey = config.TopOnKey(),
                          .topOnAppId = config.TopOnId()};
    // The empty braces are the `PublicResponseData` part, so `code` is empty and `sending` is 0,
    // the mark of an answer that no request brought.
    return {{}, ADStrategyData{.earningSwitch = 1, .dsaSw = 1, .adConf = networks}};
}

/// A network takes its key only when it starts, so a changed key needs a new process.
void CompareAppKeys(const std::string& saved, const std::string& fresh, std::string_view name,
                    std::string_view savedName, void (AdsPort::*startNetwork)()) {
    // An empty fresh key means that the strategy names none, which is no reason to start or
    // restart anything.
    if (fresh.empty() || fresh == saved) return;
    // Saved "" and fresh "k1" start the network at once. Saved "k1" and fresh "k2" lead to the
    // restart prompt instead.
    if (saved.empty()) {
        Log::Info("请求策略客户端{}不一致--{}为空", name, savedName);
        (AdsPort::Current().*startNetwork)();
    } else {
        Log::Info("请求策略客户端{}不一致", name);
        Prompts::AskForRestart();
    }
}

}  // namespace

// The strategy for a start without a login. Both switches keep their default of 0 and the app keys
// stay empty; only the ad ids come from the settings.
ADStrategyResponseData DNGameManager::FallbackStrategy() {
    const auto& settings = ServerSettings::Current();
    const AdConf networks{.IRONSOURCE = {"REWARDED_VIDEO", "INTERSTITIAL"},
                          .MAX_ID = settings.fallbackMaxIds,
                          .TOPON_ID = settings.fallbackTopOnIds};
    return {{}, ADStrategyData{.adConf = networks}};
}

// Fetches a strategy, stores it in the account and then refreshes the manager's copies of the
// switches. Each early return leaves the previous strategy and switches untouched. Test mode still
// needs an answer that `HandlePublicResponse` accepts, and only then puts `TestStrategy` in its
// place.
Task<> DNGameManager::ADStrategy(ADStrategyRequestData data) {
    const auto answer = co_await HttpHandleManager::I().Strategy(std::move(data));
    if (!answer) co_return;
    const bool test = DNAdConfigManager::Instance().Test();
    // Limited to the success code, so that refusals go on to `HandlePublicResponse`. Test mode is
    // exempt, as it does not use the answer's `adConf`.
    if (!test && answer->code == ResultCode::kSuccess && !(answer->data && answer->data->adConf)) {
        co_return Log::Error("The strategy cannot be used: adConf is missing");
    }
    if (!HandlePublicResponse(answer, true)) co_return;

    auto& account = DNDataManager::Instance();
    account.SetADStrategyResponseData(test ? TestStrategy() : *answer);
    // Reads the new `adConf` back from the account, so it has to follow the store above.
    ResetADInit();
    if (test) Log::Info("请求策略客户端固定  {}", account.strategy().earningSwitch);
    // On an emulator the cash features are turned off, whatever the server or `TestStrategy` set.
    // This must happen before `IsEarningOn` is read below; `dsaSw` is left as it was.
    if (account.deviceInfo && account.deviceInfo->emulator)
        account.Edit().aDStrategyResponseData->data->earningSwitch = 0;

    Log::Info("请求策略aDStrategyResponseData{}", account.strategy().earningSwitch);
    earningSwitch = account.IsEarningOn();
    Log::Info("DNDataManager.Instance.ADStrategyResponseData.data.dsaSw  {}", account.strategy().dsaSw);
    isDsaSw = account.IsBoxOn();
}

Task<> DNGameManager::GetADStrategy(ADStrategyRequestData data) {
    co_await ADStrategy(std::move(data));
    // Sent even if `ADStrategy` returned early, and then carries the value that `isDsaSw` already
    // had.
    GlobalEvent::Dispatcher(DNEvents::OnRefreshProp_Box, isDsaSw);
}

// Compares the new strategy's app keys with the saved ones, then saves the new ones. `maxkey` and
// `topOnAppKey` keep the previous keys, and are refreshed only when a comparison takes place.
void DNGameManager::ResetADInit() {
    auto& account = DNDataManager::Instance();
    const AdConf fresh = account.adConf();
    // False during a first login, which sets `SetIsLogin` only after its strategy, and after
    // `InitAd` has set the strategy record. The keys are then stored without any prompt.
    const bool compare = account.IsLogin() && !account.LoginRecordStrategy();

    if (compare) {
        maxkey = account.MaxAppKey();
        CompareAppKeys(maxkey, fresh.maxAppKey, "maxAppKey", "maxkey", &AdsPort::MaxInitOpenAd);
    }
    // Has to come after the comparison, which needs the old key from the account.
    account.SetMaxAppKey(fresh.maxAppKey);
    if (compare) {
        topOnAppKey = account.TopOnAppKey();
        CompareAppKeys(topOnAppKey, fresh.topOnAppKey, "topOnAppKey", "topOnAppKey", &AdsPort::TopOnInit);
    }
    account.SetTopOnAppKey(fresh.topOnAppKey);
}

}  // namespace server
