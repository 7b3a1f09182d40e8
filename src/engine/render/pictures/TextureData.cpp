/*
 * Reads a picture's size and other data from the opening tag of an SVG file by plain text search,
 * and later draws the file at a chosen scale. The first step loads just the head of the file;
 * drawing reads it whole, writes the wanted texel size into that same tag and hands the document
 * to Bitmap. Data without a file gives its stored pixels, whatever the scale.
 */
#include "engine/render/pictures/TextureData.h"

#include <charconv>
#include <fstream>
#include <initializer_list>

#include <fmt/core.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The root's opening tag must close within this many bytes, or FromSvgFile returns null.
constexpr std::size_t kHeadBytes = 2048;
constexpr float kMaxPictureSide = 8192;

std::string ReadStart(const std::filesystem::path& file, std::size_t bytes) {
    std::string text(bytes, '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.read(text.data(), std::ssize(text));
    text.resize(stream.gcount());
    return text;
}

/// The root's opening tag up to, but without, its closing bracket.
std::string_view RootTag(std::string_view document) {
    const std::size_t start = document.find("<svg");
    // If the tag is not found, start is npos, and searching from there gives npos too, so one test
    // covers both.
    const std::size_t end = document.find('>', start);
    return end == std::string_view::npos ? std::string_view() : document.substr(start, end - start);
}

/// What follows the opening quote of an attribute; empty if the tag lacks it.
std::string_view FindValue(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name, 1); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const std::string_view rest = tag.substr(at + name.size());
        // The blank before the name keeps width from matching inside stroke-width.
        if (tag[at - 1] <= ' ' && (rest.starts_with("=\"") || rest.starts_with("='"))) return rest.substr(2);
    }
    return {};
}

/// Leaves alone the numbers that the attribute does not give.
void ReadNumbers(std::string_view tag, std::string_view name, std::initializer_list<float*> numbers) {
    std::string_view text = FindValue(tag, name);
    for (float* number : numbers) {
        while (text.starts_with(' ') || text.starts_with(',')) text.remove_prefix(1);
        if (text.empty()) return;
        // On text that is no number, from_chars neither moves on nor writes, so the remaining
        // numbers keep their values too: a border of "4 8" sets left and bottom alone.
        text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), *number).ptr - text.data());
    }
}

}  // namespace

std::shared_ptr<TextureData> TextureData::FromSvgFile(const std::filesystem::path& file) {
    const std::string head = ReadStart(file, kHeadBytes);
    const std::string_view tag = RootTag(head);
    Vector2 size{0, 0};
    ReadNumbers(tag, "width", {&size.x});
    ReadNumbers(tag, "height", {&size.y});
    // Written as a negation so that a NaN is refused as well.
    if (!(size.x >= 1 && size.y >= 1 && std::max(size.x, size.y) <= kMaxPictureSide)) return nullptr;

    auto data = std::make_shared<TextureData>();
    data->name = file.stem().string();
    data->file = file;
    data->width = static_cast<int>(std::lround(size.x));
    data->height = static_cast<int>(std::lround(size.y));
    Border& border = data->border;
    ReadNumbers(tag, "data-border", {&border.left, &border.bottom, &border.right, &border.top});
    ReadNumbers(tag, "data-pivot", {&data->pivot.x, &data->pivot.y});
    ReadNumbers(tag, "data-resolution", {&data->resolution});
    return data;
}

glm::ivec2 TextureData::TexelSize(float scale) const {
    if (file.empty()) return {width, height};
    // 33 pixels at resolution 1 and scale 1.3 give 42.9, so 43 texels; a result that rounds to 0
    // is raised to 1.
    return glm::max(glm::round(Vector2(width, height) * resolution * scale), Vector2(1));
}

Bitmap TextureData::Rasterize(float scale) const {
    if (file.empty()) return pixels;
    const glm::ivec2 size = TexelSize(scale);
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    std::string document = ReadStart(file, error ? 0 : bytes);

    // Later attributes override earlier ones. Stretching to whole texels keeps the edges of a full picture opaque.
    if (const std::string_view tag = RootTag(document); !tag.empty()) {
        std::string sizing = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.x, size.y);
        // Without a viewBox, the new size would change the canvas but not the drawing.
        if (FindValue(tag, "viewBox").empty()) sizing += fmt::format(R"( viewBox="0 0 {} {}")", width, height);
        // Goes before the slash of a self-closing tag. The tag points into the document, so it
        // must not be used after this.
        document.insert(tag.data() - document.data() + tag.size() - tag.ends_with('/'), sizing);
    }
    Bitmap bitmap = Bitmap::FromSvg(document);
    if (bitmap.width == size.x && bitmap.height == size.y) return bitmap;
    Log::Error("The picture {} cannot be drawn", file.string());
    return Bitmap::Filled(size.x, size.y, Color32::From(kClear));
}

}  // namespace engine
