/*
 * Exercises an object pool together with the components that send copies back to it: a timed
 * recycler and a particle effect control. The pool takes the first child of its holder as
 * template, copies it on waking and keeps idle copies on a stack. Anything the copies should carry
 * must therefore be added to the model before WakePool or WakeEffectPool is called. Every test
 * ends by checking that no error was caught.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/events/GlobalEvent.h"
#include "kit/pools/BhvEasyPool.h"
#include "kit/pools/BhvLifeTime.h"
#include "kit/pools/BhvParticlesCtrl.h"
#include "tests/engine/support/Frames.h"

namespace kit {
namespace {

using namespace engine::test;

// Records pool callbacks in order in one string. It doubles as the listener for the announcement
// an effect makes in place of a return, where it notes the name it is given.
struct Hook : Behaviour<Hook>, BhvEasyPool::IPoolRecycle {
    void OnRecycleGet() override { calls += "get "; }
    void OnRecyclePut() override { calls += "put "; }
    void OnPutParticles(Ref<BhvParticlesCtrl> /*effect*/, const std::string& name) { calls += name; }
    std::string calls;
};

class EasyPool : public testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(Errors::caught().empty()); }

    BhvEasyPool& WakePool() { return holder.Add<BhvEasyPool>(); }
    /// An effect whose last particle dies after 0.3 s at the latest.
    BhvEasyPool& WakeEffectPool() {
        auto& particles = model.Add<ParticleSystem>();
        particles.duration = 0.1f;
        particles.startLifetime = 0.2f;
        particles.bursts = {{0, 3}};
        model.Add<BhvParticlesCtrl>();
        return WakePool();
    }

    Object& holder = Object::Create("pool");
    Object& model = holder.AddChild("spark");
};

TEST_F(EasyPool, FillsAtWakeUnlessItHasMoreChildrenAlready) {
    const BhvEasyPool& pool = WakePool();
    EXPECT_FALSE(model.active());
    EXPECT_EQ(pool.stack.size(), 5);
    // The template and its five copies make six children. A second pool on the same holder finds
    // them there and adds none.
    EXPECT_EQ(pool.cacheCount, 6);
    EXPECT_TRUE(WakePool().stack.empty());

    auto& bare = Object::Create("bare").Add<BhvEasyPool>();
    bare.Init(model, 2);
    EXPECT_EQ(bare.object().childCount(), 2);
}

TEST_F(EasyPool, HandsOutTheLastReturnedCopyPlacedLikeTheTemplate) {
    model.Add<Hook>();
    model.SetLocalScale(2);
    BhvEasyPool& pool = WakePool();
    const Ref<Object> copy = pool.Get();
    copy->SetParent(nullptr);
    copy->SetLocalScale(0);
    copy->SetPosition({5, 5, 0});
    pool.Put(copy);
    // The second return reaches the hook again but must not stack the copy twice, or two callers
    // would be given the same object.
    pool.Put(copy);
    pool.Put(nullptr);
    EXPECT_EQ(pool.stack.size(), 5);
    EXPECT_EQ(pool.Get(), copy);
    EXPECT_EQ(copy->parent(), Ref(holder));
    EXPECT_EQ(copy->localScale(), Vector3(2));
    EXPECT_EQ(copy->position(), Vector3(0));
    // The first "put" stems from filling the pool.
    EXPECT_EQ(copy->Get<Hook>()->calls, "put get put put get ");

    // Four copies are left on the stack, so the last two of these six are newly made; with the one
    // taken earlier that is seven to return.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(pool.Get()->activeInTree());
    pool.PutAll();
    EXPECT_EQ(pool.stack.size(), 7);
}

TEST_F(EasyPool, NeverHandsOutACopyThatIsGoing) {
    BhvEasyPool& pool = WakePool();
    const Ref<Object> inUse = pool.Get();
    pool.ClearAll();
    // The copy is already marked to go. Were it stacked, the next Get would hand out an object
    // that is destroyed moments later.
    pool.Put(inUse);
    const Ref<Object> fresh = pool.Get();
    RunFrames();
    EXPECT_TRUE(fresh);
    // The template and the fresh copy; the one in use went too.
    EXPECT_EQ(holder.childCount(), 2);
}

TEST_F(EasyPool, ADelayedPutEndsWithThePoolsDeactivation) {
    BhvEasyPool& pool = WakePool();
    const Ref<Object> soon = pool.Get(), late = pool.Get();
    pool.Put(soon, 0.5f);
    pool.Put(late, 1);
    RunSeconds(0.6);
    // Drops the pending return of `late`, which was due 0.4 s later, and waking again does not
    // bring it back.
    holder.SetActive(false);
    holder.SetActive(true);
    RunSeconds(1);
    EXPECT_FALSE(soon->active());
    EXPECT_TRUE(late->active());
}

TEST_F(EasyPool, FillsALayoutToACount) {
    BhvEasyPool& pool = WakePool();
    Object& layout = Object::Create("layout");
    // Going down hands the surplus back, going up draws on the stack again, so layout and stack
    // share the same five copies throughout.
    for (const int count : {4, 1, 3, 0}) {
        pool.FillChild(layout, count);
        EXPECT_EQ(layout.childCount(), count);
        EXPECT_EQ(pool.stack.size(), 5 - count);
    }

    const LogCapture log;
    pool.FillChild(nullptr, 1);
    EXPECT_TRUE(log.Contains("Need set a prefab Gameobject for layout:"));
}

TEST_F(EasyPool, ARecycledCopyCountsItsFullTimeAgain) {
    model.Add<BhvEasyRecycle>().lifeTimeMax = 0.5f;
    BhvEasyPool& pool = WakePool();
    // The second round gets the same copy, the last one returned. Time left over from the first
    // would hide it before 0.45 s.
    for (int use = 0; use < 2; ++use) {
        const Ref<Object> copy = pool.Get();
        RunSeconds(0.45);
        EXPECT_TRUE(copy->active());
        RunSeconds(0.15);
        EXPECT_FALSE(copy->active());
    }

    const Ref<Object> endless = pool.Get(), stray = pool.Get();
    // A life time of 0 means no end.
    endless->Get<BhvEasyRecycle>()->ResetLifeTime(0);
    stray->SetParent(nullptr);
    RunSeconds(2);
    EXPECT_TRUE(endless->active());
    // Having left the pool's holder, it is destroyed when its time is up rather than returned.
    EXPECT_FALSE(stray);
}

TEST_F(EasyPool, ALifeTimeAnnouncesItsEndBeforeItHidesOrDestroys) {
    auto& life = model.Add<BhvLifeTime>();
    life.destoryMode = BhvLifeTime::DestoryMode::Hide;
    int announced = 0;
    // Adds 1 if the object is still showing and 100 if not, so a total of 1 proves both a single
    // call and the right order.
    life.onLifeTimeEnd.Listen([&] { announced += model.active() ? 1 : 100; });
    const Ref<Object> mortal = Object::Create("mortal").Add<BhvLifeTime>().object();
    RunSeconds(0.9);
    // By the next check `mortal` has run for 1.8 s and is gone, while this one has counted 0.9 s
    // since its reset.
    life.ResetLifeTime();
    RunSeconds(0.9);
    EXPECT_FALSE(mortal);
    EXPECT_TRUE(model.active());
    RunSeconds(3);
    EXPECT_EQ(announced, 1);
}

TEST_F(EasyPool, AnEffectReturnsAsItWasToldTo) {
    constexpr double kNever = -1;
    // Seconds until the effect goes inactive, give or take 0.1. The order of calls matters: a life
    // time set after looping ends the loop at 2 s. Fading adds half a second to the life time, and
    // stopping an endless loop returns it at once.
    const std::pair<void (*)(BhvParticlesCtrl&), double> cases[] = {
        {[](BhvParticlesCtrl& effect) { effect.SetAutoRecycle(true); }, 0.2},
        {[](BhvParticlesCtrl& effect) { effect.SetAutoRecycle(false); }, kNever},
        {[](BhvParticlesCtrl& effect) { effect.SetLoop(false); }, 0.2},
        {[](BhvParticlesCtrl& effect) { effect.SetLifeTime(0).SetLoop(true); }, kNever},
        {[](BhvParticlesCtrl& effect) { effect.SetLifeTime(0).SetLoop(true).Stop(); }, 0},
        {[](BhvParticlesCtrl& effect) { effect.SetLoop(true).SetLifeTime(2); }, 2},
        {[](BhvParticlesCtrl& effect) { effect.SetLifeTime(1).FadeAnimation = true; }, 1.5},
        {[](BhvParticlesCtrl& effect) { effect.SetLifeTime(1).recycle = false; }, kNever},
    };
    BhvEasyPool& pool = WakeEffectPool();
    for (const auto& [setUp, seconds] : cases) {
        // Forces a new copy for each row, because a returned one could still carry the settings of
        // the row before.
        pool.stack.clear();
        const Ref<Object> effect = pool.Get();
        setUp(*effect->Get<BhvParticlesCtrl>());
        int frames = 0;
        // Counts its own checks, which come once a frame. The limit of 3 s is beyond the longest
        // finite row, so running into it stands for never.
        const bool returned = RunUntil([&] { return ++frames && !effect->active(); }, 3);
        EXPECT_NEAR(returned ? frames * kFrameSeconds : kNever, seconds, 0.1);
    }
}

TEST_F(EasyPool, AnEffectIsPlacedInTheWorldAndPlayedAgain) {
    holder.SetPosition({10, 0, 0});
    const Ref<Object> effect = WakeEffectPool().Get();
    auto& control =
        effect->Get<BhvParticlesCtrl>()->SetAutoRecycle(false).SetTransform(Vector3(2), {1, 2, 0}, {0, 0, 90});
    EXPECT_EQ(effect->localScale(), Vector3(2));
    // The holder stands at x = 10, so this holds only if the position is taken as a world
    // position.
    EXPECT_EQ(effect->position(), Vector3(1, 2, 0));
    EXPECT_NEAR(effect->localEulerAngles().z, 90, 1e-3);

    RunSeconds(1);
    control.SetAutoRecycle(true);
    RunSeconds(1);
    EXPECT_TRUE(effect->active()) << "it had stopped already";
    // Recycling hangs on the effect coming to a stop, which is past by now; playing it again
    // brings a new stop and with it the return.
    control.Reset();
    RunSeconds(1);
    EXPECT_FALSE(effect->active());
}

TEST_F(EasyPool, AManagersEffectIsAnnouncedInsteadOfPut) {
    auto& manager = Object::Create("manager").Add<Hook>();
    GlobalEvent::AddListener("EffectManager.PutParticles", &manager, &Hook::OnPutParticles);
    const Ref<Object> effect = WakeEffectPool().Get();
    effect->Get<BhvParticlesCtrl>()->SetAutoRecycle(true).fromEffectManager = true;
    RunSeconds(1);
    // The listener gets the template's name, and the effect is left active for the manager to deal
    // with.
    EXPECT_EQ(manager.calls, "spark");
    EXPECT_TRUE(effect->active());
}

}  // namespace
}  // namespace kit
