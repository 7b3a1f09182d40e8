#pragma once

#include "server/api/Http.h"
#include "server/api/IHttpWrapper.h"

namespace server {

/// The client of the game's server: addresses, the wait for a token, and the encrypted bodies.
///
/// An endpoint answers `returnData` when the server cannot be reached, when its answer cannot be read, and when a good
/// answer lacks the payload that it is asked for. An empty answer gives nothing.
class HttpRequest {
public:
    static HttpRequest& I();

    const std::string& baseUrl() const;
    const std::string& aesKey() const;
    /// The query of a request. Each call stamps the device record anew.
    std::string urlBase() const;
    const std::optional<std::string>& access_token() const;
    void SetAccessToken(std::optional<std::string> token);
    static std::string GetMD5_32(std::string_view text);

    // These need no token.
    Reply<LoginResponseData> Login(std::optional<LoginResponseData> returnData = {});
    Reply<InfoResponseData> GetUserInfo(std::optional<InfoResponseData> returnData = {});
    Reply<WithdrawalOrderQueryResponseData> WithdrawalOrderQuery(
        const WithdrawalOrderQueryRequestData& data, std::optional<WithdrawalOrderQueryResponseData> returnData = {});
    Reply<IpInfoResponseData> IpInfo(std::optional<IpInfoResponseData> returnData = {});

    // These wait for a token while a login is under way; without one, and with no login under way, they start a
    // re-login and wait for it. If no token comes, the server counts as not reached.
    Reply<ChangeCountryResponseListData> GetChangeCountryList(
        std::optional<ChangeCountryResponseListData> returnData = {});
    Reply<ChangeCountryResponseData> ChangeCountry(const ChangeCountryRequestData& data);
    /// Unknown where no answer came; an answer that came and cannot be read is a refusal.
    Task<Outcome<RewardResponseData>> Reward(const RewardRequestData& data,
                                             std::optional<RewardResponseData> returnData = {});
    /// It is not sent again where it may have reached the server.
    Task<Outcome<WithdrawalResponseData>> Withdrawal(const WithdrawalRequestData& data,
                                                     std::optional<WithdrawalResponseData> returnData = {});
    Reply<WithdrawalRecordResponseData> WithdrawalRecord(const WithdrawalRecordRequestData& data,
                                                         std::optional<WithdrawalRecordResponseData> returnData = {});
    Reply<WithdrawalInfoResponseData> WithdrawalInfo(std::optional<WithdrawalInfoResponseData> returnData = {});
    Reply<ADStrategyResponseData> Strategy(ADStrategyRequestData data,
                                           std::optional<ADStrategyResponseData> returnData = {});
    Reply<ProductReferralResponseData> ProductReferral(std::optional<ProductReferralResponseData> returnData = {});

private:
    struct Call;

    template <class Response>
    Reply<Response> Ask(Call call, std::optional<Response> returnData);
    /// Stamps a record that it reads with `sending`.
    template <class Response>
    std::optional<Response> Read(const Call& call, const std::string& answer, std::optional<Response> returnData,
                                 int sending = 0) const;
    /// The answer as it came, or `Http::kFailure`. Puts the request's place among those sent into `sending`.
    Task<std::string> Exchange(Call call, int* sending = nullptr);
    Task<bool> AwaitToken();

    Http http_;
    int sent_ = 0;
    /// The exchanges that may bring a token.
    std::vector<Task<std::string>> logins_;
};

}  // namespace server
