/*
 * Plays the reward effects on simulated time and checks how they end. The coin tests share a
 * fixture whose callback notes where coins land, while the tip and the particle player build their
 * own objects. Apart from the unpooled burst, each test stops just before and just after the
 * expected end, so an early finish fails as well as a late one.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "rewards/fly/DNRpCtr.h"
#include "rewards/fly/RBBhvParticle.h"
#include "rewards/fly/UIFlyTipRoot.h"
#include "tests/engine/support/Frames.h"

namespace rewards {
namespace {

using engine::test::RunSeconds;

class FlyItem : public testing::Test {
protected:
    FlyItem() {
        Object& canvas = Object::Create("canvas");
        auto& controller = canvas.Add<DNRpCtr>();
        controller.canvasGame = canvas.Add<Canvas>();
        // Starting it would ask the server connection for the earning switch.
        controller.SetEnabled(false);

        Object& object = Object::Create("burst");
        object.AddChild("coin");
        burst = object.Add<UIRBFlyItem>();
        burst->onActEnd = [this](const Ref<Object>& coin) { arrivals.push_back(coin->position()); };
    }

    Ref<UIRBFlyItem> burst;
    std::vector<Vector3> arrivals;
};

TEST_F(FlyItem, EveryKindOfFlightEndsOnTheTargetWithTheSameCoins) {
    using enum UIRBFlyItem::SpawnType;
    const Vector3 target{400, 900, 0};
    burst->isPool = true;
    burst->emitCount = 4;
    burst->emitTime = 0;
    int ends = 0;
    // Counts an end only if all four coins have landed by then; three spawn types times two move
    // types give the 6 checked below.
    burst->onAllActEnd = [&](const Ref<Object>& /*coin*/) { ends += arrivals.size() == 4; };
    for (const auto spawn : {Liner, Explode, Drop}) {
        for (const auto move : {UIRBFlyItem::MoveType::Liner, UIRBFlyItem::MoveType::JumpTo}) {
            burst->spawnType = spawn;
            burst->moveType = move;
            arrivals.clear();
            burst->Emit(target, 0, 0);
            RunSeconds(1.85);
            EXPECT_TRUE(arrivals.empty());
            RunSeconds(0.1);
            ASSERT_EQ(arrivals.size(), 4U);
            for (const Vector3& place : arrivals) EXPECT_LT(glm::distance(place, target), 0.01f);
        }
    }
    EXPECT_EQ(ends, 6);
    // The model coin plus four pooled ones: six bursts of four leave no more objects than one
    // burst needs.
    EXPECT_EQ(burst->object().childCount(), 5);
}

TEST_F(FlyItem, OneThatIsNotPooledGoesWithItsFirstArrival) {
    burst->SetEnabled(false);
    burst->Emit(3, 1);
    EXPECT_EQ(burst->object().childCount(), 1);

    burst->SetEnabled(true);
    burst->Emit(3, 1);
    RunSeconds(3);
    // The reference turns empty because the object is destroyed, and no tween may outlive it.
    EXPECT_FALSE(burst);
    EXPECT_EQ(arrivals.size(), 1U);
    EXPECT_EQ(Tweens::count(), 0);
}

TEST(UIFlyTipRoot, RisesFromWhereItWokeInItsParentsUnitsOrTheWorldsAndThenHides) {
    Object& counter = Object::Create("counter");
    counter.SetLocalScale(2);
    Object& object = counter.AddChild("tip");
    object.SetLocalPosition({0, 100, 0});
    auto& tip = object.Add<UIFlyTipRoot>();
    tip.txtInfo = object.AddChild("txtInfo").Add<Text>();
    // Both rounds rise 40 units from the y of 100 at which the tip woke, not from where the last
    // round ended. Local units give 140; world units are halved by the parent's scale of 2, giving
    // 120.
    for (const auto& [local, height] : {std::pair{true, 140.0f}, {false, 120.0f}}) {
        tip.isLocalMove = local;
        tip.Fly(0);
        RunSeconds(0.95);
        EXPECT_TRUE(object.active());
        EXPECT_NEAR(object.localPosition().y, height, 0.01);
        RunSeconds(0.15);
        EXPECT_FALSE(object.active());
    }
    EXPECT_EQ(tip.txtInfo->text(), "0");
}

TEST(RBBhvParticle, EndsAsItsTypeSaysAfterTheLongestLifetime) {
    for (const auto type : {E_RBParticleType::Visible, E_RBParticleType::Pool, E_RBParticleType::Destroy}) {
        const Ref<Object> effect = Object::Create("effect");
        effect->SetActive(false);
        effect->Add<ParticleSystem>().startLifetime = 0.2f;
        // The child's range reaches 1, longer than the root's 0.2, so with the delay of 0.5 the
        // end falls at 1.5 seconds, between the two runs below.
        effect->AddChild("sparks").Add<ParticleSystem>().startLifetime = {0.1f, 1};
        auto& player = effect->Add<RBBhvParticle>();
        player.particleType = type;
        player.delayPlayTime = 0.5f;

        player.Play("");
        RunSeconds(1.4);
        EXPECT_TRUE(effect->active());
        RunSeconds(0.2);
        // Destroy empties the reference, Pool leaves the object active, and Visible keeps it but
        // switches it off.
        EXPECT_EQ(!effect, type == E_RBParticleType::Destroy);
        EXPECT_EQ(effect && effect->active(), type == E_RBParticleType::Pool);
    }
}

}  // namespace
}  // namespace rewards
