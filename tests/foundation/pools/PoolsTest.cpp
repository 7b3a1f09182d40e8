/*
 * Checks how object pools grow, take objects back and reset them, on a root and a template object
 * that the fixture creates for every test. The pools put their copies beneath the root, so the
 * tests count children there as well as asking the pool. The log is captured because a wrong
 * return is reported there.
 */
#include <gtest/gtest.h>

#include "foundation/pools/Pool.h"
#include "foundation/pools/SceneObjectPool.h"
#include "tests/engine/support/Frames.h"

namespace foundation {
namespace {

using namespace engine::test;

struct Hook : Behaviour<Hook>, IPoolRecycle {
    void OnRecycleGet() override { calls += "get "; }
    void OnRecyclePut() override { calls += "put "; }
    std::string calls;
};

class Pools : public testing::Test {
protected:
    LogCapture log;
    Object& root = Object::Create("root");
    Object& model = Object::CreateTemplate("model");
};

TEST_F(Pools, GrowByOneOrDoubleAndAlwaysKeepOneIdle) {
    // Each digit is the holder's child count after one Get. Doubling goes from 1 to 2 on the first
    // Get and to 4 on the second, stays at 4 on the third, which still leaves one idle, and
    // reaches 8 on the fourth.
    for (const auto& [type, totals] :
         {std::pair{PoolInflationType::INCREMENT, "23456"}, {PoolInflationType::DOUBLE, "24488"}}) {
        Pool pool("X", model, root, 50, type);
        const Object& holder = *root.children().back();
        EXPECT_EQ(holder.name, "XPool");
        std::string seen;
        for (int i = 0; i < 5; ++i) {
            const Ref<Object> object = pool.Get();
            EXPECT_TRUE(object->activeInTree() && object->name == "X");
            seen += std::to_string(holder.childCount());
        }
        EXPECT_EQ(seen, totals);
    }
}

TEST_F(Pools, TakeBackTheirOwnObjectsOnce) {
    Pool pool("X", model, root, 0, PoolInflationType::DOUBLE);
    Pool empty("Y", nullptr, root, 0, PoolInflationType::INCREMENT);
    EXPECT_FALSE(empty.Get());
    const Ref<Object> object = pool.Get();
    empty.Put(object->Get<PoolObject>());
    EXPECT_TRUE(log.Contains("Trying to add object to incorrect pool X "));
    EXPECT_TRUE(object->active());

    pool.Put(object->Get<PoolObject>());
    pool.Put(object->Get<PoolObject>());
    // Had the second Put stacked the object again, the Get two lines below would hand it out a
    // second time.
    EXPECT_EQ(pool.Get(false), object);
    EXPECT_FALSE(object->active());
    EXPECT_NE(pool.Get(), object);

    root.DestroyNow();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(pool.Get());
}

TEST_F(Pools, ASceneObjectPoolResetsThePlaceAndTellsTheHook) {
    Object& first = root.AddChild("first");
    first.Add<Hook>();
    first.SetLocalPosition({1, 2, 0});
    SceneObjectPool pool(nullptr, root, 2);
    EXPECT_EQ(pool.cacheCount, 3);

    const Ref<Object> copy = pool.Get();
    copy->SetLocalScale(4);
    copy->SetPosition({9, 9, 9});
    pool.PutAll();
    pool.Put(copy);
    EXPECT_EQ(pool.stack.size(), 2);
    EXPECT_EQ(pool.Get(), copy);
    EXPECT_EQ(copy->position(), first.position());
    EXPECT_EQ(copy->localScale(), Vector3(1));
    // The first put comes from making the copy, before any Get. PutAll and the Put after it each
    // tell the hook, although the copy was already back by then.
    EXPECT_EQ(copy->Get<Hook>()->calls, "put get put put get ");

    pool.Clear(true);
    RunFrames();
    EXPECT_EQ(root.childCount(), 2);
    EXPECT_TRUE(pool.Get()->activeInTree());

    EXPECT_FALSE(SceneObjectPool(nullptr, nullptr).Get());
    EXPECT_TRUE(log.Contains("CloneObject Is Null!"));
}

}  // namespace
}  // namespace foundation
