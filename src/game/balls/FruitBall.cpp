/*
 * Moves a ball through its states by switching body types, joints and colliders together.
 * `SetStatic` holds it, `Fall` sends it down with a kinematic ring, `OnTrigger` makes it soft, and
 * `DieWith` hands it to a merge, from which `Revive` can return it to falling. `rigidbodyType2D`
 * records the ring's state and decides whether a trigger contact still matters. `Wake` must have
 * filled the node lists before any of this works.
 */
#include "game/balls/FruitBall.h"

#include "engine/core/Clock.h"
#include "engine/physics/Joint.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tween.h"
#include "game/balls/CheckTrail.h"
#include "game/balls/ColliderItem.h"
#include "game/board/BoardLayers.h"
#include "game/board/CoinBallCtrl.h"
#include "game/board/InputCtrl.h"
#include "game/board/LevelManager.h"

namespace game {
namespace {

/// The share of its speed that a ball keeps as it turns soft.
constexpr float kLandingSpeedShare = 0.75f;
/// Shorter than a body takes to fall asleep.
constexpr float kRingTestSeconds = 0.2f;

}  // namespace

// Special balls map in order: 997 gives 0, 998 gives 1 and 999 gives 2. A numbered ball wraps, so
// level 12 with 10 looks gives 2. The lower bound of 1 avoids a division by zero for an empty
// list, for which the result is 0.
int FruitBall::ListIndex(int shape, std::size_t normalCount) {
    return IsOtherShape(shape) ? shape - RainBallIndex : shape % std::max(static_cast<int>(normalCount), 1);
}

void FruitBall::WriteNumber(Lettering& face, int shape, Color outline) {
    face.SetText(LevelManager::GetNumTextStr(shape));
    face.SetOutlineColor(Color32::From(outline).ToColor());
}

std::vector<Ref<FruitBall>> FruitBall::AllInPlay(const Object& root) {
    std::vector<Ref<FruitBall>> balls = root.GetAllBelow<FruitBall>();
    std::erase_if(balls, std::not_fn(InPlay));
    return balls;
}

// The three node lists are filled in step, so one index means the same node in each. `RoundRing`
// and `IsFolded` rely on that, and on the children's order being the order around the ring.
void FruitBall::Wake() {
    adPic->SetActive(false);
    for (Object* node : object().children()) {
        if (!node->Get<SpringJoint>()) continue;
        colliderCircleList.push_back(node->Get<CircleCollider>());
        childBody2DList.push_back(node->Get<RigidBody>());
        restPlaces_.push_back(node->localPosition());
        node->layer = BoardLayers::fruitSpring;
        node->GetOrAdd<ColliderItem>().Attach(*this);
    }
    TriggerCircleActive(false);
    OrbGlowPsActive(false);
    SetTrailState(false);
}

void FruitBall::OnFrame() {
    if (collisionCD > 0) collisionCD -= Clock::delta();
    // The pause runs only while the flag is cleared, and is set back to its full length as the
    // flag returns.
    if (!isAudio && _colliderAudioInterval > 0) {
        _colliderAudioInterval -= Clock::delta();
    } else if (!isAudio) {
        isAudio = true;
        _colliderAudioInterval = kSoundPauseSeconds;
    }
    // An engaged optional with an empty reference means that the partner has gone; a disengaged
    // one means that there is no merge. After game over the ball stays as it is.
    if (mergePartner_ && !*mergePartner_ && !LevelManager::Instance->isGameOver) Revive();
    MendFoldedRing();
}

// Call this before `RefreshBall`, which writes the number only if the text was left active here.
void FruitBall::SetShape(int newShape) {
    shape = newShape;
    colliderCircle->SetEnabled(false);
    adPic->SetActive(shape == CoinBallIndex);
    numText->object().SetActive(!IsOtherBall());
}

void FruitBall::RefreshBall() {
    if (numText->object().active()) WriteNumber(*numText, shape, numTextOutLineColor);
    CheckTrail->Refresh(fruitSprite, trailGradient, shape);
    fruitSpriteRenderer->sprite = fruitSprite;
}

Rect FruitBall::RingBounds() const {
    // Starting from the ball's own position gives a ball without nodes an empty rectangle there.
    Vector2 min = object().position();
    Vector2 max = min;
    for (const auto& node : colliderCircleList) {
        const Vector2 center = node->object().position();
        const float radius = node->radius() * node->object().worldScale().x;
        min = glm::min(min, center - radius);
        max = glm::max(max, center + radius);
    }
    return Rect::Between(min, max);
}

bool FruitBall::IsFolded() const {
    const auto placeOf = [this](std::size_t i) {
        return childBody2DList[i % childBody2DList.size()]->object().localPosition();
    };
    for (std::size_t i = 0; i < childBody2DList.size(); ++i) {
        // Seen from the centre, each node must lie anticlockwise of the one before: (1, 0) then
        // (0, 1) gives 1, the reverse gives -1. Zero counts as folded too, as when a node sits on
        // the centre. The index wraps, so the last node is tested against the first.
        if (glm::cross(placeOf(i), placeOf(i + 1)).z <= 0) return true;
    }
    return false;
}

void FruitBall::SetStatic() {
    if (!hasBodies()) return;
    body2d->SetType(BodyType::Static);
    SetCircleBodyType(BodyType::Static);
    SetJointState(false);
    // A held ball has to land and touch another ball anew before either flag counts again.
    hasPutOnGame = false;
    firstCollide = false;
}

void FruitBall::SetDynamic() {
    if (!hasBodies()) return;
    object().SetParent(LevelManager::Instance->fruitNode);
    Fall({0, InputCtrl::Instance->BallDropSpeed});
}

void FruitBall::Fall(Vector2 velocity) {
    if (!hasBodies()) return;
    body2d->SetType(BodyType::Dynamic);
    // The kinematic ring also arms `OnTrigger`, which ignores a ball whose ring is dynamic.
    SetCircleBodyType(BodyType::Kinematic);
    SetJointState(false);
    TriggerCircleActive(true);
    body2d->SetVelocity(velocity);
}

void FruitBall::BeginDrop() {
    SetTrailState(true);
    SetDynamic();
    // Only numbered balls count towards the next coin ball. Dropping the coin ball itself starts
    // the wait afresh.
    if (shape <= MaxBallIndex) CoinBallCtrl::I().DropBall();
    if (shape == CoinBallIndex) CoinBallCtrl::I().SetIsGenerateCoinBall(false);
}

void FruitBall::OnTrigger(Collider& /*other*/) {
    // The ring is already soft, so a further trigger contact must not slow the ball a second time.
    if (rigidbodyType2D == BodyType::Dynamic) return;
    TriggerCircleActive(false);
    SetJointState(true);
    SetCircleBodyType(BodyType::Dynamic);
}

void FruitBall::HandleBodyWhenWillDie() {
    // A kinematic body no longer answers to gravity or pushes, which leaves the merge's tween in
    // charge of its position.
    body2d->SetType(BodyType::Kinematic);
    body2d->SetVelocity({0, 0});
    SetJointState(false);
    colliderCircle->SetEnabled(true);
}

void FruitBall::DieWith(FruitBall& partner) {
    mergePartner_ = partner;
    HandleBodyWhenWillDie();
}

void FruitBall::Revive() {
    // Cleared first, or `OnFrame` would revive the ball again in the next frame. The tweens must
    // end as well, since they would go on pulling a ball that is falling.
    mergePartner_.reset();
    KillTweens(object());
    colliderCircle->SetEnabled(false);
    // Without their joints the nodes have been falling freely.
    RoundRing();
    SetDynamicPopEnd();
}

void FruitBall::MendFoldedRing() {
    sinceRingTest_ += Clock::delta();
    if (sinceRingTest_ < kRingTestSeconds) return;
    sinceRingTest_ = 0;
    // The first node stands for all, as the ring's colliders are switched together. A ring that is
    // switched off is left alone.
    if (hasBodies() && colliderCircleList.front()->live() && !body2d->sleeping() && IsFolded()) RoundRing();
}

void FruitBall::RoundRing() {
    for (std::size_t i = 0; i < childBody2DList.size(); ++i) {
        childBody2DList[i]->object().SetLocalPosition(restPlaces_[i]);
        // The nodes take the main body's velocity, so that they don't keep the speeds which folded
        // them.
        childBody2DList[i]->SetVelocity(body2d->velocity());
    }
}

void FruitBall::SetJointState(bool isEnable) {
    for (const auto& joint : object().GetAllBelow<Joint>(Among::All)) joint->SetEnabled(isEnable);
    for (const auto& circle : colliderCircleList) circle->SetEnabled(isEnable);
    if (coreCircle) coreCircle->SetEnabled(isEnable);
    if (!isEnable) return;
    // A ball that lands at speed 8 goes on at 6. Ring and main body get the same velocity, so the
    // springs don't start with a jerk between them.
    const Vector2 velocity = body2d->velocity() * kLandingSpeedShare;
    for (const auto& node : childBody2DList) node->SetVelocity(velocity);
    body2d->SetVelocity(velocity);
}

void FruitBall::SetCircleBodyType(BodyType type) {
    // Covers the ring alone; callers set the main body's type themselves.
    rigidbodyType2D = type;
    for (const auto& node : childBody2DList) node->SetType(type);
}

void FruitBall::OrbGlowPsActive(bool active) const {
    if (OrbGlowPs) OrbGlowPs->SetActive(active);
}

void FruitBall::SetTrailState(bool shown) const {
    CheckTrail->object().SetActive(shown);
}

}  // namespace game
