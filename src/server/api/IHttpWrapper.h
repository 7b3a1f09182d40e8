#pragma once

#include <stdexcept>

#include "engine/core/Task.h"
#include "server/records/RewardRecords.h"
#include "server/records/StrategyRecords.h"
#include "server/records/WithdrawalRecords.h"

namespace server {

/// An answer of the server, whatever its code; or nothing, if none came that could be read.
template <class Response>
using Reply = Task<std::optional<Response>>;

/// The answer to a request that moves money, and whether the server may have carried it out without one.
template <class Response>
struct Outcome {
    /// As a `Reply` gives it.
    std::optional<Response> answer;
    /// No whole answer came back, so that only the server can tell what became of the request. A withdrawal is unknown
    /// only where it reached the server; a claim, which may be sent again, wherever it found no answer.
    bool unknown = false;
};

/// Raised by the very call of an operation that an implementation does not offer.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& operation) : logic_error(operation + " is not implemented") {}
};

/// The operations of the game's server. `DNGameManager::HandlePublicResponse` judges their answers.
///
/// An answer that passes that judgement has its `data`, except for `ChangeCountry`, `Withdrawal` and `Strategy`.
class IHttpWrapper {
public:
    virtual ~IHttpWrapper() = default;

    /// Also saves the token that the answer brings.
    virtual Reply<LoginResponseData> Login() = 0;
    virtual Reply<InfoResponseData> GetUserInfo() { throw NotImplementedError("GetUserInfo"); }
    virtual Reply<ChangeCountryResponseListData> GetChangeCountryList() = 0;
    virtual Reply<ChangeCountryResponseData> ChangeCountry(ChangeCountryRequestData data) = 0;
    virtual Task<Outcome<RewardResponseData>> Reward(RewardRequestData data) = 0;
    virtual Task<Outcome<WithdrawalResponseData>> Withdrawal(WithdrawalRequestData data) = 0;
    virtual Reply<WithdrawalRecordResponseData> WithdrawalRecord(WithdrawalRecordRequestData data) = 0;
    virtual Reply<WithdrawalInfoResponseData> WithdrawalInfo() = 0;
    virtual Reply<WithdrawalOrderQueryResponseData> WithdrawalOrderQuery() {
        throw NotImplementedError("WithdrawalOrderQuery");
    }
    virtual Reply<ADStrategyResponseData> Strategy(ADStrategyRequestData data) = 0;
    virtual Reply<IpInfoResponseData> IpInfo() { throw NotImplementedError("IpInfo"); }
    virtual Reply<ProductReferralResponseData> ProductReferral() { throw NotImplementedError("ProductReferral"); }
};

struct HttpHandleManager {
    /// The implementation in use.
    static IHttpWrapper& I();
};

}  // namespace server
