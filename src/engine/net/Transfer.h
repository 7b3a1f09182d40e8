#pragma once

#include <memory>

#include <curl/curl.h>

#include "engine/net/Origin.h"
#include "engine/net/Web.h"

namespace engine {

/// One request on its way through libcurl, redirects included.
class Transfer {
public:
    Transfer(CURLM* multi, WebRequest request) : multi_(multi), request_(std::move(request)) {}
    ~Transfer() { Detach(); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Only the first call counts.
    void Start();
    /// Lets every transfer of `multi` do what it can without waiting.
    static void Advance(CURLM* multi);
    /// Counts time against the request's time-out.
    void Age(double seconds);
    void TimeOut();

    /// The unscaled time before which its end is kept from whoever awaits it.
    double heldUntil = 0;

    bool ended() const { return ended_; }
    std::size_t received() const { return response_.body.size(); }
    Task<WebResponse> task() const { return result_.task(); }
    /// Resumes whoever awaits the request, which must have ended.
    void Deliver() { result_.TrySetResult(std::move(response_)); }

private:
    void BeginHop();
    const char* Refusal(const std::optional<Origin>& origin) const;
    void Configure(const Origin& origin);
    void EndHop(CURLcode result);
    void End(std::string error);
    void Detach();
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* transfer);
    static int OnConnected(void* transfer, char* remoteIp, char* localIp, int remotePort, int localPort);

    CURLM* multi_;
    WebRequest request_;
    std::optional<Origin> firstOrigin_;
    WebResponse response_;
    CompletionSource<WebResponse> result_;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle_{nullptr, curl_easy_cleanup};
    double age_ = 0;
    int hops_ = 0;
    bool ended_ = false;
};

}  // namespace engine
