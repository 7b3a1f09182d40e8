#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/Floor.h"

namespace engine {
class Image;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class ballLine;
class FruitBall;
class FruitSpriteObj;

/// Runs the board: makes the balls, keeps the score, watches the danger line and ends the game.
class LevelManager : public Behaviour<LevelManager> {
public:
    /// The role of a ball that is made.
    enum class TargetFruitFlag { cur };

    static inline Ref<LevelManager> Instance;
    static inline int Score = 0;

    /// The inner faces of the walls, in world units.
    float x_left = 0;
    float x_right = 0;

    // The parents of merge effects, of the balls on the board, of pop-in sprites and of the held ball.
    Ref<Object> effectNode;
    Ref<Object> fruitNode;
    Ref<Object> fruitSpriteObjNode;
    Ref<Object> spawnFruitPoint_parent;
    Ref<Object> spawnFruitPoint_cur;

    Ref<SpriteRenderer> dangerLine;
    /// Its alpha while it does not blink.
    float dangerLine_a = 1;
    Ref<ballLine> goLinePfb;

    Ref<Object> fruitTemplate;
    Ref<Object> fruitSpriteObjTemplate;
    Ref<Object> ballEffectObj;

    // Looks by level. The first list of each pair repeats with the length of `ballSpriteList`; the second is for the
    // rain, bomb and coin balls.
    std::vector<Sprite> ballSpriteList, ballOtnerSpriteList;
    std::vector<Color> numTextOutLineColorList, numTextOutLineOtherColorList;
    std::vector<Material> ballEffectMaterials, ballEffectOtherMaterials;
    std::vector<Gradient> trailGradientList, trailOtherGradientList;

    Ref<Text> txtScore;
    /// The preview `nextBallBg` is put where this point of the world is seen.
    Ref<Object> nextBallBgPos;
    Ref<Object> nextBallBg;
    Ref<Image> nextBallImg;
    Ref<Text> nextBallNumText;

    /// The held ball; empty from a drop until the next one has grown to size.
    Ref<FruitBall> targetFruit_cur;
    bool isGameOver = false;

    // Making balls.

    void StartGame();
    void InitCreateFruitStep();
    /// Moves the queue up and grows its first ball at the spawn point.
    void CreateFruitStep();
    void DelayCreateFruitStep(float duration);
    /// Replaces the held ball.
    void CreateOnFruit(int shape, TargetFruitFlag fruitFlag = TargetFruitFlag::cur);
    /// Puts a special ball in hand, and the held one back into the queue.
    void CreateOtherBall(int otherShape);
    void CreateRainPropBall();
    void CreateBombPropBall();
    void CreateCoinBall();
    /// A ball of full size on the board, which stands still until it is dropped.
    FruitBall& PlaceBall(int shape, Vector3 worldPos);
    /// Pops in the ball that two of level `shape` merge into; nothing, beyond the highest level.
    void CreateLevelUpFruit(int shape, Vector3 worldPos);
    FruitBall& RefreshBall(FruitBall& fruitBall, int shape) const;
    void RefreshNextBallUI() const;
    bool CanUseProp() const { return static_cast<bool>(targetFruit_cur); }

    // Scoring. `psShape` chooses the effect; `isPsShapeMinusOne` gives it the colour of the level below.

    /// `GetScore`, and a tip that floats up from the place.
    void AddScore(int scoreShape, int psShape, Vector3 targetPos, bool effect, bool isPsShapeMinusOne);
    void GetScore(int scoreShape, int psShape, Vector3 pos, bool effect, bool isPsShapeMinusOne);
    /// Scores a ball where it is, with its effect, and destroys it.
    void Burst(FruitBall& ball, bool isPsShapeMinusOne);
    void TweenTxtScoreTrans();
    void GetEffect(int psShape, Vector3 pos, bool isPsShapeMinusOne) const;

    // The end of a game.

    void CheckDanger();
    void FinishGame();
    Task<> FinishExplodeFruits();

    // What a level looks like.

    static float GetBallScaleNum(int shape);
    static Vector3 GetBallScale(int shape) { return Vector3(GetBallScaleNum(shape)); }
    /// The number on its face: "2" to "2048", then "4K" and so on.
    static std::string GetNumTextStr(int shape);
    int GetBallIndex(int shape) const;
    const Sprite& GetBallSprite(int shape) const;
    Color GetNumTextOutLineColor(int shape) const;
    const Gradient& GetBallTrailGradient(int shape) const;

private:
    static constexpr const char* kPopInTweenId = "FruitSpriteObj";

    void Wake() override;
    void Start() override;
    void OnFrame() override;
    bool OnMessage(const Message& message) override;

    FruitBall& MakeBall(int shape, Ref<Object> parent, Vector3 worldPos, float scale) const;
    void BlinkDangerLine() const;
    void RestDangerLine() const;
    void EndPopIns() const;

    template <class T>
    const T& LookUp(const std::vector<T>& normal, const std::vector<T>& special, int shape) const;

    /// The seconds in which a new ball grows to size.
    float createSpeed = 0.1f;
    /// A ball that rises or falls more slowly counts as resting.
    float minCollisionVelocityY = 0.5f;
    float _checkLineTimer = 0;
    /// Tests in a row that found a ball resting above the line.
    int _dangerCount = 0;
    bool IsTweenTxtScoreTrans = false;
};

}  // namespace game
