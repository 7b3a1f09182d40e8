/*
 * Rotates points, crosses segments and projects points onto lines. Both intersection functions
 * rest on `Crossing`, which solves for the position along each segment.
 * `ProjectPointOnLineSegment` first finds the foot on the endless line, then lets the side test
 * decide whether an end must replace it.
 */
#include "foundation/math/Math3d.h"

#include <optional>

#include <glm/gtc/quaternion.hpp>

namespace foundation::Math3d {
namespace {

// `PointOnWhichSideOfLineSegment` returns these as plain numbers, so their order is part of its
// contract.
enum Side { kWithin, kBehindStart, kBeyondEnd };

bool IsBetween(float value, float a, float b) {
    return value >= std::min(a, b) && value <= std::max(a, b);
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// How far along `a1`-`a2`, from 0 to 1, the other segment crosses it.
std::optional<float> Crossing(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2) {
    // For (0, 0)-(4, 0) and (1, -1)-(1, 1) the determinant is 8, `alongA` is 2 / 8 = 0.25 and
    // `alongB` is 4 / 8 = 0.5, so they cross at (1, 0).
    const float determinant = Cross(a2 - a1, b2 - b1);
    // Zero for parallel segments, also overlapping ones, and for a segment without length; the
    // divisions below need it ruled out.
    if (determinant == 0) return std::nullopt;
    const float alongA = Cross(b2 - b1, a1 - b1) / determinant;
    const float alongB = Cross(a2 - a1, a1 - b1) / determinant;
    if (!IsBetween(alongA, 0, 1) || !IsBetween(alongB, 0, 1)) return std::nullopt;
    return alongA;
}

}  // namespace

Vector2 SquareToCircle(Vector2 point) {
    // The corner (1, 1) moves in to about (0.71, 0.71), while (1, 0) stays where it is.
    return {point.x * std::sqrt(1 - point.y * point.y / 2), point.y * std::sqrt(1 - point.x * point.x / 2)};
}

Vector3 RotateRound(Vector3 position, Vector3 center, Vector3 axis, float angle) {
    return center + glm::angleAxis(angle * kDegreesToRadians, Normalized(axis)) * (position - center);
}

bool IsLineLineIntersection(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2) {
    return Crossing(a1, a2, b1, b2).has_value();
}

Vector3 LineLineIntersectionPoint(Vector3 lineAStart, Vector3 lineAEnd, Vector3 lineBStart, Vector3 lineBEnd) {
    const auto along = Crossing(lineAStart, lineAEnd, lineBStart, lineBEnd);
    // A crossing at the origin gives the same zero vector; `IsLineLineIntersection` tells the two
    // cases apart.
    return along ? Vector3(Lerp<Vector2>(lineAStart, lineAEnd, *along), 0) : Vector3(0);
}

bool IsInsideLine(Vector2 start, Vector2 end, float x, float y) {
    // Tests the box, not the line: (1, 3) counts as inside for (0, 0)-(4, 4).
    return IsBetween(x, start.x, end.x) && IsBetween(y, start.y, end.y);
}

bool IsInsideLine(Vector3 p, Vector3 start, Vector3 end) {
    return IsInsideLine(start, end, p.x, p.y) && IsBetween(p.z, start.z, end.z);
}

Vector3 GetNormalPointOnLine(Vector3 point, Vector3 pathStart, Vector3 pathEnd) {
    return ProjectPointOnLine(pathStart, Normalized(pathEnd - pathStart), point);
}

Vector3 ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point) {
    // With a unit vector the dot product is the signed distance along the line; any other length
    // would scale the offset by its square.
    return linePoint + lineVec * glm::dot(point - linePoint, lineVec);
}

int PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
    const Vector3 line = linePoint2 - linePoint1;
    const Vector3 toPoint = point - linePoint1;
    if (glm::dot(line, toPoint) <= 0) return kBehindStart;
    return glm::length(toPoint) <= glm::length(line) ? kWithin : kBeyondEnd;
}

Vector3 ProjectPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
    const Vector3 foot = GetNormalPointOnLine(point, linePoint1, linePoint2);
    // From (0, 0, 0) to (4, 0, 0), the point (6, 3, 0) has its foot at (6, 0, 0), which is farther
    // than 4, so the end is returned.
    const int side = PointOnWhichSideOfLineSegment(linePoint1, linePoint2, foot);
    if (side == kWithin) return foot;
    return side == kBehindStart ? linePoint1 : linePoint2;
}

}  // namespace foundation::Math3d
