#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/tools/SerializeTool.h"

/// Arrays, and arrays of rows from top to bottom. The turns take every row to be as long as the first, and throw
/// `std::out_of_range` when one is shorter.
namespace foundation::ArrayTool {

template <class T>
Array2D<T> DeepCopyArray2D(const Array2D<T>& arr) {
    return arr;
}

/// Consecutive pieces of `divideCount` elements (at least 1); the last may be shorter.
template <class T>
Array2D<T> DivideArray(const std::vector<T>& arr, int divideCount) {
    Array2D<T> pieces;
    for (const T& element : arr) {
        if (pieces.empty() || std::ssize(pieces.back()) >= divideCount) pieces.emplace_back();
        pieces.back().push_back(element);
    }
    return pieces;
}

template <class T>
void Exchange(std::vector<T>& array, int a, int b) {
    using std::swap;
    swap(array.at(a), array.at(b));
}

/// Top to bottom, in place.
template <class T>
void Flip2D(Array2D<T>& array2d) {
    std::reverse(array2d.begin(), array2d.end());
}

/// Left to right, in place.
template <class T>
void Mirror2D(Array2D<T>& array2d) {
    for (auto& row : array2d) std::reverse(row.begin(), row.end());
}

template <class T>
void LogArray2D(const Array2D<T>& array2d) {
    Log::Info("__________________\n");
    for (const auto& row : array2d) Log::Info("{}\n", SerializeTool::Save2DToString<T>({row}, nullptr, ',', '\n'));
}

/// Clockwise.
template <class T>
Array2D<T> Turn90d(const Array2D<T>& a) {
    Array2D<T> turned(a.empty() ? 0 : a.front().size());
    for (std::size_t i = 0; i < turned.size(); ++i) {
        for (auto row = a.rbegin(); row != a.rend(); ++row) turned[i].push_back(row->at(i));
    }
    return turned;
}

template <class T>
Array2D<T> Turn180d(const Array2D<T>& a) {
    return Turn90d(Turn90d(a));
}

template <class T>
Array2D<T> Turn270d(const Array2D<T>& a) {
    return Turn90d(Turn180d(a));
}

/// Clockwise by a multiple of 90 degrees; any other angle is logged and turns nothing.
template <class T>
Array2D<T> Rotate2D(const Array2D<T>& a, int degrees) {
    switch ((degrees % 360 + 360) % 360) {
        case 0:
            return a;
        case 90:
            return Turn90d(a);
        case 180:
            return Turn180d(a);
        case 270:
            return Turn270d(a);
        default:
            Log::Error("Invalid input; degrees must be a multiple of 90");
            return a;
    }
}

}  // namespace foundation::ArrayTool
