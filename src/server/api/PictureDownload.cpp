#include "server/api/PictureDownload.h"

#include "engine/core/Log.h"
#include "engine/net/Web.h"

namespace server {
namespace {

constexpr std::size_t kMostPictureBytes = std::size_t{4} << 20;

}  // namespace

Task<Sprite> DownloadPicture(std::string address, const char* kind) {
    Log::Info("{} url  {}", kind, address);
    const WebResponse response = co_await Web::Send({.address = address, .mostAnswerBytes = kMostPictureBytes});
    const Sprite sprite = response.ok() ? Sprite::Decode(response.body) : Sprite();
    if (!sprite) Log::Error("{}", response.ok() ? "Not a PNG or JPEG picture of a sensible size" : response.error);
    co_return sprite;
}

}  // namespace server
