/*
 * Turns encoded picture bytes into premultiplied RGBA pixels through SDL_image, and makes padded
 * and halved copies of them. Both ways in end in one reader, which brings the loader's surface to
 * a single byte order; PNG and JPEG files have their headers checked first, while SVG documents go
 * straight to it. Bytes that cannot be read give an empty bitmap.
 */
#include "engine/render/pictures/Bitmap.h"

#include <algorithm>

#include <SDL_image.h>

namespace engine {
namespace {

Bitmap Read(std::string_view bytes, SDL_Surface* (*load)(SDL_RWops*)) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return {};
    Surface surface(load(source), SDL_FreeSurface);
    SDL_RWclose(source);
    // In RGBA32 the bytes lie as r, g, b, a on any processor, which the indices below rely on. A
    // failed conversion leaves null, so the null check comes after it.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return {};

    Bitmap bitmap = Bitmap::Filled(surface->w, surface->h, {});
    Color32* out = bitmap.pixels.data();
    for (int y = 0; y < surface->h; ++y) {
        const std::uint8_t* in = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, in += 4) {
            const auto scaled = [in](int channel) {
                // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100, and
                // alpha 255 changes nothing.
                return static_cast<std::uint8_t>((in[channel] * in[3] + 127) / 255);
            };
            *out++ = {scaled(0), scaled(1), scaled(2), in[3]};
        }
    }
    return bitmap;
}

/// 0 where the bytes end too soon.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    if (at + count > bytes.size()) return 0;
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

// The size that a file claims is checked before decoding: a few bytes can claim gigabytes.
bool IsModest(std::uint32_t width, std::uint32_t height) {
    return std::min(width, height) > 0 && std::max(width, height) <= Bitmap::kMaxSide;
}

bool IsModestPng(std::string_view bytes) {
    // The length is given because the text holds zero bytes, at the first of which it would
    // otherwise end.
    constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    return bytes.starts_with(kStart) && IsModest(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

bool IsModestJpeg(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) return false;
    constexpr std::uint32_t kFill = 0xFFFF, kBaselineFrame = 0xFFC0, kProgressiveFrame = 0xFFC2;
    constexpr std::uint32_t kHuffmanTable = 0xFFC4, kQuantisationTable = 0xFFDB;
    // Walks from segment to segment. A length counts its own two bytes but not the marker's, so a
    // table at 2 with length 67 leads to 71. Past the end the marker reads as 0, which ends the
    // walk with false.
    for (std::size_t at = 2;;) {
        const std::uint32_t marker = BigEndian(bytes, at, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            return IsModest(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        }
        // Only tables, notes and other segments that tell their length may come before the frame.
        if (marker != kHuffmanTable && marker < kQuantisationTable) return false;
        at += marker == kFill ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Color32 color) {
    return {width, height, std::vector<Color32>(static_cast<std::size_t>(width) * height, color)};
}

Bitmap Bitmap::FromSvg(std::string_view document) {
    return Read(document, IMG_LoadSVG_RW);
}

Bitmap Bitmap::Decode(std::string_view bytes) {
    if (bytes.size() > kMaxFileBytes) return {};
    if (IsModestPng(bytes)) return Read(bytes, IMG_LoadPNG_RW);
    if (IsModestJpeg(bytes)) return Read(bytes, IMG_LoadJPG_RW);
    return {};
}

Bitmap Bitmap::Extruded(int margin, int newWidth, int newHeight) const {
    Bitmap larger = Filled(newWidth, newHeight, {});
    Color32* out = larger.pixels.data();
    for (int y = 0; y < newHeight; ++y) {
        // With margin 2 and height 10, rows 0 to 2 all take source row 0, and those from 11 on
        // take row 9. This bitmap must not be empty, or the bounds of the clamp would cross.
        const int row = std::clamp(y - margin, 0, height - 1);
        for (int x = 0; x < newWidth; ++x) *out++ = at(std::clamp(x - margin, 0, width - 1), row);
    }
    return larger;
}

Surface Bitmap::AsSurface() const {
    constexpr int kPixelBytes = sizeof(Color32);
    // The surface borrows the pixels, so this bitmap must outlive it and keep its size; freeing
    // the surface leaves them alone.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 8 * kPixelBytes,
                                               width * kPixelBytes, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

Bitmap Bitmap::Halved() const {
    Bitmap half = Filled(std::max(width / 2, 1), std::max(height / 2, 1), {});
    Color32* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        // The limit matters just for a side of 1, whose single row is averaged with itself. An odd
        // side loses its last row: 5 becomes 2, made of rows 0 to 3.
        const int lower = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            const Color32 a = at(2 * x, 2 * y), b = at(right, 2 * y), c = at(2 * x, lower), d = at(right, lower);
            const auto mean = [&](std::uint8_t Color32::* channel) {
                return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
            };
            *out++ = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return half;
}

}  // namespace engine
