/*
 * Builds a hexagonal board ring by ring and puts children on its tiles. `GetHexLayoutPositions`
 * works in the shared `hexTiles` and copies the tiles out, so a later board leaves earlier results
 * alone. `UpdateLayout` keeps its copy and the cell size, which `DrawGizmos` reads. The overload
 * by child count first gets its rings from `GetHexLayoutWidth`.
 */
#include "kit/layouts/BhvHexLayout.h"

#include "kit/layouts/Placing.h"

namespace kit {
namespace {

constexpr int kCorners = 6;
constexpr float kRoot3 = std::numbers::sqrt3_v<float>;
/// In the order of tiles, a step down outweighs this many steps outwards.
constexpr float kHeightWeight = 100;

// The tighter direction decides: width 3 and inner radius 2 give 3 / 5 = 0.6 and 3 / 5.196 =
// 0.577, and the smaller one makes a cell size of 0.5.
float CellSizeFor(float width, float innerRadius) {
    const float across = 3 * innerRadius - 1;
    const float along = (2 * innerRadius - 1) * kRoot3;
    return along > 0 ? std::min(width / across, width / along) * kRoot3 / 2 : 0;
}

/// Corner 1 lies straight above the centre; the others follow anticlockwise.
Vector2 TowardsCorner(int corner) {
    const Vector3 way = OnGroundCircle(1, 30 + 60 * static_cast<float>(corner));
    return {way.x, way.z};
}

}  // namespace

void BhvHexLayout::UpdateLayout() {
    GetHexLayoutPositions(boardRadius, static_cast<float>(width), innerRadius, true, _posArr, _cellSize);
    ShowFirstChildren(object(), _posArr.size(), [this](Object& child, std::size_t index) {
        const Vector2 tile = _posArr.at(index);
        child.SetLocalPosition({tile.x, 0, tile.y});
    });
}

void BhvHexLayout::DrawGizmos(const DrawCircle& drawCircle) const {
    drawCircle(object().position(), static_cast<float>(width), kWhite);
    for (const Object* child : object().children()) {
        if (child->active()) drawCircle(child->position(), _cellSize, kWhite);
    }
}

void BhvHexLayout::GetHexLayoutPositions(int boardRadius, float width, float innerRadius, bool sortTop,
                                         std::vector<Vector2>& cellPosArr, float& cellSize) {
    cellSize = CellSizeFor(width, innerRadius);
    hexTiles.assign(1, Vector2(0));
    for (int ring = 1; ring < boardRadius; ++ring) {
        for (int corner = 1; corner <= kCorners; ++corner) {
            const Vector2 start = TowardsCorner(corner) * static_cast<float>(ring);
            // Walks from one corner towards the next and stops a step short of it, as that corner
            // starts its own side. Ring 2 thus gets 6 * 2 = 12 tiles, none twice.
            for (int step = 0; step < ring; ++step) {
                hexTiles.push_back((start + TowardsCorner(corner + 2) * static_cast<float>(step)) * (2 * cellSize));
            }
        }
    }
    // Tiles mirrored left and right have practically the same key, so which of them comes first is
    // not settled.
    if (sortTop) std::ranges::sort(hexTiles, {}, [](Vector2 at) { return std::abs(at.x) - kHeightWeight * at.y; });
    cellPosArr = hexTiles;
}

void BhvHexLayout::GetHexLayoutPositions(int childCount, float innerRadius, std::vector<Vector2>& cellPosArr,
                                         float& cellSize) {
    GetHexLayoutPositions(GetHexLayoutWidth(childCount), 2 * innerRadius, innerRadius, true, cellPosArr, cellSize);
}

int BhvHexLayout::GetHexLayoutWidth(int childCount) {
    int rings = 0;
    // Eight children leave 7 after the centre, 1 after ring 1 and -11 after ring 2, so they need 3
    // rings.
    for (int left = childCount; left > 0; ++rings) left -= std::max(kCorners * rings, 1);
    return rings;
}

}  // namespace kit
