#include "server/api/HttpRequest.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "server/account/DNDataManager.h"
#include "server/analytics/ThinkingAnalyticsManager.h"
#include "server/api/AnswerReading.h"
#include "server/api/ReloginPort.h"
#include "server/config/DNAdConfigManager.h"
#include "server/config/ServerSettings.h"

namespace server {
namespace {

/// Only the records of withdrawals grow with use, and their list makes no more cells than it shows.
constexpr int kMostRecordValues = 1'000'000;

/// A token, an app key, or what names the player's account. Under the same names, the description of a provider's
/// form holds objects, which give nothing away.
bool IsSecret(const std::string& name, const JsonValue& value) {
    return value.IsText() && (name == "accessToken" || name.ends_with("AppKey") || name == "accountNo" ||
                              name == "fullName" || name == "documentId");
}

JsonValue WithoutSecrets(const JsonValue& value) {
    if (value.IsList()) {
        JsonValue::Items items = value.items();
        for (JsonValue& item : items) item = WithoutSecrets(item);
        return items;
    }
    if (!value.IsObject()) return value;
    JsonValue::Members members;
    for (const auto& [name, member] : value.members()) {
        members.emplace_back(name, IsSecret(name, member) ? JsonValue("***") : WithoutSecrets(member));
    }
    return members;
}

/// The key ships with the game, so a cipher in the log is as plain as its text. A text that is no JSON may hold
/// anything.
bool HoldsSecret(std::string_view plain) {
    if (plain.empty()) return false;
    try {
        const JsonValue value = JsonValue::Parse(plain);
        return WithoutSecrets(value) != value;
    } catch (const JsonError&) {
        return true;
    }
}

/// The token goes into a header, where a line break would let the server add headers of its own.
bool HasUsableToken(const LoginResponseData& answer) {
    return answer.data && answer.data->accessToken &&
           std::ranges::none_of(*answer.data->accessToken, [](unsigned char sign) { return sign < ' '; });
}

}  // namespace

struct HttpRequest::Call {
    const char* path;
    /// The plain text of a POST.
    std::optional<std::string> body;
    bool needsToken = true;
    bool needsData = true;
    /// False keeps both bodies out of the log, in cipher too, also where they name no secret.
    bool logged = true;
    int mostValues = kMostAnswerValues;
    /// It pays out, so it is not sent again where it may have reached the server.
    bool once = false;
};

HttpRequest& HttpRequest::I() {
    return Lasting<HttpRequest>();
}

const std::string& HttpRequest::baseUrl() const {
    return ServerSettings::Current().baseUrl;
}

const std::string& HttpRequest::aesKey() const {
    return ServerSettings::Current().aesKey;
}

std::string HttpRequest::urlBase() const {
    auto& device = DNDataManager::Instance().deviceInfo;
    return fmt::format("?svn={}&bundle={}&info={}", DeviceInfo::kProtocolVersion,
                       DNAdConfigManager::Instance().PackageName(),
                       device ? DeviceInfo::AesEncrypt(*device, aesKey()) : "");
}

const std::optional<std::string>& HttpRequest::access_token() const {
    return DNDataManager::Instance().access_token();
}

void HttpRequest::SetAccessToken(std::optional<std::string> token) {
    DNDataManager::Instance().SetAccessToken(std::move(token));
}

std::string HttpRequest::GetMD5_32(std::string_view text) {
    return DeviceInfo::GetMD5_32(text);
}

Task<bool> HttpRequest::AwaitToken() {
    // A login ends within its attempts, so the wait is as long as the login that it waits for, and no longer.
    const auto loggingIn = [this] { return std::ranges::any_of(logins_, &Task<std::string>::running); };
    if (!access_token() && !loggingIn()) ReloginPort::Current().Relogin();
    co_await Until([this, loggingIn] { return access_token() || !loggingIn(); });
    co_return access_token().has_value();
}

Task<std::string> HttpRequest::Exchange(Call call, int* sending) {
    if (call.needsToken && !co_await AwaitToken()) {
        Log::Error("{} is not sent: there is no access token", call.path);
        co_return std::string(Http::kFailure);
    }
    if (sending) *sending = ++sent_;
    if (call.body) {
        // Judging a body costs a parse, which a log that is off need not pay for.
        const bool shown = call.logged && Log::enabled() && !HoldsSecret(*call.body);
        call.body = DeviceInfo::AesEncrypt(*call.body, aesKey(), false, shown);
    }
    const std::string address = baseUrl() + call.path + urlBase();
    Http::Manner manner{.once = call.once};
    manner.mayLog = [this, logged = call.logged](std::string_view answer) {
        if (!logged) return false;
        try {
            return !HoldsSecret(DeviceInfo::AesDecrypt(answer, aesKey()));
        } catch (const CryptoError&) {
            // A server may answer in plain text, which a reader of the log can read as well as this.
            return !HoldsSecret(answer);
        }
    };
    const Task<std::string> exchange =
        call.body ? http_.Post(address, *call.body, std::move(manner)) : http_.Get(address, std::move(manner));
    co_return co_await exchange;
}

template <class Response>
std::optional<Response> HttpRequest::Read(const Call& call, const std::string& answer,
                                          std::optional<Response> returnData, int sending) const {
    if (answer == Http::kFailure) return returnData;
    try {
        const std::string text = DeviceInfo::AesDecrypt(answer, aesKey());
        std::optional<Response> record = ReadAnswer<Response>(text, call.needsData, call.mostValues);
        if (record) record->sending = sending;
        if (record && call.logged && Log::enabled()) Log::Info("{}", WithoutSecrets(JsonValue::Parse(text)).ToText());
        return record;
    } catch (const std::runtime_error& error) {
        Log::Error("The answer to {} cannot be read: {}", call.path, error.what());
        return returnData;
    }
}

template <class Response>
Reply<Response> HttpRequest::Ask(Call call, std::optional<Response> returnData) {
    int sending = 0;
    const std::string answer = co_await Exchange(call, &sending);
    co_return Read(call, answer, std::move(returnData), sending);
}

Reply<LoginResponseData> HttpRequest::Login(std::optional<LoginResponseData> returnData) {
    const Call call{.path = "/user/login", .body = "", .needsToken = false, .logged = false};
    int sending = 0;
    const Task<std::string> exchange = Exchange(call, &sending);
    std::erase_if(logins_, [](const auto& login) { return !login.running(); });
    logins_.push_back(exchange);
    const std::string answer = co_await exchange;
    ThinkingAnalyticsManager::I->TrackServerLoginEvent();
    if (answer == Http::kFailure) co_return returnData;

    const auto record = Read<LoginResponseData>(call, answer, std::nullopt, sending);
    if (record && HasUsableToken(*record)) {
        SetAccessToken(record->data->accessToken);
        co_return record;
    }
    Log::Error("The login brought no usable access token");
    ThinkingAnalyticsManager::I->TrackServerLoginFailEvent();
    // A refusal still has to be judged, whereas a success without a token is none.
    co_return record && record->code != ResultCode::kSuccess ? record : returnData;
}

Reply<InfoResponseData> HttpRequest::GetUserInfo(std::optional<InfoResponseData> returnData) {
    return Ask({.path = "/user/info", .needsToken = false}, std::move(returnData));
}

Reply<WithdrawalOrderQueryResponseData> HttpRequest::WithdrawalOrderQuery(
    const WithdrawalOrderQueryRequestData& data, std::optional<WithdrawalOrderQueryResponseData> returnData) {
    return Ask({.path = "/withdrawal/order/query", .body = ToJson(data), .needsToken = false, .logged = false},
               std::move(returnData));
}

Reply<IpInfoResponseData> HttpRequest::IpInfo(std::optional<IpInfoResponseData> returnData) {
    const std::string answer = co_await http_.GetIp();
    if (answer == Http::kFailure) co_return returnData;
    try {
        const IpInfoResponseData wrapper{{}, FromJson<server::IpInfo>(answer)};
        Log::Info("{}", answer);
        Log::Info("{}", ToJson(wrapper));
        co_return wrapper;
    } catch (const JsonError& error) {
        Log::Error("The IP information cannot be read: {}", error.what());
        co_return returnData;
    }
}

Reply<ChangeCountryResponseListData> HttpRequest::GetChangeCountryList(
    std::optional<ChangeCountryResponseListData> returnData) {
    return Ask({.path = "/user/changeCountryList"}, std::move(returnData));
}

Reply<ChangeCountryResponseData> HttpRequest::ChangeCountry(const ChangeCountryRequestData& data) {
    return Ask<ChangeCountryResponseData>({.path = "/user/changeCountry", .body = ToJson(data), .needsData = false},
                                          {});
}

Task<Outcome<RewardResponseData>> HttpRequest::Reward(const RewardRequestData& data,
                                                      std::optional<RewardResponseData> returnData) {
    const Call call{.path = "/reward/imp", .body = ToJson(data)};
    int sending = 0;
    const std::string answer = co_await Exchange(call, &sending);
    co_return {.answer = Read(call, answer, std::move(returnData), sending), .unknown = answer == Http::kFailure};
}

Task<Outcome<WithdrawalResponseData>> HttpRequest::Withdrawal(const WithdrawalRequestData& data,
                                                              std::optional<WithdrawalResponseData> returnData) {
    // It names the player's account, and a refusal may quote that.
    const Call call{
        .path = "/withdrawal/obtain", .body = ToJson(data), .needsData = false, .logged = false, .once = true};
    const std::string answer = co_await Exchange(call);
    if (answer == Http::kUnanswered) co_return {.answer = std::move(returnData), .unknown = true};
    co_return {.answer = Read(call, answer, std::move(returnData))};
}

Reply<WithdrawalRecordResponseData> HttpRequest::WithdrawalRecord(
    const WithdrawalRecordRequestData& data, std::optional<WithdrawalRecordResponseData> returnData) {
    return Ask({.path = "/withdrawal/record", .body = ToJson(data), .mostValues = kMostRecordValues},
               std::move(returnData));
}

Reply<WithdrawalInfoResponseData> HttpRequest::WithdrawalInfo(std::optional<WithdrawalInfoResponseData> returnData) {
    return Ask({.path = "/withdrawal/info"}, std::move(returnData));
}

Reply<ADStrategyResponseData> HttpRequest::Strategy(ADStrategyRequestData data,
                                                    std::optional<ADStrategyResponseData> returnData) {
    // With the test switch on, any good answer will do, so the caller looks for the payload.
    const Call call{.path = "/st", .body = ToJson(data), .needsData = false};
    const std::string answer = co_await Exchange(call);
    if (answer != Http::kFailure) ThinkingAnalyticsManager::I->TrackServerStEvent();
    co_return Read(call, answer, std::move(returnData));
}

Reply<ProductReferralResponseData> HttpRequest::ProductReferral(std::optional<ProductReferralResponseData> returnData) {
    return Ask({.path = "/common/productReferral/get"}, std::move(returnData));
}

}  // namespace server
