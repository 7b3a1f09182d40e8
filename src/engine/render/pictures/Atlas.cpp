#include "engine/render/pictures/Atlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <numeric>
#include <ranges>
#include <sstream>
#include <tuple>

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.85f;
constexpr float kLeastScale = 0.01f;
/// The widths of a sheet that are tried, against the side of a square of its cells' area.
constexpr float kNarrowest = 0.8f, kWidest = 1.3f, kWidthStep = 0.025f;

int RoundUp(int texels) {
    return (texels + Atlas::kAlignment - 1) / Atlas::kAlignment * Atlas::kAlignment;
}

/// Puts each cell as near to the top, then to the left, as those before it allow: into any room that they leave free,
/// beneath them too, and not only onto the outline of their lowest edges, where the room beneath a wide cell laid over
/// a narrow one would be lost. The rooms are kept whole: each is as large as it can be, so that they may overlap.
class Rooms {
public:
    explicit Rooms(int width) : rooms_{{{0, 0}, {width / Atlas::kAlignment, kDeepest}}} {}

    /// Where a cell of `size` texels, both multiples of `Atlas::kAlignment` and the width no more than the sheet's,
    /// goes.
    glm::ivec2 Place(glm::ivec2 size) {
        const glm::ivec2 blocks = size / Atlas::kAlignment;
        const Room* best = nullptr;
        for (const Room& room : rooms_) {
            if (room.size.x < blocks.x || room.size.y < blocks.y) continue;
            if (!best || std::tie(room.min.y, room.min.x) < std::tie(best->min.y, best->min.x)) best = &room;
        }
        const Room taken{best->min, blocks};
        depth_ = std::max(depth_, taken.min.y + taken.size.y);
        // Each room that the cell overlaps gives way to the up to four largest rooms around the cell within it.
        std::vector<Room>& kept = kept_;
        std::vector<Room>& pieces = pieces_;
        kept.clear();
        pieces.clear();
        for (const Room& room : rooms_) {
            if (!room.Overlaps(taken)) {
                kept.push_back(room);
                continue;
            }
            const glm::ivec2 end = room.min + room.size, takenEnd = taken.min + taken.size;
            if (taken.min.x > room.min.x) pieces.push_back({room.min, {taken.min.x - room.min.x, room.size.y}});
            if (takenEnd.x < end.x) pieces.push_back({{takenEnd.x, room.min.y}, {end.x - takenEnd.x, room.size.y}});
            if (taken.min.y > room.min.y) pieces.push_back({room.min, {room.size.x, taken.min.y - room.min.y}});
            if (takenEnd.y < end.y) pieces.push_back({{room.min.x, takenEnd.y}, {room.size.x, end.y - takenEnd.y}});
        }
        // Rooms within others are dropped. A kept room lay within no other before, nor does it lie within a piece,
        // for that lies within a room that overlapped the cell, which the kept one did not.
        const auto within = [&](std::size_t piece) {
            for (std::size_t other = 0; other < pieces.size(); ++other) {
                if (other == piece) continue;
                if (pieces[other].Holds(pieces[piece]) && (pieces[other] != pieces[piece] || other < piece))
                    return true;
            }
            return std::ranges::any_of(kept, [&](const Room& room) { return room.Holds(pieces[piece]); });
        };
        for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            if (!within(piece)) kept.push_back(pieces[piece]);
        }
        rooms_.swap(kept);
        return taken.min * Atlas::kAlignment;
    }
    /// In texels.
    int depth() const { return depth_ * Atlas::kAlignment; }

private:
    /// In blocks of `Atlas::kAlignment` texels a side.
    struct Room {
        glm::ivec2 min, size;
        bool operator==(const Room&) const = default;
        bool Overlaps(const Room& other) const {
            return min.x < other.min.x + other.size.x && other.min.x < min.x + size.x &&
                   min.y < other.min.y + other.size.y && other.min.y < min.y + size.y;
        }
        bool Holds(const Room& other) const {
            return min.x <= other.min.x && min.y <= other.min.y && other.min.x + other.size.x <= min.x + size.x &&
                   other.min.y + other.size.y <= min.y + size.y;
        }
    };
    /// Deeper than any sheet.
    static constexpr int kDeepest = std::numeric_limits<int>::max() / 2;

    std::vector<Room> rooms_;
    /// Room for `Place` to work in.
    std::vector<Room> kept_, pieces_;
    int depth_ = 0;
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
    ReadSheets(Resources::root() / "picture-sheets.txt");
    Pack();
}

void Atlas::ReadSheets(const std::filesystem::path& file) {
    homes_.assign(pictures_.size(), 1u);
    std::ifstream stream(file);
    if (!stream) return;
    // A path, a folder of them ending in '/', or '*'; each with the bits of its sheets.
    std::vector<std::pair<std::string, unsigned>> rules;
    for (std::string line; std::getline(stream, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string path, name;
        if (!(words >> path)) continue;
        unsigned sheets = 0;
        while (words >> name) {
            auto known = std::ranges::find(sheetNames_, name);
            if (known == sheetNames_.end()) {
                if (std::ssize(sheetNames_) == kMostSheets) {
                    Log::Error("The atlas has room for {} sheets, not for {}", kMostSheets, name);
                    continue;
                }
                known = sheetNames_.insert(sheetNames_.end(), name);
            }
            sheets |= 1u << (known - sheetNames_.begin());
        }
        const bool names =
            path == "*" ||
            (path.ends_with('/')
                 ? std::ranges::any_of(byPath_, [&](const auto& entry) { return entry.first.starts_with(path); })
                 : byPath_.contains(path));
        if (sheets == 0 || !names) {
            Log::Error("The sheets file's line \"{}\" names no picture or no sheet", line);
            continue;
        }
        rules.emplace_back(path, sheets);
    }
    // The most particular line decides: a path, then the longest folder, then '*'.
    const auto particularity = [](const std::string& rule) {
        return rule == "*" ? 0 : rule.ends_with('/') ? static_cast<int>(rule.size()) : std::numeric_limits<int>::max();
    };
    for (const auto& [path, picture] : byPath_) {
        int best = -1;
        for (const auto& [rule, sheets] : rules) {
            const bool fits = rule == "*" || rule == path || (rule.ends_with('/') && path.starts_with(rule));
            if (fits && particularity(rule) > best) {
                best = particularity(rule);
                homes_[picture.data()->index] = sheets;
            }
        }
    }
    homes_[white().data()->index] = (1u << sheetCount()) - 1;
}

void Atlas::Add(std::shared_ptr<TextureData> picture) {
    picture->index = static_cast<int>(pictures_.size());
    pictures_.emplace_back(std::move(picture));
}

void Atlas::Arrange(float scale, int maxSide) {
    scale_ = scale;
    Pack();
    const auto largestSide = [this] {
        return std::ranges::max(sizes_ |
                                std::views::transform([](glm::ivec2 size) { return std::max(size.x, size.y); }));
    };
    while (largestSide() > maxSide && scale_ > kLeastScale) {
        scale_ *= kShrinkStep;
        Pack();
    }
}

namespace {

/// `Coverage::size`, `blocks` and `filled`, from the smallest level.
void FindBlocks(Atlas::Coverage& coverage, const Bitmap& smallest) {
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
    coverage.filled.clear();
    coverage.filledBlocks = static_cast<std::size_t>(std::ranges::count(coverage.blocks, 1));
    for (int row = 0; row < coverage.size.y; ++row) {
        for (int column = 0; column < coverage.size.x;) {
            if (!coverage.blocks[static_cast<std::size_t>(row) * coverage.size.x + column]) {
                ++column;
                continue;
            }
            const int left = column;
            while (column < coverage.size.x &&
                   coverage.blocks[static_cast<std::size_t>(row) * coverage.size.x + column])
                ++column;
            const auto above = std::ranges::find_if(coverage.filled, [&](const Atlas::Coverage::Rectangle& run) {
                return run.left == left && run.right == column && run.bottom == row;
            });
            if (above != coverage.filled.end()) {
                above->bottom = row + 1;
            } else {
                coverage.filled.push_back({left, column, row, row + 1});
            }
        }
    }
}

}  // namespace

bool Atlas::Coverage::HoldsAnything(glm::ivec2 first, glm::ivec2 last) const {
    if (held.empty()) return true;
    // What lies beyond the cell is never sampled: no level mixes two pictures.
    first = glm::max(first, glm::ivec2(0));
    last = glm::min(last, size * kAlignment - 1);
    if (first.x > last.x || first.y > last.y) return false;
    const glm::ivec2 firstBlock = first / kAlignment, lastBlock = last / kAlignment;
    const int across = size.x * kAlignment / kSquare;
    for (int row = firstBlock.y; row <= lastBlock.y; ++row) {
        for (int column = firstBlock.x; column <= lastBlock.x; ++column) {
            if (!held[static_cast<std::size_t>(row) * size.x + column]) continue;
            // The block's squares that the texels reach.
            const glm::ivec2 low = glm::max(first, glm::ivec2{column, row} * kAlignment) / kSquare;
            const glm::ivec2 high = glm::min(last, glm::ivec2{column + 1, row + 1} * kAlignment - 1) / kSquare;
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) {
                    if (squares[static_cast<std::size_t>(y) * across + x]) return true;
                }
            }
        }
    }
    return false;
}

std::uint8_t Atlas::Coverage::RoundKinds(int row, int first, int last) const {
    const glm::ivec2 texels = size * kAlignment;
    if (round.empty() || row < 0 || row >= texels.y || first < 0 || last >= texels.x) return 0;
    // Two bits a texel, the lower for `kMost`: up to 29 texels a word, however the row lies in the bytes.
    constexpr std::uint64_t kMostBits = 0x5555555555555555ULL, kLeastBits = kMostBits << 1;
    std::uint8_t alike = kMost | kLeast;
    const std::size_t end = 2 * (static_cast<std::size_t>(row) * texels.x + last + 1);
    for (std::size_t bit = 2 * (static_cast<std::size_t>(row) * texels.x + first); bit < end && alike != 0;) {
        const std::size_t byte = bit / 8;
        std::uint64_t word = 0;
        std::memcpy(&word, round.texels.data() + byte, std::min<std::size_t>(8, round.texels.size() - byte));
        word >>= bit % 8;
        const std::size_t taken = std::min(64 - bit % 8, end - bit);
        const std::uint64_t within = taken == 64 ? ~0ULL : (1ULL << taken) - 1;
        if ((word & within & kMostBits) != (within & kMostBits)) alike &= ~kMost;
        if ((word & within & kLeastBits) != (within & kLeastBits)) alike &= ~kLeast;
        bit += taken;
    }
    return alike;
}

std::uint8_t Atlas::Coverage::RoundKindsAround(glm::ivec2 first, glm::ivec2 last) const {
    const glm::ivec2 texels = size * kAlignment;
    if (round.empty() || first.x < 0 || first.y < 0 || last.x >= texels.x || last.y >= texels.y) return 0;
    constexpr int kBlock = Round::kBlock;
    const int across = (texels.x + kBlock - 1) / kBlock;
    std::uint8_t alike = kMost | kLeast;
    for (int y = first.y / kBlock; y <= last.y / kBlock && alike != 0; ++y) {
        for (int x = first.x / kBlock; x <= last.x / kBlock; ++x)
            alike &= round.blocks[static_cast<std::size_t>(y) * across + x];
    }
    return alike;
}

Vector2 Atlas::Middle(glm::ivec2 size) {
    return Vector2(static_cast<float>(kMargin)) + Vector2(size) / 2.0f;
}

namespace {

/// Of texels that lie about `centre`, in rings a texel wide: in each ring, channel by channel, the texels near its
/// most are of one kind, and those near its least of the other. Each kind is told by its mean, and the radius where
/// that lies, and between two rings followed along the line between their means: a fall or rise is not taken for a
/// change of kind. A texel is of a kind where it lies within `Atlas::Coverage::kRoundStep` of the kind's mean at any
/// radius within `reach` of its own. Only every `stride`th texel of every `stride`th row is looked at.
class Rings {
public:
    Rings(const Bitmap& bitmap, glm::ivec2 texels, Vector2 centre, int stride, float reach)
        : bitmap_(bitmap),
          texels_(texels),
          centre_(centre),
          stride_(stride),
          reach_(reach),
          rings_(static_cast<std::size_t>(glm::length(glm::max(centre, Vector2(texels) - centre))) + 2),
          highest_(rings_, {0, 0, 0, 0}),
          lowest_(rings_, {255, 255, 255, 255}),
          most_(rings_),
          least_(rings_) {
        Each([&](glm::ivec2, float r, std::size_t c, int value) {
            const auto ring = static_cast<std::size_t>(r);
            highest_[ring][c] = static_cast<std::uint8_t>(std::max<int>(highest_[ring][c], value));
            lowest_[ring][c] = static_cast<std::uint8_t>(std::min<int>(lowest_[ring][c], value));
        });
        Each([&](glm::ivec2, float r, std::size_t c, int value) {
            const auto ring = static_cast<std::size_t>(r);
            for (auto [kinds, near] : {std::pair{&most_, value + kNear >= highest_[ring][c]},
                                       std::pair{&least_, value <= lowest_[ring][c] + kNear}}) {
                if (!near) continue;
                Kind& kind = (*kinds)[ring][c];
                kind.value += static_cast<float>(value);
                kind.at += r;
                ++kind.count;
            }
        });
        for (auto* kinds : {&most_, &least_}) {
            for (auto& ring : *kinds) {
                for (Kind& kind : ring) {
                    kind.value /= std::max(kind.count, 1.0f);
                    kind.at /= std::max(kind.count, 1.0f);
                }
            }
        }
    }

    /// Calls `visit(texel, kinds)` for each texel looked at.
    template <class Visit>
    void Kinds(Visit&& visit) const {
        glm::ivec2 texel{-1};
        std::uint8_t kinds = 0;
        Each([&](glm::ivec2 at, float r, std::size_t c, int value) {
            if (at != texel) {
                if (texel.x >= 0) visit(texel, kinds);
                texel = at;
                kinds = Atlas::Coverage::kMost | Atlas::Coverage::kLeast;
            }
            const auto off = [&](const std::vector<std::array<Kind, 4>>& kind) {
                const auto away = [&](float within) {
                    return std::abs(static_cast<float>(value) - Along(kind, within, c)) > Atlas::Coverage::kRoundStep;
                };
                return away(r) || (reach_ > 0 && (away(r - reach_) || away(r + reach_)));
            };
            if (off(most_)) kinds &= ~Atlas::Coverage::kMost;
            if (off(least_)) kinds &= ~Atlas::Coverage::kLeast;
        });
        if (texel.x >= 0) visit(texel, kinds);
    }

private:
    static constexpr int kNear = 2 * Atlas::Coverage::kRoundStep;
    static constexpr std::array kChannels{&Color32::r, &Color32::g, &Color32::b, &Color32::a};
    struct Kind {
        float value = 0, at = 0, count = 0;
    };

    template <class Visit>
    void Each(Visit&& visit) const {
        for (int y = 0; y < texels_.y; y += stride_) {
            for (int x = 0; x < texels_.x; x += stride_) {
                const Color32 texel = bitmap_.at(x, y);
                const float r = glm::length(Vector2(x, y) + 0.5f - centre_);
                for (std::size_t c = 0; c < kChannels.size(); ++c)
                    visit(glm::ivec2{x, y}, r, c, static_cast<int>(texel.*kChannels[c]));
            }
        }
    }

    /// A kind's mean at `r`, along the line to the neighbouring ring's on that side.
    float Along(const std::vector<std::array<Kind, 4>>& kinds, float r, std::size_t c) const {
        const auto ring = static_cast<std::size_t>(std::clamp(r, 0.0f, static_cast<float>(rings_ - 1)));
        const Kind here = kinds[ring][c];
        const std::size_t other = r >= here.at ? ring + 1 : ring - 1;
        if (other >= rings_ || kinds[other][c].count == 0 || kinds[other][c].at == here.at) return here.value;
        const Kind there = kinds[other][c];
        return std::lerp(here.value, there.value, std::clamp((r - here.at) / (there.at - here.at), 0.0f, 1.0f));
    }

    const Bitmap& bitmap_;
    glm::ivec2 texels_;
    Vector2 centre_;
    int stride_;
    float reach_;
    std::size_t rings_;
    std::vector<std::array<std::uint8_t, 4>> highest_, lowest_;
    std::vector<std::array<Kind, 4>> most_, least_;
};

}  // namespace

bool Atlas::MayBeRound(glm::ivec2 size) {
    // Too small a picture gains nothing by it.
    constexpr int kLeastSide = 64;
    return size.x == size.y && size.x >= kLeastSide;
}

Atlas::Coverage::Round Atlas::Roundness(const Bitmap& largest, glm::ivec2 size, glm::ivec2 cell) {
    if (!MayBeRound(size)) return {};
    const glm::ivec2 texels = glm::min(cell, glm::ivec2(largest.width, largest.height));
    const Vector2 middle = Middle(size);
    // A fall drawn about the middle may be rasterised about a point half a texel off it, and then a ring about the
    // middle is not even. Of those points, the one about which the fewest texels are of no kind, on a sample of them.
    constexpr int kSampleStride = 8;
    constexpr float kHalf = 0.5f;
    Vector2 centre = middle;
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    for (const float x : {0.0f, -kHalf, kHalf}) {
        for (const float y : {0.0f, -kHalf, kHalf}) {
            std::size_t none = 0;
            Rings(largest, texels, middle + Vector2(x, y), kSampleStride, 0).Kinds([&](glm::ivec2, std::uint8_t kinds) {
                none += kinds == 0;
            });
            if (none < fewest) {
                fewest = none;
                centre = middle + Vector2(x, y);
            }
        }
    }
    // The picture turns about its middle, so a texel's distance from that centre changes while it turns, by up to
    // the distance between the two times the angle; a kind holds for texels that stay in it meanwhile.
    const float reach = glm::length(centre - middle) * Coverage::kMostTurn;
    // Across the whole cell: those beyond the bitmap are of no kind, and so are the blocks that hold them.
    constexpr int kBlock = Coverage::Round::kBlock;
    const int across = (cell.x + kBlock - 1) / kBlock;
    Coverage::Round packed{
        .texels = std::vector<std::uint8_t>((static_cast<std::size_t>(cell.x) * cell.y + 3) / 4, 0),
        .blocks = std::vector<std::uint8_t>(static_cast<std::size_t>(across) * ((cell.y + kBlock - 1) / kBlock), 0)};
    for (int y = 0; y < texels.y / kBlock; ++y) {
        for (int x = 0; x < texels.x / kBlock; ++x)
            packed.blocks[static_cast<std::size_t>(y) * across + x] = Coverage::kMost | Coverage::kLeast;
    }
    std::size_t holding = 0, round = 0;
    Rings(largest, texels, centre, 1, reach).Kinds([&](glm::ivec2 texel, std::uint8_t of) {
        const std::size_t at = static_cast<std::size_t>(texel.y) * cell.x + texel.x;
        packed.texels[at / 4] |= static_cast<std::uint8_t>(of << (at % 4 * 2));
        packed.blocks[static_cast<std::size_t>(texel.y / kBlock) * across + texel.x / kBlock] &= of;
        const Color32 value = largest.at(texel.x, texel.y);
        if (value.a == 0 && value.r == 0 && value.g == 0 && value.b == 0) return;
        ++holding;
        round += of != 0;
    });
    // Kept only where much of what the picture holds is round: for the others it would be memory for nothing.
    if (4 * round < holding) return {};
    return packed;
}

void Atlas::SetRoundness(int index, Coverage::Round round) {
    coverage_[index].round = std::move(round);
}

namespace {

/// `Coverage::squares`, `held` and `opaque`, from the largest level, once the blocks are known.
void FindOpacity(Atlas::Coverage& coverage, const Bitmap& largest) {
    using Coverage = Atlas::Coverage;
    constexpr int kAlignment = Atlas::kAlignment;
    const glm::ivec2 blocks = coverage.size;
    const int across = blocks.x * kAlignment / Coverage::kSquare;
    coverage.squares.assign(static_cast<std::size_t>(across) * (blocks.y * kAlignment / Coverage::kSquare), false);
    coverage.held.assign(coverage.blocks.size(), 0);
    for (int y = 0; y < std::min(largest.height, blocks.y * kAlignment); ++y) {
        for (int x = 0; x < std::min(largest.width, blocks.x * kAlignment); ++x) {
            if (const Color32 texel = largest.at(x, y); texel.a == 0 && texel.r == 0 && texel.g == 0 && texel.b == 0)
                continue;
            coverage.squares[static_cast<std::size_t>(y / Coverage::kSquare) * across + x / Coverage::kSquare] = true;
            coverage.held[static_cast<std::size_t>(y / kAlignment) * blocks.x + x / kAlignment] = 1;
        }
    }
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

}  // namespace

Atlas::Coverage Atlas::Covering(std::span<const Bitmap, kLevels> levels, glm::ivec2 size) {
    Coverage coverage;
    FindBlocks(coverage, levels.back());
    FindOpacity(coverage, levels.front());
    coverage.middle = Middle(size);
    return coverage;
}

void Atlas::SetCoverage(int index, Coverage coverage) {
    if (coverage.round.empty()) coverage.round = std::move(coverage_[index].round);
    coverage_[index] = std::move(coverage);
}

void Atlas::Pack() {
    cells_.assign(sheetCount(), std::vector<Cell>(pictures_.size()));
    sizes_.assign(sheetCount(), glm::ivec2(0));
    coverage_.assign(pictures_.size(), {});
    for (int sheet = 0; sheet < sheetCount(); ++sheet) Pack(sheet);
}

void Atlas::Pack(int sheet) {
    std::vector<Cell>& cells = cells_[sheet];
    std::vector<int> members;
    double area = 0;
    int widest = 0;
    for (const Texture& picture : pictures_) {
        const int index = picture.data()->index;
        if (!OnSheet(index, sheet)) continue;
        const glm::ivec2 padded = picture.data()->TexelSize(scale_) + 2 * kMargin;
        const glm::ivec2 size{RoundUp(padded.x), RoundUp(padded.y)};
        cells[index].size = size;
        members.push_back(index);
        area += static_cast<double>(size.x) * size.y;
        widest = std::max(widest, size.x);
    }
    // The white first, into the top left corner, where it is on every sheet; then the others, tallest or largest
    // first, into a few widths: of these, the one that leaves the least room unused. A sheet of a few large pictures
    // may fit best as narrow as the widest of them, where they lie one below another.
    const int white = this->white().data()->index;
    const auto tallest = [&](int index) {
        return std::tuple(index == white, cells[index].size.y, cells[index].size.x);
    };
    const auto largest = [&](int index) {
        return std::pair(index == white, std::max(cells[index].size.x, cells[index].size.y));
    };
    const int least = std::max(widest, RoundUp(static_cast<int>(std::sqrt(area) * kNarrowest)));
    const int step = std::max(RoundUp(static_cast<int>(std::sqrt(area) * kWidthStep)), kAlignment);
    std::vector<int> widths;
    if (widest < least) widths.push_back(widest);
    for (int width = least; width <= std::max(least, static_cast<int>(std::sqrt(area) * kWidest)); width += step)
        widths.push_back(width);
    glm::ivec2& sheetSize = sizes_[sheet];
    double smallest = std::numeric_limits<double>::max();
    std::vector<int> best;
    for (const bool byHeight : {true, false}) {
        if (byHeight) {
            std::ranges::sort(members, std::greater(), tallest);
        } else {
            std::ranges::sort(members, std::greater(), largest);
        }
        for (const int width : widths) {
            Rooms rooms(width);
            // A width is given up once it is as deep as the best one found is large.
            const auto worse = [&] { return static_cast<double>(width) * rooms.depth() >= smallest; };
            for (const int index : members) {
                rooms.Place(cells[index].size);
                if (worse()) break;
            }
            if (!worse()) {
                smallest = static_cast<double>(width) * rooms.depth();
                sheetSize = {width, rooms.depth()};
                best = members;
            }
        }
    }
    Rooms rooms(sheetSize.x);
    for (const int index : best) cells[index].corner = rooms.Place(cells[index].size);

    for (const int index : members) {
        Cell& cell = cells[index];
        const Vector2 texels = pictures_[index].data()->TexelSize(scale_);
        const Vector2 lowerLeft = Vector2(cell.corner + kMargin) + Vector2(0, texels.y);
        cell.uv = {lowerLeft / Vector2(sheetSize), Vector2(texels.x, -texels.y) / Vector2(sheetSize)};
    }
}

}  // namespace engine
