#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "foundation/singletons/Singleton.h"

namespace foundation {

/// A shared random source with a stream of its own: its draws never change those of the engine's `Random`.
class MyRandom : public Singleton<MyRandom> {
public:
    using Weights = std::vector<int>;

    MyRandom();

    static void SetSeed(int speed);
    /// From the engine's clock and seed, so that a replayed game draws the same again.
    static void ResetSeed();
    /// Seeds with 1000 and logs ten draws, to compare two builds by.
    void Test();

    /// In [min, max); `min` when the two are equal. Throws `std::invalid_argument` when `min` is the greater.
    static int Range(int min, int max);
    static float Range(float min, float max);
    static bool Bool();
    /// Distinct values of [min, max) other than 0; fewer than `size` if the range has no more.
    static std::vector<int> GetNoRepeatIdList(int size, int min, int max);
    /// An index in proportion to the first `limitCount` weights (0 for all); -1 when they add up to nothing.
    static int WeightIndex(const Weights& weights, int limitCount = 0);
    /// Parts that add up to `sum`. Each takes up to half of what is left, and the remainder comes first.
    static std::vector<int> SplitInt(int sum, int piece);
    static std::vector<float> SplitFloat(float sum, int piece);
    /// Digits and letters without "o" and "O", no two neighbours the same.
    static std::string String(int codeLength);

    /// Every radius is equally likely, so points gather towards the centre.
    static Vector2 Circle2D(float rMin, float rMax);
    static Vector2 Circle2D(float radius) { return Circle2D(0, radius); }
    static Vector2 RectCenter2D(float width, float height);
    /// In the ground plane for a direction straight up or down, else in the x-y plane.
    static Vector3 Circle3D(float rMin, float rMax, Vector3 direction);

    /// One element of a vector, array or span; a default value when it is empty. A single element takes no draw.
    template <class Elements>
    static auto List(const Elements& list) {
        return ElementAt(list, std::size(list) > 1 ? Range(0, CountOf(list)) : 0);
    }
    template <class Elements>
    static auto Array(const Elements& list) {
        return List(list);
    }
    /// The last element when the weights choose none.
    template <class Elements>
    static auto ListWeight(const Elements& list, const Weights& weights) {
        return ElementAt(list, std::size(list) > 1 ? WeightIndexOrLast(weights, CountOf(list)) : 0);
    }

    /// Up to `count` elements without repetition. A list of one is returned whatever the count.
    template <class T>
    static std::vector<T> ListMult(const std::vector<T>& list, int count) {
        return list.size() < 2 ? list : ElementsAt(list, DrawIndices(CountOf(list), count));
    }
    /// The same by weight. Every element of weight 100 is certain and comes first, even beyond `count`.
    template <class T>
    static std::vector<T> ListMultWeight(const std::vector<T>& list, const Weights& weights, int count) {
        return list.size() < 2 ? list : ElementsAt(list, DrawWeightedIndices(CountOf(list), weights, count));
    }
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& inputList) {
        return ElementsAt(inputList, DrawIndices(CountOf(inputList), CountOf(inputList)));
    }
    template <class T>
    static void ShuffleSelf(std::vector<T>& inputList) {
        inputList = Shuffle(inputList);
    }

private:
    static double Real() { return Instance().random.Real(); }
    static int WeightIndexOrLast(const Weights& weights, int count);
    static std::vector<int> DrawIndices(int size, int count);
    static std::vector<int> DrawWeightedIndices(int size, Weights weights, int count);

    template <class Elements>
    static int CountOf(const Elements& list) {
        return static_cast<int>(std::size(list));
    }
    template <class Elements>
    static auto ElementAt(const Elements& list, int index) {
        using Element = std::iter_value_t<decltype(std::begin(list))>;
        return std::empty(list) ? Element{} : Element(list[index]);
    }
    template <class T>
    static std::vector<T> ElementsAt(const std::vector<T>& list, const std::vector<int>& indices) {
        std::vector<T> elements;
        for (const int index : indices) elements.push_back(list[index]);
        return elements;
    }

    RandomSource random;
};

}  // namespace foundation
