/*
 * Sorts the contacts of one ring node into game events. `OnContact` drops those that don't concern
 * its ball, then passes the rest to `CollectCoin`, `Land` or `Meet`, and `Meet` either starts a
 * merge or plays a bump. The flags it reads and sets live in the `FruitBall`, so what one node
 * changes holds at once for the whole ring.
 */
#include "game/balls/ColliderItem.h"

#include "ads/windows/UIPopBoxAd.h"
#include "framework/audio/AudioManager.h"
#include "framework/windows/UIManager.h"
#include "game/balls/FruitBall.h"
#include "game/balls/Merge.h"
#include "game/board/BoardLayers.h"
#include "game/board/LevelManager.h"

namespace game {
namespace {

/// In world units a second.
constexpr float kAudibleSpeed = 3;

}  // namespace

void ColliderItem::Attach(FruitBall& owner) {
    fruitBall = owner;
}

void ColliderItem::OnContact(Collider& other) {
    // A coin ball that one node has collected still hears from its other nodes until the frame ends.
    if (!FruitBall::InPlay(fruitBall)) return;
    FruitBall& ball = *fruitBall;
    ball.SetTrailState(false);
    if (ball.shape == FruitBall::CoinBallIndex) return CollectCoin();
    Object& touched = other.object();
    if (!ball.firstCollide) Land(touched);
    // At equal heights both sides get past this test. Whichever starts a merge first gives both
    // balls a cooldown, which turns the second away.
    if (ball.collisionCD > 0 || ball.object().position().y < touched.position().y) return;

    const Ref<ColliderItem> item = touched.Get<ColliderItem>();
    // Neighbouring nodes of the same ring can touch too, hence the test for the own ball.
    if (!item || item->fruitBall == fruitBall || !FruitBall::InPlay(item->fruitBall)) return;
    if (item->fruitBall->object().layer == BoardLayers::fruit) Meet(*item->fruitBall, touched);
}

void ColliderItem::CollectCoin() const {
    LevelManager::Instance->GetEffect(FruitBall::CoinBallIndex, fruitBall->object().position(), false);
    fruitBall->object().Destroy();
    if (const auto windows = UIManager::Instance) windows->GetWindow<UIPopBoxAd>(true)->Open();
}

void ColliderItem::Land(const Object& ground) const {
    const bool isWall = ground.layer == BoardLayers::Wall;
    // An edge wall leaves `firstCollide` unset, so the ball can still land later.
    if (ground.layer == BoardLayers::fruitSpring || (isWall && ground.tag != kEdgeTag)) {
        fruitBall->firstCollide = true;
        fruitBall->body2d->SetAngularVelocity(0);
    }
    if (isWall) AudioManager::Instance().Play(E_AudioType::ColliderWall);
}

void ColliderItem::Meet(FruitBall& other, Object& touchedNode) const {
    FruitBall& ball = *fruitBall;
    ball.hasPutOnGame = true;
    ball.body2d->SetAngularVelocity(0);
    if (Merge::Allowed(ball.shape, other.shape)) {
        Merge::Begin(ball, other, touchedNode);
    } else {
        AudioBall(E_AudioType::ColliderBall, *ball.body2d, *other.body2d);
    }
}

void ColliderItem::AudioBall(const std::string& audio, const RigidBody& self, const RigidBody& other) const {
    if (glm::length(self.velocity()) < kAudibleSpeed && glm::length(other.velocity()) < kAudibleSpeed) return;
    // Reading and clearing in one step lets several nodes that strike together make a single
    // sound. Slow contacts return earlier and so don't use up the flag.
    if (std::exchange(fruitBall->isAudio, false)) AudioManager::Instance().Play(audio);
}

}  // namespace game
