#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// Stacks its object's children in rows, each with fewer elements than the one before.
class Bhv3DShapeLayout : public Behaviour<Bhv3DShapeLayout> {
public:
    enum class Shape {
        /// Rings, one above the other.
        Tower,
        /// Lines along x, one above the other.
        Heap,
        /// Lines along x, side by side along z.
        Plane,
    };

    struct TowerInfo {
        int bottomCount = 0;
        /// The bottom ring's radius, or the bottom line's width.
        float bottomRadius = 0;
        /// For the owner to read: the bottom ring starts on the x axis.
        float bottomSpin = 0;
        // What a row loses in elements, and each new row size in radius and in degrees.
        int offsetCount = 0;
        float offsetRadius = 0;
        float offsetTowerSpin = 0;
        /// The radii follow from the cell size, and `bottomCount` is only an upper limit.
        bool autoSize = false;
    };

    TowerInfo towerInfo;
    /// An element's width, a row's height, and a row's depth in a plane.
    Vector3 cellSize{0};
    Shape shape = Shape::Tower;

    /// Works the positions out and applies them. For after the settings or the children have changed.
    void Rebuild();
    /// Applies the positions of the last `Rebuild`. A child that has none is parked far out of sight.
    void UpdateLayout() const;

    /// Whole rows from the bottom up, so there may be more than `childCount`. None for a bottom row without elements.
    static std::vector<Vector3> GetTowerPositions(Vector3 cellSize, int childCount, Shape shape,
                                                  const TowerInfo& towerInfo);
    /// The rows' sizes from the bottom up. Elements that the taper has no room for get more of the largest row.
    static std::vector<int> GetTowerHeights(int childCount, int bottomCount, int offsetCount);
    /// The bottom row that `childCount` elements need below a top row of `topCount`, but no more than `maxBottom`.
    static int GetFitTowerBottomCount(int childCount, int maxBottom, int offsetCount, int topCount);
    /// The diameter, in elements' widths, of a ring of `height` elements.
    static float GetRadiusScaleByCount(int height);

    // For a count below 2, each of these gives the origin alone.
    /// The middles of `count` equal parts of a line along x, centred on the origin.
    static std::vector<Vector3> GetLinePositions(float width, int count, float offsetZ = 0);
    static std::vector<Vector3> GetRingPositions(float radius, int count, float offsetAngle);

private:
    // Each fills `_tempList`, so that a stack needs no list for each of its rows.
    static const std::vector<Vector3>& FillLine(float width, int count);
    static const std::vector<Vector3>& FillRing(float radius, int count, float offsetAngle);

    static inline std::vector<Vector3> _tempList;
    std::vector<Vector3> _sortPosition;
};

}  // namespace kit
