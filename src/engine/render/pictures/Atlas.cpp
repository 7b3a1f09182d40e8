#include "engine/render/pictures/Atlas.h"

#include <limits>
#include <numeric>

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.85f;
constexpr float kLeastScale = 0.01f;

int RoundUp(int texels) {
    return (texels + Atlas::kAlignment - 1) / Atlas::kAlignment * Atlas::kAlignment;
}

/// Puts each cell as near to the top as those before it allow.
class Skyline {
public:
    explicit Skyline(int width) : depths_(width / Atlas::kAlignment) {}

    glm::ivec2 Place(glm::ivec2 size) {
        const int columns = size.x / Atlas::kAlignment;
        glm::ivec2 best{0, std::numeric_limits<int>::max()};
        for (int column = 0; column + columns <= std::ssize(depths_); ++column) {
            if (column > 0 && depths_[column] == depths_[column - 1]) continue;
            const int depth = *std::max_element(depths_.begin() + column, depths_.begin() + column + columns);
            if (depth < best.y) best = {column, depth};
        }
        std::fill_n(depths_.begin() + best.x, columns, best.y + size.y);
        return {best.x * Atlas::kAlignment, best.y};
    }
    int depth() const { return std::ranges::max(depths_); }

private:
    std::vector<int> depths_;
};

}  // namespace

Atlas& Atlas::Instance() {
    return Lasting<Atlas>();
}

Atlas::Atlas() {
    Add(std::make_shared<TextureData>(TextureData{.width = 1, .height = 1, .pixels = Bitmap::Filled(1, 1, {})}));

    const std::filesystem::path folder = Resources::root() / "pictures";
    std::error_code missing;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    std::ranges::sort(files);
    for (const auto& file : files) {
        auto picture = TextureData::FromSvgFile(file);
        if (!picture) {
            Log::Error("The picture {} tells no size", file.string());
            continue;
        }
        Add(std::move(picture));
        byPath_[file.lexically_relative(folder).replace_extension().generic_string()] = pictures_.back();
    }
    Pack();
}

void Atlas::Add(std::shared_ptr<TextureData> picture) {
    picture->index = static_cast<int>(pictures_.size());
    pictures_.emplace_back(std::move(picture));
}

void Atlas::Arrange(float scale, int maxSide) {
    scale_ = scale;
    Pack();
    while (std::max(size_.x, size_.y) > maxSide && scale_ > kLeastScale) {
        scale_ *= kShrinkStep;
        Pack();
    }
}

void Atlas::SetCoverage(int index, const Bitmap& smallest) {
    Coverage& coverage = coverage_[index];
    coverage.size = {smallest.width, smallest.height};
    coverage.blocks.assign(smallest.pixels.size(), 0);
    // Each texel that holds anything marks its block and the eight around it.
    for (int y = 0; y < smallest.height; ++y) {
        for (int x = 0; x < smallest.width; ++x) {
            if (smallest.at(x, y).a == 0) continue;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, smallest.height - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, smallest.width - 1); ++nx)
                    coverage.blocks[static_cast<std::size_t>(ny) * smallest.width + nx] = 1;
            }
        }
    }
}

void Atlas::SetOpacity(int index, const Bitmap& largest) {
    Coverage& coverage = coverage_[index];
    const glm::ivec2 blocks = coverage.size;
    std::vector<char> full(coverage.blocks.size(), 0);
    for (int row = 0; row < blocks.y; ++row) {
        for (int column = 0; column < blocks.x; ++column) {
            const auto opaque = [&] {
                for (int y = row * kAlignment; y < std::min((row + 1) * kAlignment, largest.height); ++y) {
                    for (int x = column * kAlignment; x < std::min((column + 1) * kAlignment, largest.width); ++x)
                        if (largest.at(x, y).a != 255) return false;
                }
                return true;
            };
            full[static_cast<std::size_t>(row) * blocks.x + column] = opaque();
        }
    }
    // What lies beyond the cell is never sampled: the picture itself ends half a block of the smallest level inside.
    const auto isFull = [&](int x, int y) {
        return x < 0 || y < 0 || x >= blocks.x || y >= blocks.y || full[static_cast<std::size_t>(y) * blocks.x + x];
    };
    coverage.opaque.assign(full.size(), 0);
    for (int row = 0; row < blocks.y; ++row) {
        for (int column = 0; column < blocks.x; ++column) {
            bool all = true;
            for (int y = row - 1; y <= row + 1 && all; ++y) {
                for (int x = column - 1; x <= column + 1 && all; ++x) all = isFull(x, y);
            }
            coverage.opaque[static_cast<std::size_t>(row) * blocks.x + column] = all;
        }
    }
}

void Atlas::Pack() {
    cells_.clear();
    coverage_.assign(pictures_.size(), {});
    double area = 0;
    int widest = 0;
    for (const Texture& picture : pictures_) {
        const glm::ivec2 padded = picture.data()->TexelSize(scale_) + 2 * kMargin;
        const glm::ivec2 size{RoundUp(padded.x), RoundUp(padded.y)};
        cells_.push_back({.size = size});
        area += static_cast<double>(size.x) * size.y;
        widest = std::max(widest, size.x);
    }
    size_.x = std::max(widest, RoundUp(static_cast<int>(std::sqrt(area))));

    std::vector<int> largestFirst(cells_.size());
    std::iota(largestFirst.begin(), largestFirst.end(), 0);
    std::ranges::sort(largestFirst, std::greater(),
                      [this](int index) { return std::max(cells_[index].size.x, cells_[index].size.y); });
    Skyline skyline(size_.x);
    for (const int index : largestFirst) cells_[index].corner = skyline.Place(cells_[index].size);
    size_.y = skyline.depth();

    for (const Texture& picture : pictures_) {
        Cell& cell = cells_[picture.data()->index];
        const Vector2 texels = picture.data()->TexelSize(scale_);
        const Vector2 lowerLeft = Vector2(cell.corner + kMargin) + Vector2(0, texels.y);
        cell.uv = {lowerLeft / Vector2(size_), Vector2(texels.x, -texels.y) / Vector2(size_)};
    }
}

}  // namespace engine
