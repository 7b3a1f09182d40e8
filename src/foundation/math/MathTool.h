#pragma once

#include <span>

#include "foundation/Floor.h"

/// Numeric helpers. Where one rounds to the nearest, halves go to the even neighbour.
namespace foundation::MathTool {

/// `x` carried from one range to another, not clamped.
float Map(float x, float xMin, float xMax, float yMin, float yMax);
/// An empty source range gives `yMin`.
int Map(int x, int xMin, int xMax, int yMin, int yMax);
/// `t` is clamped to 0..1.
double Lerp(double a, double b, double t);
/// The smallest power of two that is at least `value`, 2^30 at most.
int GetNextPowerOfTwo(int value);
/// A signed step as a scale factor: 0 gives 1, 2 gives 3 and -2 a third.
float MapScaler(float value);

// Onto the grid `start + n * gap`; a gap of 0 leaves the input as it is.
float SnapTo(float input, float gap, float start = 0);
float SnapToFloor(float input, float gap, float start = 0);
float SnapToCeil(float input, float gap, float start = 0);

/// Into [min, max); 0 when that range is empty.
int Wrap(int value, int min, int max);
/// (a - start) / b; 0 below `start`, and 1 when `a` or `start` is above `b`.
float Percent(float a, float b, float start = 0);
/// Not a number when empty.
float Average(std::span<const float> arr);
/// Truncated towards zero; 0 when empty.
int Average(std::span<const int> arr);

}  // namespace foundation::MathTool
