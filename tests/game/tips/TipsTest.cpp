/*
 * Runs message tips and particle effects through their pools: an object is taken out by name,
 * shown under the shelf and put back for reuse. The fixture builds the templates, one pool for
 * each and the managers, and the tests then reach these through their shared instances.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "game/tips/EasyPoolMgr.h"
#include "game/tips/MsgTip.h"
#include "game/tips/NodeRecordCtrl.h"
#include "game/tips/TipManager.h"
#include "kit/pools/BhvEasyPool.h"
#include "kit/pools/BhvParticlesCtrl.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Touches.h"

namespace game {
namespace {

using namespace engine::test;

class TipsTest : public testing::Test {
protected:
    TipsTest() {
        Object& tip = Object::CreateTemplate(E_EasyPollType::UIMsgTip);
        tip.Add<CanvasGroup>();
        tip.Add<MsgTip>().txtInfo = tip.AddChild("txtInfo").Add<Text>("", TextStyle{.fontSize = 30});
        tip.child(0).Add<ContentSizeFitter>();
        Object& sparks = Object::CreateTemplate("sparks");
        // A looping effect doesn't end by itself, so it goes back only when a test takes it back.
        sparks.Add<ParticleSystem>().looping = true;

        Object& root = MakeCanvas();
        // The root stays inactive until each pool has its model and the shelf is set, so that no
        // component starts half configured.
        root.SetActive(false);
        root.Add<EasyPoolMgr>();
        for (Object* model : {&tip, &sparks}) root.AddChild(model->name).Add<BhvEasyPool>().cloneObject = model;
        root.Add<TipManager>();
        root.Add<NodeRecordCtrl>().TipRoot = shelf = root.AddChild("shelf");
        root.SetActive(true);
    }

    Ref<Object> shelf;
};

TEST_F(TipsTest, AMessageRisesGoesBackToItsPoolAndIsWholeWhenReused) {
    TipManager::I->ShowMsg("Двадцать букв вместе");
    const Ref<MsgTip> tip = shelf->GetBelow<MsgTip>();
    // By 1.3 s the tip has risen to 200, and at 1.9 s it has left the shelf for its pool.
    RunSeconds(1.3);
    EXPECT_EQ(tip->object().localPosition().y, 200);
    EXPECT_LT(tip->txtInfo->rectTransform().size().x, 720);
    RunSeconds(0.6);
    EXPECT_EQ(shelf->childCount(), 0);

    TipManager::I->ShowMsg(std::string(30, 'i'));
    RunSeconds(1);
    // The reference from the first message is read again, so the pool must have handed out the
    // same tip, with its opacity restored. The long text stops at a width of 720.
    EXPECT_EQ(tip->txtInfo->rectTransform().size(), Vector2(720, 43));
    EXPECT_EQ(tip->object().Get<CanvasGroup>()->alpha(), 1);
}

TEST_F(TipsTest, ATipOutsideAPoolShowsOneMessageAtATime) {
    const Ref<MsgTip> tip = EasyPoolMgr::I->GetTarget(E_EasyPollType::UIMsgTip)->Get<MsgTip>();
    tip->Msg("first", false);
    // Ignored, because the first message is still showing. Once that has run its course, the third
    // is accepted.
    tip->Msg("second", false);
    EXPECT_EQ(tip->txtInfo->text(), "first");
    RunSeconds(1.9);
    EXPECT_FALSE(tip->object().active());
    tip->Msg("third", false);
    EXPECT_EQ(tip->txtInfo->text(), "third");
}

TEST_F(TipsTest, WhatHasNoPoolIsDestroyed) {
    const EasyPoolMgr& pools = *EasyPoolMgr::I;
    EXPECT_FALSE(pools.GetTarget("none"));
    EXPECT_FALSE(pools.GetParticles("none", true));
    shelf->AddChild("stranger");
    pools.PutAll("none", shelf);
    // Destruction takes effect with the frame, so the shelf is counted only after one has run.
    RunFrames();
    EXPECT_EQ(shelf->childCount(), 0);
}

TEST_F(TipsTest, ParticlesGetTheirMaterialAndGoBackInEveryWay) {
    const EasyPoolMgr& pools = *EasyPoolMgr::I;
    const Material gold = Material::Create();
    Resources::Register<Material>("Materials/gold", [gold] { return gold; });
    // Each way of taking back gets an effect fetched anew, and each must leave it inactive.
    for (const auto& takeBack : std::vector<std::function<void(Object&)>>{
             [&](Object& /*effect*/) { pools.RemoveAllParticlesAt("sparks"); },
             [&](Object& /*effect*/) { pools.RemoveAllObj("sparks"); },
             [&](Object& effect) { pools.PutAll("sparks", effect.parent()); },
         }) {
        const Ref<BhvParticlesCtrl> effect = pools.GetParticles("sparks", true, "gold", "gold");
        EXPECT_TRUE(effect->fromEffectManager);
        EXPECT_EQ(effect->object().Get<ParticleSystem>()->sharedMaterial(), gold);
        takeBack(effect->object());
        RunFrames();
        EXPECT_FALSE(effect->object().active());
    }
}

}  // namespace
}  // namespace game
