#pragma once

#include "server/api/IHttpWrapper.h"

namespace server {

/// Answers from memory, a frame after each call and always with success, for running without a server.
class BaseHttpHandle : public IHttpWrapper {
public:
    static BaseHttpHandle& I();

    Reply<LoginResponseData> Login() override;
    Reply<ChangeCountryResponseListData> GetChangeCountryList() override;
    Reply<ChangeCountryResponseData> ChangeCountry(ChangeCountryRequestData data) override;
    Task<Outcome<RewardResponseData>> Reward(RewardRequestData data) override;
    Task<Outcome<WithdrawalResponseData>> Withdrawal(WithdrawalRequestData data) override;
    Reply<WithdrawalRecordResponseData> WithdrawalRecord(WithdrawalRecordRequestData data) override;
    /// One of two pages, at random.
    Reply<WithdrawalInfoResponseData> WithdrawalInfo() override;
    Reply<ADStrategyResponseData> Strategy(ADStrategyRequestData data) override;
};

}  // namespace server
