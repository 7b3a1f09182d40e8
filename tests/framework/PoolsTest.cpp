#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/pools/EffectManager.h"
#include "framework/pools/PoolManager.h"
#include "kit/pools/BhvEasyPool.h"
#include "kit/pools/BhvParticlesCtrl.h"
#include "tests/engine/support/Frames.h"

namespace framework {
namespace {

using namespace engine::test;

class Pools : public testing::Test {
protected:
    Pools() {
        Resources::Register<Ref<Object>>("sfx/spark", [] {
            Object& spark = Object::CreateTemplate("spark");
            auto& particles = spark.Add<ParticleSystem>();
            particles.bursts = {{0, 5}};
            particles.duration = 0.2f;
            particles.startLifetime = 0.5f;
            return Ref(spark);
        });
    }

    Object& root = Object::Create("effects");
    EffectManager& effects = root.Add<EffectManager>();
    const LogCapture log;
};

TEST_F(Pools, AFactoryMakesEachPoolOnceAndNoneWithoutATemplate) {
    PoolFactory factory(root, "sfx");
    const Ref<Object> spark = factory.GetObjectFromPool("spark");
    EXPECT_TRUE(spark->activeInTree());
    EXPECT_EQ(root.FindChild("spark")->childCount(), 3);

    EXPECT_EQ(factory.CreatePool("spark", 9), factory.GetPool("spark"));
    EXPECT_FALSE(factory.GetObjectFromPool("smoke"));
    EXPECT_THAT(log.lines(),
                testing::ElementsAre("spark 对象池已生成，请勿重复创建", "smoke 对象池创建失败，不存在路径:sfx/smoke"));

    factory.ClearAll();
    RunFrames();
    EXPECT_FALSE(spark);
    EXPECT_EQ(factory.pools.size(), 1u);
}

TEST_F(Pools, TheLimitHoldsOnlyOnceAPutHasCountedPastIt) {
    PoolFactory factory(root, [](const std::string& name) { return Ref(Object::CreateTemplate(name)); });
    factory.CreatePool("coin", 1);
    Ref<Object> coin;
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(coin = factory.GetObjectFromPool("coin", 5));

    factory.PutSceneObject(coin, "coin");
    EXPECT_EQ(factory.GetObjectFromPool("coin", 5), coin);
    EXPECT_FALSE(factory.GetObjectFromPool("coin", 5));
    EXPECT_TRUE(factory.GetObjectFromPool("coin", 0));
}

TEST_F(Pools, AnEffectComesBackByItselfOnlyIfAskedTo) {
    const Ref<BhvParticlesCtrl> returning = effects.GetParticles("spark", true);
    const Ref<BhvParticlesCtrl> staying = effects.GetParticles("spark", false);
    RunSeconds(1);
    EXPECT_FALSE(returning->object().active());
    EXPECT_TRUE(staying->object().active());
    EXPECT_EQ(effects.GetParticles("spark"), returning);
}

TEST_F(Pools, AnEffectOnAnObjectIsReusedAndCanBeTakenOff) {
    Object& ball = Object::Create("ball");
    ball.SetPosition({1, 2, 0});
    const Ref<BhvParticlesCtrl> effect = effects.AddParticlesAt(ball, "spark", Vector3(2));
    EXPECT_EQ(effect->object().position(), ball.position());
    EXPECT_EQ(effects.GetParticlesAt(ball, "spark"), effect);
    EXPECT_EQ(effect->object().localScale(), Vector3(2));
    EXPECT_EQ(effects.AddParticlesAt(ball, "spark"), effect);
    EXPECT_EQ(effect->object().localScale(), Vector3(1));

    effects.RemoveParticlesAt(ball, "spark");
    EXPECT_EQ(ball.childCount(), 0);
    effects.GetParticlesAt(ball, "spark");
    effects.RemoveAllParticlesAt(ball);
    EXPECT_EQ(ball.childCount(), 0);
}

TEST_F(Pools, ThePoolManagerCreatesPoolsOnlyWhenAskedAndTakesBackOnlyItsOwn) {
    PoolManager& manager = PoolManager::Instance();
    EXPECT_FALSE(manager.GetFromPool("sfx/spark"));
    EXPECT_FALSE(manager.GetFromPool("sfx/smoke", true, 1));
    EXPECT_TRUE(log.Contains("pooling :sfx/smoke"));

    const Ref<Object> spark = manager.GetFromPool("sfx/spark", true, 1);
    manager.PutToPool(spark);
    manager.PutToPool(root);
    manager.PutToPool(nullptr);
    EXPECT_FALSE(spark->active());
    EXPECT_TRUE(root.active());

    manager.InitPool(Object::CreateTemplate("coin"), 1, PoolInflationType::DOUBLE);
    EXPECT_FALSE(manager.GetFromPool("coin", false)->active());
}

}  // namespace
}  // namespace framework
