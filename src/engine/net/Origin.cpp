/*
 * Splits an address with libcurl's own URL parser and recognises this machine from the host's text
 * alone.
 */
#include "engine/net/Origin.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/culture/Strings.h"

namespace engine {
namespace {

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // The flag fills in a missing port, so an http address without one equals the same address
    // with :80.
    if (curl_url_get(url, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
    return text;
}

}  // namespace

std::optional<Origin> Origin::Of(const std::string& address) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    // Curl would read only up to an inner zero and so judge a shorter address than the string
    // holds.
    if (address.find('\0') != std::string::npos) return std::nullopt;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return std::nullopt;
    const std::string scheme = PartOf(url.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return Origin{scheme == "https", PartOf(url.get(), CURLUPART_HOST), PartOf(url.get(), CURLUPART_PORT)};
}

bool Origin::loopback() const {
    in_addr number{};
    // Only the top byte decides, so every IPv4 host that begins with 127 passes.
    if (inet_pton(AF_INET, host.c_str(), &number) == 1)
        return ntohl(number.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    // Curl leaves the brackets on an IPv6 host.
    return EqualsIgnoringCase(host, "localhost") || host == "[::1]";
}

}  // namespace engine
