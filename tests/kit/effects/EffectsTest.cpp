/*
 * Samples animations at chosen moments, first preset tweens on a box and then images that fly from
 * a pool to a goal. Preset tests pick a type, call RunTween and compare scale, rotation and alpha
 * midway and after the end. Flight tests collect emitted images through onParticleEmit and count
 * the active ones with Flying. Since poses are checked at fixed times, a change to a duration,
 * delay or emission interval means working out those times again.
 */
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "kit/effects/UIButtonTween.h"
#include "kit/effects/UIImageFlyTo.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Near.h"
#include "tests/engine/support/Touches.h"

namespace kit {
namespace {

using namespace engine::test;

using Preset = PresetTween::TweenType;

class Presets : public testing::Test {
protected:
    Object& box = AddBox(MakeCanvas(), "box");
    Image& image = *box.Get<Image>();
};

TEST_F(Presets, EachPassesThroughItsPoseAndEndsInItsOwn) {
    // `seconds` is the moment at which scale, degrees and alpha are sampled; the two `last` values
    // hold 0.3 seconds later.
    struct Case {
        Preset type;
        double seconds;
        Vector3 scale;
        float degrees, alpha, lastScale, lastAlpha;
    };
    box.SetLocalScale(2);
    auto& preset = box.Add<PresetTween>();
    preset.power = 0.5f;
    // This frame lets the preset take the scale of 2 as its own. PunchScale returns to that 2
    // below, although the box is set to 3 before each run.
    RunFrames();
    // The value 9 names no preset and plays like PunchScale. PunchRotate and FadeInOut leave the
    // scale at 3, PlumBounce settles at 1, and FadeWave ends at 1 + power = 1.5 with alpha 0,
    // which a case added after it would start from.
    for (const Case& each : {Case{Preset::PunchScale, 0.1, Vector3(2.05f), 0, 1, 2, 1},
                             Case{static_cast<Preset>(9), 0.1, Vector3(2.05f), 0, 1, 2, 1},
                             Case{Preset::PunchRotate, 0.1, Vector3(3), 15, 1, 3, 1},
                             Case{Preset::FadeInOut, 0.15, Vector3(3), 0, 0.5f, 3, 1},
                             Case{Preset::PlumBounce, 0.1, {1.05f, 0.95f, 1}, 0, 1, 1, 1},
                             Case{Preset::PlumBounce, 0.2, {0.95f, 1.025f, 1}, 0, 1, 1, 1},
                             Case{Preset::FadeWave, 0.15, Vector3(1.125f), 0, 1, 1.5f, 0}}) {
        SCOPED_TRACE(static_cast<int>(each.type));
        box.SetLocalScale(3);
        preset.type = each.type;
        preset.RunTween();
        RunSeconds(each.seconds);
        EXPECT_TRUE(Near(box.localScale(), each.scale, 0.01f));
        // DeltaAngle gives a signed difference, so an angle just under 360 still counts as close
        // to 0.
        EXPECT_NEAR(DeltaAngle(0, box.eulerAngles().z), each.degrees, 0.1f);
        EXPECT_NEAR(image.alpha(), each.alpha, 0.01f);
        RunSeconds(0.3);
        EXPECT_TRUE(Near(box.localScale(), Vector3(each.lastScale)));
        EXPECT_EQ(image.alpha(), each.lastAlpha);
    }
}

TEST_F(Presets, WithoutADurationOrAGraphicEachEndsAtOnce) {
    // The child has no graphic to fade, so the fading presets must also finish without one.
    for (Object* object : {&box, &box.AddChild("bare")}) {
        auto& preset = object->Add<PresetTween>();
        preset.duration = 0;
        for (const Preset type :
             {Preset::PunchScale, Preset::PunchRotate, Preset::FadeInOut, Preset::PlumBounce, Preset::FadeWave}) {
            SCOPED_TRACE(static_cast<int>(type));
            preset.type = type;
            preset.RunTween();
            // One frame is enough to complete a tween of no duration and to drop it from the
            // running count.
            RunFrames();
            EXPECT_EQ(Tweens::count(), 0);
            EXPECT_TRUE(Near(object->localScale(), Vector3(type == Preset::FadeWave ? 2 : 1)));
            EXPECT_TRUE(Near(object->localEulerAngles(), Vector3(0)));
        }
    }
    EXPECT_TRUE(Errors::caught().empty());
}

TEST_F(Presets, AButtonPlaysOneTweenAtATimeAndAgainAfterBeingHidden) {
    box.SetLocalScale(2);
    box.Add<Button>();
    box.Add<UIButtonTween>();
    Tap(box);
    Tap(box);
    // The second tap arrives while the first tween is running and starts no other.
    EXPECT_EQ(Tweens::count(), 1);

    box.SetActive(false);
    // Hiding stops the tween where it is; a second later the scale has not moved. The next tap has
    // to start afresh and run through to 1.
    const Vector3 stoppedAt = box.localScale();
    EXPECT_GT(stoppedAt.x, 1);
    RunSeconds(1);
    EXPECT_EQ(box.localScale(), stoppedAt);

    box.SetActive(true);
    Tap(box);
    RunSeconds(1);
    EXPECT_EQ(box.localScale(), Vector3(1));
}

class FlyTo : public testing::Test {
protected:
    FlyTo() {
        fly.onParticleEmit = [this](Object& image, int /*index*/, int /*count*/) {
            // The scale set here is the one an image grows to and gets back after its flight, as
            // the tests below check.
            image.SetLocalScale(2);
            images.emplace_back(image);
        };
    }
    void TearDown() override { EXPECT_TRUE(Errors::caught().empty()); }

    // The model is also a child of the holder, so a count of 0 means that it is hidden too.
    auto Flying() const { return std::ranges::count_if(holder.children(), &Object::active); }

    Object& canvas = MakeCanvas();
    Object& holder = AddBox(canvas, "coins", {-200, -300});
    Object& model = AddBox(holder, "coin");
    BhvEasyPool& pool = holder.Add<BhvEasyPool>();
    UIImageFlyTo& fly = holder.Add<UIImageFlyTo>();
    std::vector<Ref<Object>> images;
};

TEST_F(FlyTo, ImagesLeaveOneByOneWaitFlyShrinkAndGoBack) {
    fly.targetObject = AddBox(canvas, "counter", {300, 800});
    // Ten images result from this call. The first is out before Emit returns, still at scale 0
    // despite the 2 set by the callback.
    fly.Emit(0, 0);
    EXPECT_EQ(images.at(0)->localScale(), Vector3(0));
    RunSeconds(0.3);
    // One image at the start and one every 0.05 seconds make 1 + 6 = 7. The first still waits at
    // the holder, and the newest is the last sibling.
    EXPECT_EQ(images.size(), 7U);
    EXPECT_TRUE(Near(images[0]->position(), holder.position()));
    EXPECT_EQ(images.back()->siblingIndex(), holder.childCount() - 1);

    // After 1.6 seconds the first image has arrived at full size, and by 1.9 it has nearly shrunk
    // away. The last one left 0.45 seconds later, so the row needs until 2.5 to finish.
    RunSeconds(1.3);
    EXPECT_TRUE(Near(images[0]->position(), fly.targetObject->position()));
    EXPECT_EQ(images[0]->localScale(), Vector3(2));
    RunSeconds(0.3);
    EXPECT_LT(images[0]->localScale().x, 0.2f);
    EXPECT_EQ(Flying(), 10);
    RunSeconds(0.6);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(images[0]->localScale(), Vector3(2));
}

TEST_F(FlyTo, ABurstSpreadsOverAWholeOrAQuarterCircle) {
    const Vector3 start{500, 500, 0};
    // Equal limits fix the radius, and no emission interval sends the four out together. The delay
    // of 1 second keeps them on the circle at the 0.6 seconds when they are checked.
    fly.radiusMin = fly.radiusMax = 100;
    fly.emitTime = 0;
    fly.moveDelayTime = 1;
    fly.moveType = UIImageFlyTo::MoveType::Liner;
    for (const auto& [type, step, scale] : {std::tuple(UIImageFlyTo::SpawnType::Explode, kPi / 2, 2.0f),
                                            std::tuple(UIImageFlyTo::SpawnType::Drop, kPi / 8, 1.0f)}) {
        // Images are looked up by index from 0, so those of the previous round must go.
        images.clear();
        fly.spawnType = type;
        fly.Emit(start, {900, 900, 0}, 4, 0.5f, fly.onParticleEmit);
        RunSeconds(0.6);
        for (int i = 0; i < 4; ++i) {
            // Explode places four images at 0, 90, 180 and 270 degrees; Drop places them at 0,
            // 22.5, 45 and 67.5, within a quarter circle.
            const float angle = step * static_cast<float>(i);
            EXPECT_TRUE(Near(images.at(i)->position(), start + 100.0f * Vector3(std::cos(angle), std::sin(angle), 0)));
            EXPECT_EQ(images[i]->localScale(), Vector3(scale));
        }
        RunSeconds(1.6);
        EXPECT_EQ(Flying(), 0);
    }
}

TEST_F(FlyTo, AFlightOfNoLengthArrivesAndOneMayOutliveItsPool) {
    const Vector3 goal{900, 900, 0};
    fly.emitTime = fly.moveDelayTime = fly.duration = 0;
    fly.Emit(goal, 1, 0);
    RunFrames();
    EXPECT_TRUE(Near(images.at(0)->position(), goal));
    RunSeconds(0.7);
    EXPECT_EQ(Flying(), 0);

    fly.emitTime = 0.05f;
    fly.Emit(goal, 10, 1);
    RunSeconds(0.2);
    // The pool goes while images are still being sent out; emission and flights must end without
    // leaving a tween behind.
    pool.DestroyNow();
    RunSeconds(2);
    EXPECT_EQ(Tweens::count(), 0);
}

TEST_F(FlyTo, HidingEndsTheEmissionAndLostImagesAreSkipped) {
    fly.Emit(Vector3(0), 10, 1);
    images.at(0)->Destroy();
    // Images leave at 0, 0.05, 0.1 and 0.15 seconds, which makes four. Hiding the holder stops the
    // rest, and Emit adds none while it is hidden.
    RunSeconds(0.17);
    images.at(1)->Destroy();
    holder.SetActive(false);
    fly.Emit(5, 1);
    RunSeconds(3);
    // An assertion rather than an expectation, because the next line indexes the vector.
    ASSERT_EQ(images.size(), 4U);
    EXPECT_FALSE(images[2]->active());

    holder.SetActive(true);
    // Neither a negative count nor a lost model yields an image, so the total stays at four.
    fly.Emit(-1, 1);
    model.DestroyNow();
    fly.Emit(3, 1);
    EXPECT_EQ(images.size(), 4U);
}

}  // namespace
}  // namespace kit
