/*
 * Takes one request through a curl multi handle, with a fresh easy handle for each hop. Advance
 * finds the Transfer behind a finished handle by its private pointer and calls EndHop, which
 * either ends the request or rewrites it and begins the next hop. Curl is not told to follow
 * redirects itself, so each new address has to pass Refusal first. End only records the outcome;
 * the awaiting side hears of it through Deliver.
 */
#include "engine/net/Transfer.h"

#include <filesystem>

namespace engine {
namespace {

constexpr int kMostRedirects = 5;
constexpr int kFirstErrorStatus = 400;
constexpr int kTemporaryRedirect = 307;
constexpr int kPermanentRedirect = 308;

bool BreaksLine(const std::string& text) {
    // The explicit length keeps the zero byte in the set; a plain literal would end before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

/// Parsing the bundle of all authorities would stall a frame, whereas their folder is read one file at a time.
void PreferAuthorityFolder(CURL* handle) {
    const char* folder = nullptr;
    curl_easy_getinfo(handle, CURLINFO_CAPATH, &folder);
    std::error_code ignored;
    if (folder && std::filesystem::is_directory(folder, ignored)) curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
}

}  // namespace

void Transfer::Start() {
    // Web::Step calls this in every frame, and BeginHop has raised the count by the second call.
    if (hops_ > 0) return;
    // Kept apart because EndHop overwrites the address, while the headers and the loopback rule
    // depend on where the request began.
    firstOrigin_ = Origin::Of(request_.address);
    BeginHop();
}

void Transfer::Advance(CURLM* multi) {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is passed by value because EndHop removes the handle, after which curl's
        // message is no longer valid.
        reinterpret_cast<Transfer*>(transfer)->EndHop(message->data.result);
    }
}

void Transfer::Age(double seconds) {
    // BeginHop does not reset the age, so all hops share one time-out.
    age_ += seconds;
    if (age_ >= request_.timeoutSeconds) TimeOut();
}

void Transfer::TimeOut() {
    // An ended transfer may still be held back by latency and go on ageing; its outcome must stay.
    if (!ended_) End("Request timeout");
}

void Transfer::BeginHop() {
    Detach();
    ++hops_;
    // A redirect does not undo what an earlier hop may have carried out.
    response_ = {.reached = response_.reached};
    const std::optional<Origin> origin = Origin::Of(request_.address);
    // This comes before a handle exists, so a refused address opens no connection. It also
    // guarantees that `origin` holds a value below.
    if (const char* refusal = Refusal(origin)) return End(refusal);
    handle_.reset(curl_easy_init());
    Configure(*origin);
    if (const CURLMcode result = curl_multi_add_handle(multi_, handle_.get())) End(curl_multi_strerror(result));
}

const char* Transfer::Refusal(const std::optional<Origin>& origin) const {
    if (!origin) return "Not an http or https address";
    // The first request is a hop too: hop 6 is the fifth redirect and still goes out, hop 7 is
    // refused.
    if (hops_ > kMostRedirects + 1) return "Too many redirects";
    // Both ends must be local: a redirect from a remote https server to plain http on localhost is
    // refused.
    if (request_.confidential && !origin->encrypted && !(origin->loopback() && firstOrigin_->loopback())) {
        return "Plain http is only for this machine";
    }
    for (const auto& [name, value] : request_.headers) {
        if (BreaksLine(name) || BreaksLine(value)) return "A header holds a line break";
    }
    return nullptr;
}

void Transfer::Configure(const Origin& origin) {
    CURL* handle = handle_.get();
    curl_easy_setopt(handle, CURLOPT_URL, request_.address.c_str());
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, OnConnected);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, this);
    // Otherwise giving up during a name look-up waits for the look-up.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    PreferAuthorityFolder(handle);
    if (origin.loopback()) {
        // An empty text switches off even a proxy that is set in the environment.
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
        // An idle connection gains nothing here, and would keep a server in this process from stopping.
        curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    }
    if (request_.body) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
        // Curl keeps this pointer and makes no copy, so `request_` must hold the body unchanged
        // while the transfer runs.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request_.body->data());
    }

    // A header name without a value removes curl's own "Expect: 100-continue", which can delay a
    // body. As this entry is the list's head, the appends below need not store their result.
    headers_.reset(curl_slist_append(nullptr, "Expect:"));
    if (origin == firstOrigin_) {
        for (const auto& [name, value] : request_.headers)
            curl_slist_append(headers_.get(), (name + ": " + value).c_str());
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers_.get());
}

void Transfer::EndHop(CURLcode result) {
    long status = 0;
    const char* next = nullptr;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(handle_.get(), CURLINFO_REDIRECT_URL, &next);
    response_.status = static_cast<int>(status);
    // Set ahead of the checks below, so a 404 that arrived completely still counts as whole.
    response_.whole = result == CURLE_OK;

    // OnData provokes this result when the body would pass its limit.
    if (result == CURLE_WRITE_ERROR) return End("The answer is too large");
    if (result != CURLE_OK) return End(curl_easy_strerror(result));
    if (status >= kFirstErrorStatus) return End("HTTP " + std::to_string(status));
    if (!next) return End({});

    // `next` points into memory of the handle, so it must be copied before BeginHop cleans that
    // handle up.
    request_.address = next;
    // 307 and 308 repeat the request as it was; after others, such as 303, the next hop becomes a
    // GET.
    if (status != kTemporaryRedirect && status != kPermanentRedirect) request_.body.reset();
    BeginHop();
}

void Transfer::End(std::string error) {
    Detach();
    response_.error = std::move(error);
    ended_ = true;
}

void Transfer::Detach() {
    // The multi handle must let go of the easy handle before that is cleaned up.
    if (handle_) curl_multi_remove_handle(multi_, handle_.get());
    handle_.reset();
}

// Called once the connection stands, before the request is sent on it.
int Transfer::OnConnected(void* transfer, char* /*remoteIp*/, char* /*localIp*/, int /*remotePort*/,
                          int /*localPort*/) {
    static_cast<Transfer*>(transfer)->response_.reached = true;
    return CURL_PREREQFUNC_OK;
}

std::size_t Transfer::OnData(char* data, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // An answer of exactly the limit passes: with a limit of 10 and 4 bytes received, 6 more fit
    // and 7 do not.
    if (self.received() + size * count > self.request_.mostAnswerBytes) return CURL_WRITEFUNC_ERROR;
    self.response_.body.append(data, size * count);
    return size * count;
}

}  // namespace engine
