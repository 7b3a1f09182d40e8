#pragma once

#include "server/api/HttpRequest.h"

namespace server {

/// The operations, as the real server answers them.
class HttpHandle : public IHttpWrapper {
public:
    static HttpHandle& I();

    Reply<LoginResponseData> Login() override { return client().Login(); }
    Reply<ChangeCountryResponseListData> GetChangeCountryList() override { return client().GetChangeCountryList(); }
    Reply<ChangeCountryResponseData> ChangeCountry(ChangeCountryRequestData data) override {
        // The data is turned into JSON before this returns, so the reply does not depend on the
        // parameter living on.
        return client().ChangeCountry(data);
    }
    Task<Outcome<RewardResponseData>> Reward(RewardRequestData data) override { return client().Reward(data); }
    Task<Outcome<WithdrawalResponseData>> Withdrawal(WithdrawalRequestData data) override {
        return client().Withdrawal(data);
    }
    Reply<WithdrawalRecordResponseData> WithdrawalRecord(WithdrawalRecordRequestData data) override {
        return client().WithdrawalRecord(data);
    }
    Reply<WithdrawalInfoResponseData> WithdrawalInfo() override { return client().WithdrawalInfo(); }
    Reply<ADStrategyResponseData> Strategy(ADStrategyRequestData data) override { return client().Strategy(data); }
    Reply<IpInfoResponseData> IpInfo() override { return client().IpInfo(); }
    Reply<ProductReferralResponseData> ProductReferral() override { return client().ProductReferral(); }

private:
    static HttpRequest& client() { return HttpRequest::I(); }
};

}  // namespace server
