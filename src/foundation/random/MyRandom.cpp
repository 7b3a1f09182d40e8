/*
 * Draws numbers, picks, splits, points and text from one shared stream. The draws go through
 * `Range` or `Real`, so the same seed and the same calls give the same results, and one draw more
 * or less shifts those that follow. The index functions at the end serve the header's list
 * templates, which turn indices into elements.
 */
#include "foundation/random/MyRandom.h"

#include <numeric>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace foundation {
namespace {

constexpr int kCertainWeight = 100;
constexpr std::string_view kCodeCharacters = "0123456789abcdefghijklmnpqrstuvwxyzABCDEFGHIJKLMNPPQRSTUVWXYZ";

std::uint64_t ClockSeed() {
    // A copy of the engine's stream is drawn from, which leaves the game's own draws as they were.
    return RandomSource(Random::source()).Next() ^ static_cast<std::uint64_t>(Clock::UtcMilliseconds());
}

std::vector<int> IndicesBelow(int size) {
    std::vector<int> indices(static_cast<std::size_t>(size));
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

// Erasing keeps the order of the rest, so two lists that lose the same index stay in step.
int TakeAt(std::vector<int>& values, int index) {
    const int value = values[index];
    values.erase(values.begin() + index);
    return value;
}

}  // namespace

MyRandom::MyRandom() : random(ClockSeed()) {}

void MyRandom::SetSeed(int speed) {
    Instance().random = RandomSource(static_cast<std::uint64_t>(speed));
}

void MyRandom::ResetSeed() {
    Instance().random = RandomSource(ClockSeed());
}

void MyRandom::Test() {
    constexpr int kSeed = 1000, kDraws = 10;
    SetSeed(kSeed);
    std::string draws;
    for (int i = 0; i < kDraws; ++i) draws += std::to_string(Range(1, 100)) + ",";
    Log::Info("{}", draws);
}

int MyRandom::Range(int min, int max) {
    if (min > max) throw std::invalid_argument(fmt::format("there is no number from {} up to {}", min, max));
    return Instance().random.Range(min, max);
}

float MyRandom::Range(float min, float max) {
    return static_cast<float>(min + Real() * (max - min));
}

bool MyRandom::Bool() {
    return static_cast<float>(Real()) > 0.5f;
}

std::vector<int> MyRandom::GetNoRepeatIdList(int size, int min, int max) {
    // Counts the values that can be drawn, in 64 bits since `max - min` may not fit an int, and
    // less one if 0 lies in the range: [-2, 3) has 5 - 1 = 4. Without this cap a larger `size`
    // would keep the loop below running for ever.
    const std::int64_t available = std::int64_t{max} - min - (min <= 0 && max > 0 ? 1 : 0);
    std::vector<int> ids;
    while (std::ssize(ids) < std::min<std::int64_t>(size, available)) {
        const int id = Range(min, max);
        if (id != 0 && std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

int MyRandom::WeightIndex(const Weights& weights, int limitCount) {
    const int count = limitCount > 0 ? std::min(limitCount, CountOf(weights)) : CountOf(weights);
    // Draws from 1 to the total, then subtracts weight after weight. With {2, 3, 5} a draw of 4
    // leaves 2, then -1, which picks index 1. Starting at 1 keeps a leading weight of 0 from being
    // picked. If all are 0 the draw is 1 and nothing brings it down, hence the -1 at the end.
    int rest = Range(1, std::accumulate(weights.begin(), weights.begin() + count, 0) + 1);
    for (int i = 0; i < count; ++i) {
        rest -= weights[i];
        if (rest <= 0) return i;
    }
    return -1;
}

int MyRandom::WeightIndexOrLast(const Weights& weights, int count) {
    const int index = WeightIndex(weights, count);
    return index < 0 ? count - 1 : index;
}

std::vector<int> MyRandom::SplitInt(int sum, int piece) {
    std::vector<int> parts(static_cast<std::size_t>(std::max(piece, 1)));
    for (int i = piece - 1; i > 0; --i) {
        const int half = sum / 2;
        // Works from the back and rounds up. For 10 in 3 pieces, with both draws 0.5: half is 5
        // and gives 3, then half of 7 is 3 and gives 2, and the front keeps 5.
        parts[i] = static_cast<int>(std::ceil(static_cast<float>(half) * static_cast<float>(Real())));
        sum -= parts[i];
    }
    parts.front() = sum;
    return parts;
}

std::vector<float> MyRandom::SplitFloat(float sum, int piece) {
    if (piece <= 1) return {sum};
    std::vector<float> parts(static_cast<std::size_t>(piece));
    std::generate(parts.rbegin(), parts.rend(), [] { return static_cast<float>(Real()); });
    const float total = std::accumulate(parts.begin(), parts.end(), 0.0f);
    // Scales the draws so that they add up to `sum`, apart from rounding: 0.2 and 0.6 become 1 and
    // 3 for a sum of 4.
    for (float& part : parts) part = part * sum / total;
    return parts;
}

std::string MyRandom::String(int codeLength) {
    std::string code;
    while (std::ssize(code) < codeLength) {
        const char next = List(kCodeCharacters);
        // A repeated character is dropped and drawn again, so the number of draws can exceed the
        // length.
        if (!code.ends_with(next)) code += next;
    }
    return code;
}

Vector2 MyRandom::Circle2D(float rMin, float rMax) {
    const float radius = Range(rMin, rMax);
    const float angle = Range(0.0f, 2 * kPi);
    return Vector2(std::cos(angle), std::sin(angle)) * radius;
}

Vector2 MyRandom::RectCenter2D(float width, float height) {
    const float x = Range(-width / 2, width / 2);
    return {x, Range(-height / 2, height / 2)};
}

Vector3 MyRandom::Circle3D(float rMin, float rMax, Vector3 direction) {
    const Vector2 point = Circle2D(rMin, rMax);
    // The comparison is exact: a vertical direction that is not of length 1, or is slightly
    // tilted, gives the x-y plane.
    return glm::abs(direction) == Vector3(0, 1, 0) ? Vector3(point.x, 0, point.y) : Vector3(point, 0);
}

std::vector<int> MyRandom::DrawIndices(int size, int count) {
    std::vector<int> left = IndicesBelow(size), drawn;
    while (CountOf(drawn) < std::min(count, size)) drawn.push_back(TakeAt(left, Range(0, CountOf(left))));
    return drawn;
}

std::vector<int> MyRandom::DrawWeightedIndices(int size, Weights weights, int count) {
    std::vector<int> left = IndicesBelow(size), drawn;
    // Missing weights become 0 and surplus ones go, so that each index left has its weight at the
    // same place.
    weights.resize(left.size());
    const auto take = [&](int index) {
        drawn.push_back(TakeAt(left, index));
        TakeAt(weights, index);
    };
    for (int i = 0; i < CountOf(left); ++i) {
        // Taking an element moves the next one to its place, so `i` steps back to look there
        // again. With {100, 5, 100} this takes indices 0 and 2, and a `count` of 2 or less then
        // draws no more.
        if (weights[i] == kCertainWeight) take(i--);
    }
    while (CountOf(drawn) < std::min(count, size)) take(WeightIndexOrLast(weights, CountOf(left)));
    return drawn;
}

}  // namespace foundation
