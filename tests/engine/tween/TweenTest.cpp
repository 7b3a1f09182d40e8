/*
 * Runs tweens, sequences, awaiting tasks and paths on simulated frames and checks where objects
 * stand at chosen moments. Callbacks append single letters to a string, so one comparison shows
 * which of them ran and in what order. The fixture also compares the number of caught errors after
 * each of its tests, so a callback that throws can't go unnoticed. The last two tests go below the
 * tweens, to the reuse of their memory and of a path.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Path.h"
#include "engine/tween/TweenState.h"
#include "tests/engine/support/Frames.h"

namespace engine {
namespace {

using test::RunFrames;
using test::RunSeconds;

constexpr float kNear = 1e-3f;

class TweenTest : public testing::Test {
protected:
    // A test that provokes an error has to raise expectedErrors before it ends. In the others one
    // caught error is a failure.
    void TearDown() override { EXPECT_EQ(Errors::caught().size(), expectedErrors); }
    float x() const { return object->position().x; }
    std::function<void()> Note(char mark) {
        // The callback holds a pointer to the fixture, so it must not run once the test is over.
        return [this, mark] { notes += mark; };
    }

    Ref<Object> object = Object::Create("object");
    std::string notes;
    std::size_t expectedErrors = 0;
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // The loop counts on the curves being numbered from 0 without gaps and on InOutBounce being
    // the last.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        float last = 0;
        for (int i = 0; i <= 1000; ++i) {
            const float value = Eased(static_cast<Ease>(ease), static_cast<float>(i) / 1000);
            // Since last begins at 0, the first step also checks the start of the curve. After
            // that no thousandth of the time may move the value by more than 0.02.
            ASSERT_NEAR(value, last, 0.02) << "ease " << ease << " at " << i;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
    // OutBack overshoots its end, and at 1.5 / 2.75 OutBounce is at the low point between two
    // touches, 0.75.
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.09);
    EXPECT_NEAR(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75, kNear);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTime) {
    const Tween tween = MoveLocalX(object, 12, 1).Delay(0.5f).OnComplete(Note('c'));
    // The move is made while x is 0, but must start from this 4. After 1 s half of its own second
    // has passed, and the default ease has covered three quarters of the way: 4 + 0.75 * 8 = 10.
    object->SetPosition({4, 7, 0});
    RunSeconds(1);
    EXPECT_NEAR(x(), 10, kNear);
    // Half a second is left, which is 30 frames: after 29 it still plays, and the last one ends
    // it.
    RunFrames(29);
    EXPECT_TRUE(tween.playing());
    RunFrames();
    EXPECT_EQ(object->position(), Vector3(12, 7, 0));
    EXPECT_FALSE(tween.playing());
    // Calls on a tween that has ended do nothing, so no second c is noted.
    tween.Delay(1).Complete();
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, RelativeAndYoyo) {
    object->SetPosition({1, 0, 0});
    // Relative makes the end 1 + 4 = 5. After 1.25 s the way back is a quarter done, 5 - 1 = 4,
    // and after 2 s it rests at its start.
    MoveLocalX(object, 4, 1).Ease(Ease::Linear).Relative().Loops(2, LoopType::Yoyo);
    RunSeconds(1.25);
    EXPECT_NEAR(x(), 4, kNear);
    RunSeconds(1);
    EXPECT_EQ(x(), 1);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTheOrderOfTime) {
    // The parts lie at 0 to 0.5 for the first move, 0.5 for a, 1 to 2 for the second move and 1 to
    // 1.5 for the scale joined to it, with i put in at 0.1. The second move reads its start when
    // its turn comes: 2, then 3 halfway.
    Sequence()
        .Append(MoveLocalX(object, 2, 0.5f))
        .AppendCallback(Note('a'))
        .AppendInterval(0.5f)
        .Append(MoveLocalX(object, 2, 1).Relative().Ease(Ease::Linear))
        .Join(Scale(object, 3, 0.5f))
        .Insert(0.1f, Sequence().AppendCallback(Note('i')))
        .OnComplete(Note('c'));
    // Parts belong to their sequence and are not counted on their own.
    EXPECT_EQ(Tweens::count(), 1);
    RunSeconds(1.5);
    EXPECT_NEAR(x(), 3, kNear);
    EXPECT_EQ(object->localScale(), Vector3(3));
    RunSeconds(0.5);
    EXPECT_EQ(notes, "iac");
    EXPECT_EQ(Tweens::count(), 0);
}

TEST_F(TweenTest, AnEndlessSequenceRepeatsItsCallbacksUntilItIsKilledById) {
    Sequence().AppendCallback(Note('a')).AppendInterval(0.5f).AppendCallback(Note('b')).Loops(kForever).Id("loop");
    // A round lasts 0.5 s, and its last callback falls on the same moment as the first of the
    // next: a at 0, b and a at 0.5, b and a at 1.
    RunSeconds(1.2);
    EXPECT_EQ(notes, "ababa");
    // An endless tween has no end to jump to, so completing leaves it running.
    CompleteTweens("loop");
    EXPECT_TRUE(IsTweening("loop"));
    KillTweens("loop");
    RunSeconds(1);
    EXPECT_EQ(notes, "ababa");
}

TEST_F(TweenTest, DiesWithItsTargetItsOwnerOrAPartsTarget) {
    const Ref<Object> other = Object::Create("other");
    MoveLocalX(other, 1, 1).OnComplete(Note('t'));
    MoveLocalX(object, 1, 1).OwnedBy(other).OnComplete(Note('o'));
    Sequence().AppendInterval(0.5f).Append(Scale(other, 2, 0.1f)).AppendCallback(Note('s'));
    // One frame lets all three start, so it is running tweens that the destroyed object has to
    // end.
    RunFrames();
    other->DestroyNow();
    EXPECT_EQ(Tweens::count(), 0);
    RunSeconds(2);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, CallbacksMayKillDestroyAndFail) {
    // A callback that kills its own sequence also stops the callbacks after it, though they are
    // due at the same moment.
    Sequence().AppendCallback([] { KillTweens("own"); }).AppendCallback(Note('k')).Id("own");
    Sequence(object).AppendCallback([this] { object->DestroyNow(); }).AppendCallback(Note('d'));
    // The sequence above was made earlier and destroys the object first, so this move never
    // completes.
    MoveLocalX(object, 1, 0).OnComplete(Note('m'));
    // The exception is caught and counted, and the call ends without its e.
    DelayedCall({}, 1, Note('e')).OnStep([] { throw std::runtime_error("step"); });
    DelayedCall({}, 0, [this] { DelayedCall({}, 0, Note('n')); });
    RunSeconds(2);
    EXPECT_EQ(notes, "n");
    expectedErrors = 1;
}

// Both parameters are taken by value, since the coroutine keeps its own copies while it waits;
// references to the caller's temporaries would dangle.
Task<> Await(Tween tween, std::function<void()> then) {
    co_await tween;
    then();
}

TEST_F(TweenTest, AWaiterResumesOnCompletionAndEndsWithAKilledTween) {
    // An empty tween doesn't hold its waiter up. For the next one, the tween's own callback c
    // comes before the waiter's w.
    Await(Tween(), Note('s'));
    Await(DelayedCall({}, 0.5f, Note('c')), Note('w'));
    Await(MoveLocalX(object, 1, 0.1f), Note('k'));
    // The killed tween's waiter never reaches its k, but its task has to end as well, or the count
    // below would not be 0.
    KillTweens(object);
    RunSeconds(1);
    EXPECT_EQ(notes, "scw");
    EXPECT_EQ(Tasks::count(), 0);
}

TEST_F(TweenTest, APunchSwingsToBothSidesAndComesBack) {
    object->SetLocalScale(2);
    const Tween punch = PunchScale(object, Vector3(1), 0.5f);
    float least = 2, most = 2;
    // Each pass looks at one frame. The punch of 1 on a scale of 2 has to reach 3, swing below 1.5
    // and end at exactly 2.
    for (; punch.playing(); RunFrames()) {
        least = std::min(least, object->localScale().x);
        most = std::max(most, object->localScale().x);
    }
    EXPECT_NEAR(most, 3, kNear);
    EXPECT_LT(least, 1.5);
    EXPECT_EQ(object->localScale(), Vector3(2));
}

TEST_F(TweenTest, JumpsPathsAndTurnsPassWhereTheyShould) {
    const Ref<Object> walker = Object::Create("walker");
    const Ref<Object> flier = Object::Create("flier");
    Jump(object, {4, 0, 0}, 3, 1, 1).Ease(Ease::Linear);
    // Turning to 340 goes the long way, through 170, not 20 degrees back.
    RotateLocal(object, {0, 0, 340}, 1).Ease(Ease::Linear);
    // Half is measured by length: from the walker's place at 0 the way is 1 + 3 = 4 long, so after
    // 2 it stands one unit up the second leg.
    MoveAlong(walker, {{1, 0, 0}, {1, 3, 0}}, 1).Ease(Ease::Linear);
    MoveAlong(flier, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 1, PathType::CatmullRom).Ease(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_LT(glm::distance(object->position(), Vector3(2, 3, 0)), kNear);
    EXPECT_NEAR(object->localEulerAngles().z, 170, 0.01);
    EXPECT_LT(glm::distance(walker->position(), Vector3(1, 1, 0)), kNear);
    EXPECT_LT(glm::distance(flier->position(), Vector3(1, 1, 0)), kNear);
    RunSeconds(0.5);
    EXPECT_EQ(object->position(), Vector3(4, 0, 0));
    EXPECT_EQ(flier->position(), Vector3(2, 0, 0));
}

/// A tween that has ended, and the one made next.
std::pair<const TweenState*, std::shared_ptr<TweenState>> EndOneAndMakeAnother() {
    // Only the bare address is kept; nothing here holds on to the state, so it can be freed once
    // it is killed and a frame has run.
    const TweenState* ended = TweenState::Launch({}).get();
    Tweens::KillAll();
    RunFrames();
    return {ended, TweenState::Launch({})};
}

TEST(TweenBlocks, AreHandedOutAgainButUnderTheAddressSanitizerADanglingTweenIsCaught) {
#if __has_feature(address_sanitizer)
    // The statement runs in a child process, so the crash it expects doesn't end the test run.
    EXPECT_DEATH(std::printf("%d\n", EndOneAndMakeAnother().first->loops), "heap-use-after-free");
#else
    // The old pointer is only compared, never followed.
    const auto [ended, next] = EndOneAndMakeAnother();
    EXPECT_EQ(ended, next.get());
#endif
}

TEST(PathTest, APathLaidAgainKeepsNothingOfItsLastWay) {
    const std::vector<Vector3> longer{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 3, 0}};
    const std::vector<Vector3> shorter{{5, 0, 0}, {5, 2, 0}};
    Path reused(longer, PathType::CatmullRom, 10);
    // The new way has fewer points and another type, so a point or length left over from the first
    // would show. The share of 1.5 asks past the end.
    reused.Lay(shorter, PathType::Linear, 10);
    const Path fresh(shorter, PathType::Linear, 10);
    for (const float share : {0.0f, 0.3f, 0.5f, 1.0f, 1.5f}) EXPECT_EQ(reused.PointAt(share), fresh.PointAt(share));
}

}  // namespace
}  // namespace engine
