// What follows from a ball's level: its size, its number and its colours.
#include <array>

#include "game/balls/FruitBall.h"
#include "game/board/LevelManager.h"

namespace game {
namespace {

/// The levels that share a unit. Sizes start small again with each, so that no ball outgrows the board.
struct Tier {
    int lastLevel;
    /// A level's scale is `baseScale`, and `scaleStep` more for each level above `baseLevel`.
    int baseLevel;
    float baseScale;
    float scaleStep;
    /// The level that would show 1 of the unit.
    int levelOfOne;
    const char* unit;
};

constexpr std::array kTiers{
    Tier{10, 0, 0.3f, 0.01f, -1, ""},
    Tier{18, 10, 0.3f, 0.012499999f, 9, "K"},
    Tier{28, 18, 0.3f, 0.014999998f, 19, "M"},
    Tier{38, 28, 0.35f, 0.01f, 29, "B"},
    Tier{FruitBall::MaxBallIndex, 38, 0.35f, 0.008333333f, 39, "T"},
};
constexpr float kSpecialScale = 0.3f;
constexpr float kBeyondTiersScale = 0.6f;

const Tier* TierOf(int shape) {
    const auto found = std::ranges::lower_bound(kTiers, shape, {}, &Tier::lastLevel);
    return found == kTiers.end() ? nullptr : &*found;
}

}  // namespace

float LevelManager::GetBallScaleNum(int shape) {
    const Tier* tier = TierOf(shape);
    if (!tier) return FruitBall::IsOtherShape(shape) ? kSpecialScale : kBeyondTiersScale;
    return tier->baseScale + tier->scaleStep * static_cast<float>(shape - tier->baseLevel);
}

std::string LevelManager::GetNumTextStr(int shape) {
    const Tier* tier = TierOf(shape);
    if (!tier) return FruitBall::IsOtherShape(shape) ? "" : "∞";
    return std::to_string(static_cast<int>(std::ldexp(1.0f, shape - tier->levelOfOne))) + tier->unit;
}

int LevelManager::GetBallIndex(int shape) const {
    return FruitBall::ListIndex(shape, ballSpriteList.size());
}

template <class T>
const T& LevelManager::LookUp(const std::vector<T>& normal, const std::vector<T>& special, int shape) const {
    return (FruitBall::IsOtherShape(shape) ? special : normal).at(GetBallIndex(shape));
}

const Sprite& LevelManager::GetBallSprite(int shape) const {
    return LookUp(ballSpriteList, ballOtnerSpriteList, shape);
}

Color LevelManager::GetNumTextOutLineColor(int shape) const {
    return LookUp(numTextOutLineColorList, numTextOutLineOtherColorList, shape);
}

const Gradient& LevelManager::GetBallTrailGradient(int shape) const {
    return LookUp(trailGradientList, trailOtherGradientList, shape);
}

}  // namespace game
