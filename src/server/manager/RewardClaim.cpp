// From a completed ad to the grant's popup.
#include "engine/core/Log.h"
#include "engine/culture/Culture.h"
#include "server/account/DNDataManager.h"
#include "server/manager/AdsPort.h"
#include "server/manager/DNGameManager.h"
#include "server/manager/Prompts.h"
#include "server/manager/RedBagPort.h"

namespace server {

namespace {

void Answer(const std::function<void(bool)>& screen, bool success) {
    if (screen) screen(success);
}

}  // namespace

Task<> DNGameManager::AdReward() {
    // The screen that asked for this ad, before any wait.
    const std::function<void(bool)> screen = AdsPort::Current().GameCallback();
    OpenLoading();
    if (!DNDataManager::Instance().IsEarningOn()) {
        Prompts::CloseLoading();
        co_return Answer(screen, true);
    }

    rewardRequestData.scene = std::exchange(isDoubleBtnAd, false) ? "DOUBLE" : "COMMON";
    const auto answer = co_await HttpHandleManager::I().Reward(rewardRequestData);
    if (answer && answer->data) {
        Log::Info("获得奖励");
        SetRewardResponseData(*answer);
        Log::Info("获得奖励RewardResponseData");
    }
    if (!HandlePublicResponse(answer, true)) {
        Answer(screen, false);
        co_return CoinsChanged(false, std::nullopt);
    }

    CoinsChanged(true, answer);
    DNDataManager::Instance().SetLoginRecordStrategy(false);
    GetADStrategy({.scene = "REWARD"});
    // A second grant is asked for from the open popup.
    if (!RedBagPort::Current().IsOpen()) RedBagPort::Current().Open();
    co_await RedBagPort::Current().Closed();
    Answer(screen, true);
}

void DNGameManager::SetRewardResponseData(RewardResponseData answer) {
    rewardResponseData_ = std::move(answer);
    const auto& data = rewardResponseData_.data;
    if (!data) return;
    const Culture& english = Culture::Named("en");
    if (const auto coins = english.ParseInt(data->udCoin)) DNDataManager::Instance().SetUdCoin(*coins);
    if (const auto amount = english.ParseFloat(data->udAmount)) DNDataManager::Instance().SetUdAmount(*amount);
}

}  // namespace server
