/*
 * Each loader starts a routine on the singleton, which awaits one web request and then reports
 * success or failure through the callback. An empty callback is allowed, and the request is still
 * made.
 */
#include "framework/data/DownloadManager.h"

#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/net/Web.h"

namespace framework {
namespace {

constexpr double kTextTimeoutSeconds = 5;
constexpr double kNoTimeout = std::numeric_limits<double>::infinity();
// 16 MiB, or 16777216 bytes, for texts and pictures alike.
constexpr std::size_t kMostBytes = std::size_t{16} << 20;

Task<WebResponse> Download(std::string url, double timeoutSeconds) {
    return Web::Send({.address = std::move(url), .timeoutSeconds = timeoutSeconds, .mostAnswerBytes = kMostBytes});
}

}  // namespace

void DownloadManager::LoadText(std::string url, TextCallback callback) {
    // Both arguments are moved into the routine's own parameters, so they outlive the caller's.
    Instance().StartRoutine(Instance().FetchText(std::move(url), std::move(callback)));
}

void DownloadManager::LoadTexture(std::string url, TextureCallback callback) {
    Instance().StartRoutine(Instance().FetchTexture(std::move(url), std::move(callback)));
}

std::string DownloadManager::ConvertBase64String(std::string_view base64Str) {
    return FromBase64(base64Str);
}

Task<> DownloadManager::FetchText(std::string url, TextCallback callback) {
    const WebResponse response = co_await Download(std::move(url), kTextTimeoutSeconds);
    if (!response.ok()) Log::Error("{}", response.error);
    // A failed request passes on an empty text, not the body of an error answer.
    if (callback) callback(response.ok(), response.ok() ? response.body : "");
}

Task<> DownloadManager::FetchTexture(std::string url, TextureCallback callback) {
    const WebResponse response = co_await Download(std::move(url), kNoTimeout);
    // Success is judged by the decoded texture, not by the request alone.
    const Texture texture = response.ok() ? Texture::Decode(response.body) : Texture();
    if (callback) callback(static_cast<bool>(texture), texture);
}

}  // namespace framework
