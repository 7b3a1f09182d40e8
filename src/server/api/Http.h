#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/net/Web.h"
#include "server/Floor.h"

namespace server {

/// How an exchange treats its answer and its failures.
struct ExchangeManner {
    /// Tells whether an answer may be written to the log as it came; without it, every answer may.
    std::function<bool(std::string_view answer)> mayLog;
    /// For a request that must not be carried out twice: only an attempt that reached no server is made again.
    bool once = false;
};

/// One exchange with the game's server, attempted up to four times in a row.
class Http {
public:
    /// What an exchange answers when every attempt has failed.
    static constexpr std::string_view kFailure = "-1";
    /// What an exchange that must not be carried out twice answers when it reached the server but no whole answer came
    /// back, so that the server may have carried it out. An answer that is literally this is taken as such.
    static constexpr std::string_view kUnanswered = "-2";

    using Manner = ExchangeManner;

    Task<std::string> Get(std::string address, Manner manner = {}) {
        return Exchange(std::move(address), std::nullopt, std::move(manner));
    }
    Task<std::string> Post(std::string address, std::string body, Manner manner = {}) {
        return Exchange(std::move(address), std::move(body), std::move(manner));
    }
    /// Downloads the IP information. Only an empty answer is asked for again: a failed download throws.
    Task<std::string> GetIp();

    /// Adds `requestHeader` and the access token, if there is one.
    void SetHeader(WebRequest& request) const;

    static void LogData(std::string_view type, std::string_view address, std::string_view data);
    static void LogData(std::string_view type, std::string_view address, std::same_as<bool> auto data) {
        LogData(type, address, data ? "True" : "False");
    }

    std::vector<std::pair<std::string, std::string>> requestHeader = {
        {"Content-Type", "application/json;charset=utf-8"}, {"Accept", "application/json;charset=utf-8"}};

private:
    Task<std::string> Exchange(std::string address, std::optional<std::string> body, Manner manner);
};

}  // namespace server
