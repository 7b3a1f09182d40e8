// From a completed ad to the grant's popup.
#include "engine/core/Log.h"
#include "engine/culture/Culture.h"
#include "engine/json/Json.h"
#include "engine/store/Preferences.h"
#include "foundation/events/GlobalEvent.h"
#include "server/DNEvents.h"
#include "server/account/DNDataManager.h"
#include "server/manager/DNGameManager.h"
#include "server/manager/Prompts.h"
#include "server/manager/RedBagPort.h"

namespace server {

namespace {

/// A launch that cannot reach the server keeps no more; the oldest claims go first.
constexpr std::size_t kMostPendingRewards = 16;

bool Same(const RewardRequestData& a, const RewardRequestData& b) {
    return ToJson(a) == ToJson(b);
}

/// Until its answer comes, so that a kill meanwhile loses neither the claim nor what it earns.
void Keep(const RewardRequestData& claim, const std::string& earning) {
    auto& pending = DNDataManager::Instance().Edit().pendingRewards;
    pending.push_back({claim, earning});
    if (pending.size() > kMostPendingRewards) pending.erase(pending.begin());
}

void Forget(const RewardRequestData& claim) {
    std::erase_if(DNDataManager::Instance().Edit().pendingRewards,
                  [&](const PendingReward& each) { return Same(each.claim, claim); });
}

}  // namespace

Task<> DNGameManager::AdReward(RewardRequestData claim, std::shared_ptr<RewardRequest> request) {
    if (!request) request = std::make_shared<RewardRequest>();
    OpenLoading();
    if (!DNDataManager::Instance().IsEarningOn()) {
        Prompts::CloseLoading();
        EarningsPort::Current().Pay(request->earning);
        co_return request->End(true, std::nullopt);
    }

    claim.scene = std::exchange(isDoubleBtnAd, false) ? "DOUBLE" : "COMMON";
    rewardRequestData = claim;
    Keep(claim, request->earning);
    Outcome<RewardResponseData> sent = co_await SendClaim(claim);
    if (sent.answer && sent.answer->code == ResultCode::kLoginExpired) {
        // The judgement starts the re-login, for whose new token the same claim waits.
        HandlePublicResponse(sent.answer, true);
        sent = co_await SendClaim(claim);
    }
    if (!Settle(claim, sent, request->earning)) co_return request->End(false, std::nullopt);

    const RewardResponseData& answer = *sent.answer;
    request->Granted(answer);
    DNDataManager::Instance().SetLoginRecordStrategy(false);
    GetADStrategy({.scene = "REWARD"});
    co_await RedBagPort::Current().Show(answer);
    request->End(true, answer);
}

Task<> DNGameManager::ResumeClaims() {
    const std::vector<PendingReward> pending = DNDataManager::Instance().Data().pendingRewards;
    for (const PendingReward& each : pending) {
        Outcome<RewardResponseData> sent = co_await SendClaim(each.claim);
        if (sent.answer && sent.answer->code == ResultCode::kLoginExpired) {
            HandlePublicResponse(sent.answer, false);
            sent = co_await SendClaim(each.claim);
        }
        if (Settle(each.claim, sent, each.earning)) GlobalEvent::Dispatcher(DNEvents::OnFreshRealMoneyNum);
    }
}

Task<Outcome<RewardResponseData>> DNGameManager::SendClaim(RewardRequestData claim) {
    const int order = ++claimsSent_;
    Outcome<RewardResponseData> sent = co_await HttpHandleManager::I().Reward(claim);
    const std::optional<RewardResponseData>& answer = sent.answer;
    // Answers may come in another order than their claims went, and the balance must not go back.
    if (answer && answer->data && order > newestAnswered_) {
        newestAnswered_ = order;
        Log::Info("获得奖励");
        SetRewardResponseData(*answer);
        Log::Info("获得奖励RewardResponseData");
    }
    co_return sent;
}

bool DNGameManager::Settle(const RewardRequestData& claim, const Outcome<RewardResponseData>& sent,
                           const std::string& earning) {
    const bool granted = HandlePublicResponse(sent.answer, true);
    // The earning and the claim's end go into the file together, so that a kill can neither lose the one nor, by a
    // claim sent again, pay it twice.
    Preferences::Together([&] {
        if (granted) EarningsPort::Current().Pay(earning);
        // Without an answer, the server may still have granted it: a later launch asks again. An answer that came,
        // even one that cannot be taken, is the server's last word on it.
        if (!sent.unknown) Forget(claim);
        DNDataManager::Instance().CheckSave();
    });
    return granted;
}

void DNGameManager::SetRewardResponseData(RewardResponseData answer) {
    rewardResponseData_ = std::move(answer);
    const auto& data = rewardResponseData_.data;
    if (!data || !DNDataManager::Instance().TakesBalancesOf(rewardResponseData_)) return;
    const Culture& english = Culture::Named("en");
    if (const auto coins = english.ParseInt(data->udCoin)) DNDataManager::Instance().SetUdCoin(*coins);
    if (const auto amount = english.ParseFloat(data->udAmount)) DNDataManager::Instance().SetUdAmount(*amount);
}

}  // namespace server
