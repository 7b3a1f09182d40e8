#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "foundation/singletons/SingletonComponent.h"
#include "framework/Floor.h"

namespace framework {

/// Downloads for a callback, which is called once, in a later frame. An error status is a failure.
class DownloadManager : public SingletonComponent<DownloadManager> {
public:
    using TextCallback = std::function<void(bool ok, const std::string& text)>;
    using TextureCallback = std::function<void(bool ok, Texture texture)>;

    /// Gives up after five seconds.
    static void LoadText(std::string url, TextCallback callback);
    /// An answer that is no picture is a failure too.
    static void LoadTexture(std::string url, TextureCallback callback);
    /// Throws `CryptoError` for a text that is not Base64.
    static std::string ConvertBase64String(std::string_view base64Str);

private:
    Task<> FetchText(std::string url, TextCallback callback);
    Task<> FetchTexture(std::string url, TextureCallback callback);
};

}  // namespace framework
