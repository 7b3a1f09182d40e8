#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Gradient.h"
#include "engine/render/Sprite.h"
#include "game/Floor.h"

namespace engine {
class Lettering;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace game {

class CheckTrail;

/// One ball: a main body with a ring of small nodes, which are the children that carry a spring joint.
///
/// It is held (nothing moves or collides), then falls as one rigid circle with the ring riding along, and turns soft
/// when its trigger first meets something. In a merge it is dying: a plain circle that a tween pulls.
class FruitBall : public Behaviour<FruitBall, ContactListener> {
public:
    // Levels 0 to `MaxBallIndex` are the numbered balls; the special ones lie between the two markers.
    static constexpr int MaxBallIndex = 50;
    static constexpr int OtherBallStartIndex = 996;
    static constexpr int RainBallIndex = 997;
    static constexpr int BombBallIndex = 998;
    static constexpr int CoinBallIndex = 999;
    static constexpr int OtherBallEndIndex = 1000;

    static constexpr bool IsOtherShape(int shape) { return shape > OtherBallStartIndex && shape < OtherBallEndIndex; }
    /// A level's place in a list of looks: that of the special balls, or a repeating one of `normalCount` entries.
    static int ListIndex(int shape, std::size_t normalCount);
    static void WriteNumber(Lettering& face, int shape, Color outline);
    /// It exists, and will still do so after this frame.
    static bool InPlay(const Ref<FruitBall>& ball) { return ball && !ball->object().doomed(); }
    /// The shown ones below `root`, in tree order.
    static std::vector<Ref<FruitBall>> AllInPlay(const Object& root);

    /// Its level.
    int shape = 0;
    /// Seconds until it may begin a merge.
    float collisionCD = 0;
    /// It has lain on another ball, and so counts for the danger line.
    bool hasPutOnGame = false;
    /// It has landed on something.
    bool firstCollide = false;
    /// Its contact sound may play; once cleared, this comes back after a second.
    bool isAudio = true;

    Ref<RigidBody> body2d;
    /// On while it is dying.
    Ref<CircleCollider> colliderCircle;
    /// On while it falls.
    Ref<CircleCollider> triggerCircle;
    /// On while it is soft: fills the ring, so that no neighbour's node gets caught inside.
    Ref<CircleCollider> coreCircle;

    Ref<SpriteRenderer> fruitSpriteRenderer;
    Ref<TextMesh> numText;
    Ref<Object> OrbGlowPs;
    Ref<Object> adPic;
    Ref<game::CheckTrail> CheckTrail;

    // The looks of its level, which `RefreshBall` shows.
    Sprite fruitSprite;
    Color numTextOutLineColor;
    Gradient trailGradient;

    void SetShape(int newShape);
    void RefreshBall();
    bool IsOtherBall() const { return IsOtherShape(shape); }
    /// The upright rectangle around its ring, in the world.
    Rect RingBounds() const;
    /// Its nodes no longer lie in order around its centre.
    bool IsFolded() const;

    // The first four do nothing to a ball without a main body or a ring.
    void SetStatic();
    /// Falls onto the board at the drop speed.
    void SetDynamic();
    void SetDynamicPopStart() { SetStatic(); }
    /// Falls from rest.
    void SetDynamicPopEnd() { Fall({0, 0}); }
    /// The player lets go of it.
    void BeginDrop();
    void HandleBodyWhenWillDie();
    /// Begins to die in a merge with `partner`. If that one is taken away first, it comes back to life.
    void DieWith(FruitBall& partner);

    /// Switches the ring's joints and colliders. Switching on takes a quarter off its speed.
    void SetJointState(bool isEnable);
    void SetCircleBodyType(BodyType type);
    void TriggerCircleActive(bool active) const { triggerCircle->SetEnabled(active); }
    void OrbGlowPsActive(bool active) const;
    void SetTrailState(bool shown) const;

    void OnTrigger(Collider& other) override;

private:
    static constexpr float kSoundPauseSeconds = 1;

    void Wake() override;
    void OnFrame() override;

    bool hasBodies() const { return body2d && !childBody2DList.empty(); }
    void Fall(Vector2 velocity);
    void Revive();
    /// A merge beside it can press a ball's centre out through its ring, whose springs then hold it folded for good.
    void MendFoldedRing();
    void RoundRing();

    std::vector<Ref<CircleCollider>> colliderCircleList;
    std::vector<Ref<RigidBody>> childBody2DList;
    /// Where the nodes are in a round ball.
    std::vector<Vector3> restPlaces_;
    /// That of the ring's bodies.
    BodyType rigidbodyType2D = BodyType::Dynamic;
    float _colliderAudioInterval = kSoundPauseSeconds;
    float sinceRingTest_ = 0;
    std::optional<Ref<FruitBall>> mergePartner_;
};

}  // namespace game
