#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// Places its object's children on the tiles of a hexagonal board in the local x-z plane, the farthest tile first.
class BhvHexLayout : public Behaviour<BhvHexLayout> {
public:
    /// Draws a circle about the forward axis.
    using DrawCircle = std::function<void(Vector3 center, float radius, Color color)>;

    /// What the board must fit.
    int width = 3;
    /// The rings that `width` is shared among. At a half or less, the tiles have no size.
    float innerRadius = 2;
    /// For the owner to read.
    float outerRadius = 1.5f;
    /// The number of rings, of which the centre tile is the first.
    int boardRadius = 2;
    /// The tiles of the board that was last worked out, by any layout.
    static inline std::vector<Vector2> hexTiles;

    /// Shows a child on each tile, and hides the spare ones.
    void UpdateLayout();
    /// A debugging aid: `width` about the board, and the cell size about each child that is shown.
    void DrawGizmos(const DrawCircle& drawCircle) const;

    /// The tiles go ring by ring from the centre; with `sortTop`, from the top down and then outwards.
    /// Neighbours lie twice `cellSize` apart.
    static void GetHexLayoutPositions(int boardRadius, float width, float innerRadius, bool sortTop,
                                      std::vector<Vector2>& cellPosArr, float& cellSize);
    /// The smallest board that holds `childCount`, sorted.
    static void GetHexLayoutPositions(int childCount, float innerRadius, std::vector<Vector2>& cellPosArr,
                                      float& cellSize);
    /// The number of rings that `childCount` tiles need.
    static int GetHexLayoutWidth(int childCount);

private:
    float _cellSize = 1;
    std::vector<Vector2> _posArr;
};

}  // namespace kit
