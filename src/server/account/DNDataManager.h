#pragma once

#include <algorithm>

#include "foundation/singletons/Singleton.h"
#include "server/account/DNDataSave.h"
#include "server/device/DeviceInfo.h"
#include "server/records/URLInfoData.h"

namespace server {

/// Owns the saved account state. Every setter marks it for the next `CheckSave`, whether or not the value changed.
class DNDataManager : public Singleton<DNDataManager> {
public:
    /// Once at launch, before anything reads the state.
    void Init() { Load(); }
    /// Leaves the state as it is when nothing, or nothing readable, is stored. An unreadable text is kept aside.
    void Load();
    void Save();
    void CheckSave();

    const DNDataSave& Data() const { return mData; }
    /// The record, marked as changed.
    DNDataSave& Edit() {
        mIsDirty = true;
        return mData;
    }

    const std::optional<std::string>& access_token() const { return mData.access_token; }
    int st() const { return mData.st; }
    int udCoin() const { return mData.udCoin; }
    float udAmount() const { return mData.udAmount; }
    int PassLvNotShowADNum() const { return mData.passLvNotShowADNum; }
    int FailNum_Ad() const { return mData.failNum_Ad; }
    int ResetNum_Ad() const { return mData.resetNum_Ad; }
    bool IsTutorial_WithDraw() const { return mData.isTutorial_WithDraw; }
    bool IsRate() const { return mData.isRate; }
    bool IsLogin() const { return mData.isLogin; }
    bool IsFistLookAd() const { return mData.isFistLookAd; }
    std::int64_t FistGameTime() const { return mData.fistGameTime; }
    int TenjinConnectCount() const { return mData.tenjinConnectCount; }
    const std::string& MaxAppKey() const { return mData.maxAppKey; }
    const std::string& TopOnAppKey() const { return mData.topOnAppKey; }
    bool LoginRecordStrategy() const { return mData.loginRecordStrategy; }
    const std::optional<ADStrategyResponseData>& aDStrategyResponseData() const { return mData.aDStrategyResponseData; }

    void SetAccessToken(std::optional<std::string> value) { Edit().access_token = std::move(value); }
    void SetSt(int value) { Edit().st = value; }
    void SetUdCoin(int value) { Edit().udCoin = value; }
    void SetUdAmount(float value) { Edit().udAmount = value; }
    /// Whether the balances that `answer` brings are newer than those taken: not where the answer to a request sent
    /// later has brought some already, since the server's balances then tell of an older state. If so, the answer
    /// becomes the newest. An answer that no request brought is always newer.
    bool TakesBalancesOf(const PublicResponseData& answer) {
        if (answer.sending != 0 && answer.sending < newestBalances_) return false;
        newestBalances_ = std::max(newestBalances_, answer.sending);
        return true;
    }
    void SetPassLvNotShowADNum(int value) { Edit().passLvNotShowADNum = value; }
    void SetFailNum_Ad(int value) { Edit().failNum_Ad = value; }
    void SetResetNum_Ad(int value) { Edit().resetNum_Ad = value; }
    void SetIsTutorial_WithDraw(bool value) { Edit().isTutorial_WithDraw = value; }
    void SetIsRate(bool value) { Edit().isRate = value; }
    void SetIsLogin(bool value) { Edit().isLogin = value; }
    void SetIsFistLookAd(bool value) { Edit().isFistLookAd = value; }
    void SetFistGameTime(std::int64_t value) { Edit().fistGameTime = value; }
    void SetTenjinConnectCount(int value) { Edit().tenjinConnectCount = value; }
    void SetMaxAppKey(std::string value) { Edit().maxAppKey = std::move(value); }
    void SetTopOnAppKey(std::string value) { Edit().topOnAppKey = std::move(value); }
    void SetLoginRecordStrategy(bool value) { Edit().loginRecordStrategy = value; }
    void SetADStrategyResponseData(std::optional<ADStrategyResponseData> value) {
        Edit().aDStrategyResponseData = std::move(value);
    }

    /// The saved strategy's payload and its networks' part. Where none is saved, all is off and empty.
    const ADStrategyData& strategy() const;
    const AdConf& adConf() const;
    bool IsEarningOn() const { return strategy().earningSwitch == 1; }
    bool IsBoxOn() const { return strategy().dsaSw == 1; }

    /// The client id, made when it is first read.
    const std::string& cid();
    static std::string GetCid(std::string_view userName = {});

    /// Of this launch, once the device has answered. Never saved.
    std::optional<DeviceInfo> deviceInfo;
    std::optional<URLInfoData> uRLInfoData;

private:
    DNDataSave mData;
    bool mIsDirty = false;
    int newestBalances_ = 0;
};

}  // namespace server
