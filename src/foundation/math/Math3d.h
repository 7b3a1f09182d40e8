#pragma once

#include "engine/core/Math.h"
#include "foundation/Floor.h"

/// Geometry on points and segments. A segment includes its ends.
namespace foundation::Math3d {

/// Maps the square from -1 to 1 onto the unit disc.
Vector2 SquareToCircle(Vector2 point);
/// `position` turned by `angle` degrees about the axis through `center`.
Vector3 RotateRound(Vector3 position, Vector3 center, Vector3 axis, float angle);

/// Whether two segments cross; parallel ones never do.
bool IsLineLineIntersection(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2);
/// Where two segments cross in the x-y plane; the zero vector when they do not.
Vector3 LineLineIntersectionPoint(Vector3 lineAStart, Vector3 lineAEnd, Vector3 lineBStart, Vector3 lineBEnd);

/// Whether the point lies in the box that the segment spans, on x and y.
bool IsInsideLine(Vector2 start, Vector2 end, float x, float y);
/// The same on all three axes.
bool IsInsideLine(Vector3 p, Vector3 start, Vector3 end);

/// The foot of the perpendicular onto the endless line; `pathStart` when the path has no length.
Vector3 GetNormalPointOnLine(Vector3 point, Vector3 pathStart, Vector3 pathEnd);
/// `lineVec` must have length 1.
Vector3 ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point);
/// 1 at or behind `linePoint1`, 2 when farther from it than the segment is long, else 0.
int PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point);
/// The nearest point of the segment.
Vector3 ProjectPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point);

}  // namespace foundation::Math3d
