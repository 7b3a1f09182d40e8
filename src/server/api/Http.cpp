/*
 * Carries requests to the game's server and fetches the IP information. `Get` and `Post` both end
 * in `Exchange`, which sends, logs the outcome and tries again until an answer is good or the
 * attempts run out. Failures of an exchange come back as the texts `kFailure` and `kUnanswered`
 * and not as exceptions, so a caller has to compare the answer with them before reading it.
 * `GetIp` has a loop of its own with other rules.
 */
#include "server/api/Http.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "server/account/DNDataManager.h"
#include "server/config/ServerSettings.h"
#include "server/device/DateTimeExtend.h"

namespace server {
namespace {

// The first try and three repeats, made without a pause; if each runs into the time limit of 15
// seconds, the caller waits about a minute.
constexpr int kAttempts = 4;
constexpr double kTimeoutSeconds = 15;
/// The records of withdrawals come in one answer, at some 300 bytes each.
constexpr std::size_t kMostAnswerBytes = std::size_t{16} << 20;

// Speaks up at the first and the last failure only, so the attempts between them leave no line
// from here.
void LogAttemptFailed(int attempt) {
    if (attempt == 1) Log::Info("-----------request timeOut ------");
    if (attempt == kAttempts) Log::Info("-----------request timeOut ------ 重复请求3次还是超时");
}

void LogOutcome(const std::string& address, bool post, const Http::Manner& manner, const WebResponse& response,
                double seconds) {
    if (response.ok()) {
        // Judging an answer may cost a decryption, which a log that is off need not pay for.
        const bool shown = Log::enabled() && (!manner.mayLog || manner.mayLog(response.body));
        Http::LogData("responseData", address, shown ? std::string_view(response.body) : "***");
        if (post) Log::Info("等待时间{:.3f}s", seconds);
    } else if (post) {
        Log::Info("失败等待时间{:.3f}s", seconds);
        Log::Info("ResponseCode{}", response.status);
        Http::LogData("responseData_Error", address, response.error);
    } else {
        Log::Error("Get url = {0} fail, reason: {1}", address, response.error);
    }
}

}  // namespace

Task<std::string> Http::Exchange(std::string address, std::optional<std::string> body, Manner manner) {
    // Taken once, before the loop, so the logged time covers all attempts so far: 15 seconds lost
    // to a time-out and an answer after 2 more are logged as 17.
    const double start = Clock::unscaledTime();
    if (body) Log::Info("当前时间{}", DateTimeExtend::ToText(DateTimeExtend::Now()));
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        // Built afresh for each attempt, because sending moves the request away; `address` and
        // `body` are copied in and stay usable.
        WebRequest request{.address = address,
                           .body = body,
                           .timeoutSeconds = kTimeoutSeconds,
                           .mostAnswerBytes = kMostAnswerBytes,
                           .confidential = true};
        // Done within the loop, so a repeat carries the token that is current by then.
        SetHeader(request);
        WebResponse response = co_await Web::Send(std::move(request));
        LogOutcome(address, body.has_value(), manner, response, Clock::unscaledTime() - start);
        if (response.ok()) co_return std::move(response.body);
        LogAttemptFailed(attempt);
        // Even a time-out or an error status may follow a request that the server has carried out.
        if (manner.once && response.reached) {
            Log::Info("{} is not sent again: the server may have carried it out", address);
            // A whole answer with an error status is a plain failure; without one the outcome is
            // open, which `HttpRequest::Withdrawal` reports as unknown.
            co_return std::string(response.whole ? kFailure : kUnanswered);
        }
    }
    co_return std::string(kFailure);
}

Task<std::string> Http::GetIp() {
    const std::string address = ServerSettings::Current().ipInfoUrl;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        // `SetHeader` is left out on purpose of this request's target: the address is not the game
        // server's, so the access token stays out of it.
        WebResponse response = co_await Web::Send({.address = address, .confidential = true});
        if (!response.ok()) throw std::runtime_error("IP information: " + response.error);
        if (!response.body.empty()) {
            Log::Info("responseData ip{}", response.body);
            co_return std::move(response.body);
        }
        Log::Error("Get uri = {0} fail, reason: {1}", address, response.body);
        LogAttemptFailed(attempt);
    }
    co_return std::string(kFailure);
}

void Http::SetHeader(WebRequest& request) const {
    // Replaces whatever headers the request had, so anything extra must be added after this call.
    request.headers = requestHeader;
    const auto& token = DNDataManager::Instance().access_token();
    if (token && !token->empty()) request.headers.emplace_back("access_token", *token);
}

void Http::LogData(std::string_view type, std::string_view address, std::string_view data) {
    Log::Info(R"("{}": {{"url":"{}","data":{}}})", type, address, data);
}

}  // namespace server
