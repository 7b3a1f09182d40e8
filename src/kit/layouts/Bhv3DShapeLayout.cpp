/*
 * Turns a child count into row sizes, those into positions, and these into child transforms.
 * `Rebuild` runs the whole chain through `GetTowerPositions`, which takes its rows from
 * `GetTowerHeights` and places each with `FillRing` or `FillLine`. `_sortPosition` keeps the
 * result, so that `UpdateLayout` can apply it again by itself. The two fillers share the static
 * `_tempList`, so a row must be used or copied before the next one is filled.
 */
#include "kit/layouts/Bhv3DShapeLayout.h"

#include <array>

#include "kit/layouts/Placing.h"

namespace kit {
namespace {

using Shape = Bhv3DShapeLayout::Shape;

const Vector3 kParkingPlace{999};
/// By the number of elements; each one beyond these adds `kRingGrowth`.
constexpr std::array kRingScales{0.0f, 0.0f, 0.5f, 0.67f, 1.0f, 1.05f, 1.15f};
constexpr float kRingGrowth = 0.14f;

/// Adds `copies` more rows of `size`, if the stack has such a row.
void RepeatRow(std::vector<int>& rows, int size, int copies) {
    // Inserting next to the equal row keeps rows of one size together, which the tier count in
    // `GetTowerPositions` relies on.
    const auto first = std::ranges::find(rows, size);
    if (first != rows.end()) rows.insert(first, static_cast<std::size_t>(copies), size);
}

/// The radius of a ring or the width of a line, for a row of `count` elements that is the `tier`th distinct size.
float RowExtent(Shape shape, const Bhv3DShapeLayout::TowerInfo& info, Vector3 cellSize, int count, float tier) {
    // The scale is a diameter, hence the half. It passes 2 at 13 elements, and from there on the
    // radius stays at one cell width.
    if (shape == Shape::Tower && info.autoSize) {
        return std::min(Bhv3DShapeLayout::GetRadiusScaleByCount(count) * cellSize.x / 2, cellSize.x);
    }
    const float bottom = info.autoSize ? cellSize.x * static_cast<float>(info.bottomCount) : info.bottomRadius;
    const float step = info.autoSize ? cellSize.x : info.offsetRadius;
    // With automatic sizes and a cell width of 2, rows of 5, 4 and 3 get the widths 10, 8 and 6.
    // The lower limit stops further tiers from shrinking to nothing or below.
    return std::max(bottom - step * tier, shape == Shape::Plane ? cellSize.z : cellSize.x);
}

}  // namespace

void Bhv3DShapeLayout::Rebuild() {
    if (shape == Shape::Tower || shape == Shape::Heap || shape == Shape::Plane) {
        _sortPosition = GetTowerPositions(cellSize, object().childCount(), shape, towerInfo);
    }
    UpdateLayout();
}

void Bhv3DShapeLayout::UpdateLayout() const {
    for (int index = 0; index < object().childCount(); ++index) {
        // Whole rows may leave more positions than children; the surplus is ignored.
        if (index < std::ssize(_sortPosition)) {
            object().child(index).SetLocalPosition(_sortPosition[index]);
        } else {
            object().child(index).SetPosition(kParkingPlace);
        }
    }
}

std::vector<Vector3> Bhv3DShapeLayout::GetTowerPositions(Vector3 cellSize, int childCount, Shape shape,
                                                         const TowerInfo& towerInfo) {
    TowerInfo info = towerInfo;
    if (info.autoSize) info.bottomCount = GetFitTowerBottomCount(childCount, info.bottomCount, info.offsetCount, 1);
    // The fillers return one place even for an empty row, so such a bottom row has to be turned
    // away here.
    if (info.bottomCount < 1) return {};

    const std::vector<int> rows = GetTowerHeights(childCount, info.bottomCount, info.offsetCount);
    // Centres a plane along z: three rows have their middle at 1, so they lie at -1, 0 and 1 cell
    // depths.
    const float middleRow = static_cast<float>(std::ssize(rows) - 1) / 2;
    std::vector<Vector3> positions;
    float tier = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Rows of one size always follow each other.
        if (row > 0 && rows[row] != rows[row - 1]) ++tier;
        const float extent = RowExtent(shape, info, cellSize, rows[row], tier);
        const auto level = static_cast<float>(row);
        const Vector3 shift =
            shape == Shape::Plane ? Vector3(0, 0, cellSize.z * (level - middleRow)) : Vector3(0, cellSize.y * level, 0);
        const auto& places = shape == Shape::Tower ? FillRing(extent, rows[row], -tier * info.offsetTowerSpin)
                                                   : FillLine(extent, rows[row]);
        for (const Vector3& place : places) positions.push_back(place + shift);
    }
    return positions;
}

std::vector<int> Bhv3DShapeLayout::GetTowerHeights(int childCount, int bottomCount, int offsetCount) {
    std::vector<int> rows;
    int remaining = childCount;
    int widest = bottomCount == 0 ? 1 : bottomCount;
    for (int size = bottomCount; remaining > 0;) {
        rows.push_back(size);
        remaining -= size;
        size -= offsetCount;
        widest = std::max(widest, size);
        if (size < 1) break;
    }
    if (remaining <= 0 || widest < 1) return rows;

    // For 12 children, a bottom row of 4 and an offset of 1, the taper 4, 3, 2, 1 leaves 2 over.
    // That is no whole row of 4, so the remainder adds one: 4, 4, 3, 2, 1, with room for 14.
    RepeatRow(rows, widest, remaining / widest);
    if (remaining % widest > 0) RepeatRow(rows, widest, 1);
    return rows;
}

int Bhv3DShapeLayout::GetFitTowerBottomCount(int childCount, int maxBottom, int offsetCount, int topCount) {
    // Without a taper the loop below would see no size but `topCount`, so the children or the
    // limit decide instead.
    if (offsetCount == 0) return std::min(maxBottom, childCount);
    int last = topCount;
    // Counts down from the top row: with an offset of 1 and a top of 1, 7 children use up 1, 2, 3
    // and part of 4, so the bottom row is 4.
    for (int size = topCount; childCount > 0; size += offsetCount) {
        last = size;
        childCount -= size;
        // Rows that have shrunk to nothing would never use the rest up.
        if (size < 1 && offsetCount < 0) break;
    }
    return last < 1 ? 1 : std::min(maxBottom, last);
}

float Bhv3DShapeLayout::GetRadiusScaleByCount(int height) {
    constexpr int kLastListed = static_cast<int>(kRingScales.size()) - 1;
    if (height >= 0 && height <= kLastListed) return kRingScales[height];
    return kRingScales.back() + static_cast<float>(height - kLastListed) * kRingGrowth;
}

std::vector<Vector3> Bhv3DShapeLayout::GetLinePositions(float width, int count, float /*offsetZ*/) {
    // Returning by value copies the shared list, so the caller's result outlasts the next fill.
    return FillLine(width, count);
}

std::vector<Vector3> Bhv3DShapeLayout::GetRingPositions(float radius, int count, float offsetAngle) {
    return FillRing(radius, count, offsetAngle);
}

const std::vector<Vector3>& Bhv3DShapeLayout::FillLine(float width, int count) {
    _tempList.assign(std::max(count, 1), Vector3(0));
    for (int index = 0; index < count; ++index) {
        // Four elements on a width of 8 land on -3, -1, 1 and 3.
        _tempList[index].x = ((static_cast<float>(index) + 0.5f) / static_cast<float>(count) - 0.5f) * width;
    }
    return _tempList;
}

const std::vector<Vector3>& Bhv3DShapeLayout::FillRing(float radius, int count, float offsetAngle) {
    _tempList.assign(std::max(count, 1), Vector3(0));
    if (count < 2) return _tempList;
    const float step = 360 / static_cast<float>(count);
    for (int index = 0; index < count; ++index) {
        _tempList[index] = OnGroundCircle(radius, offsetAngle + step * static_cast<float>(index));
    }
    return _tempList;
}

}  // namespace kit
