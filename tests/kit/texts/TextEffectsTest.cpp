/*
 * Runs the text components on one shared label and compares what it shows at chosen moments: a
 * countdown, a typewriter, character spacing and a marquee. Times are sampled between the expected
 * changes, so a frame more or less does not matter. Typing is recorded through OnTyping, one text
 * for each step, while spacing is measured as the difference between two meshes. TearDown fails a
 * test that caused a logged error, which is what some closing steps rely on.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/culture/Culture.h"
#include "kit/texts/UIHorseRaceLamp.h"
#include "kit/texts/UITextSpacing.h"
#include "kit/texts/UITextTimer.h"
#include "kit/texts/UITextType.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Near.h"
#include "tests/engine/support/Touches.h"

namespace kit {
namespace {

using namespace engine::test;

using Texts = std::vector<std::string>;

class TextEffects : public testing::Test {
protected:
    // Fixes the culture, so that number formats do not depend on the machine that runs the tests.
    TextEffects() { Culture::SetCurrent("en-US"); }
    void TearDown() override { EXPECT_TRUE(Errors::caught().empty()); }

    Object& canvas = MakeCanvas();
    Object& holder = canvas.AddChild("label");
    // With wrapping off, lines end only at the line breaks in the text, which the spacing test
    // counts on.
    Text& label = holder.Add<Text>("Hi", TextStyle{.wrap = false});
};

TEST_F(TextEffects, ATimerCountsDownAndFinishesOnce) {
    // An inactive holder delays the start until the target and the listener are set.
    holder.SetActive(false);
    holder.Add<UITextTimer>().activeAtStart = true;
    UITextTimer& timer = *holder.Get<UITextTimer>();
    timer.targetTimer = 3;
    int finishes = 0;
    timer.finishEvents.Listen([&] { ++finishes; });
    holder.SetActive(true);
    RunSeconds(0.5);
    // Samples at 0.5, 1.5 and 2.5 s leave 2.5, 1.5 and 0.5 s on the clock, and the display cuts
    // off the fraction. The fourth, past the end, shows that the text stays at zero.
    for (const char* expected : {"00:00:02", "00:00:01", "00:00:00", "00:00:00"}) {
        EXPECT_EQ(label.text(), expected);
        RunSeconds(1);
    }
    EXPECT_EQ(finishes, 1);

    timer.StartTimer(0, "Go", "race");
    RunFrames();
    EXPECT_EQ(label.text(), "Go");
    EXPECT_EQ(timer.getPercentage(), 1);
    timer.StartTimer(5);
    timer.StopTimer(false);
    RunSeconds(6);
    timer.StopTimer(true);
    // One finish from the countdown, one from the timer of 0 s and one from StopTimer(true).
    // StopTimer(false) ends the run silently, and the 6 s of waiting prove it.
    EXPECT_EQ(finishes, 3);

    EXPECT_EQ(UITextTimer::Find(canvas, "race").Get(), &timer);
    EXPECT_FALSE(UITextTimer::Find(canvas, ""));
    holder.SetActive(false);
    EXPECT_FALSE(UITextTimer::Find(canvas, "race"));
}

TEST_F(TextEffects, ATimerWritesEachForm) {
    using enum UITextTimer::TIMER_TYPE;
    auto& timer = holder.Add<UITextTimer>();
    timer.StartTimer(10);
    // Stopping the clock holds the value written to `timer` in place while the frames that redraw
    // the label run.
    Clock::timeScale = 0;
    // INTER rounds halves to the even number, so 2.5 gives 2 and 3.5 gives 4. PERCENTAGE shows the
    // elapsed part: 2.5 of 10 left is 75%. The 25 hours lose their full day and read 01:00:00,
    // whereas TIMER_MINUTE_SECOND lets minutes pass 60, turning 3725 s into 62:05.
    for (const auto& [form, left, expected] : {std::tuple(INTER, 2.5f, "2"),
                                               {INTER, 3.5f, "4"},
                                               {PERCENTAGE, 2.5f, "75%"},
                                               {TIMER_MINUTE, 3725, "01:02"},
                                               {TIMER_SECOND, 25 * 3600, "01:00:00"},
                                               {TIMER_MINUTE_SECOND, 3725, "62:05"},
                                               {TIMER_MINUTE_SECOND, 5, "0:05"},
                                               {TIMER_MS, 3725.05f, "01:02:05:050"}}) {
        timer.timeType = form;
        timer.timer = left;
        RunFrames();
        EXPECT_EQ(label.text(), expected);
    }
    EXPECT_EQ(UITextTimer::ParseTimeStamp(-5, "any"), "00:00:00");
}

TEST_F(TextEffects, TypingShowsEachCharacterInsideItsTags) {
    auto& typewriter = holder.Add<UITextType>(false);
    Texts shown;
    typewriter.OnTyping.Listen([&] { shown.push_back(label.text()); });
    // A known tag appears whole and is closed again at each step, so half-typed text stays valid
    // markup. An unknown tag such as <u>, or one without its '>', is typed letter by letter.
    // Characters of several bytes, such as 梅, take a single step.
    const std::pair<const char*, Texts> cases[] = {
        {"<b>ab</b>c", {"<b>a</b>", "<b>ab</b>", "<b>ab</b>c"}},
        {"<color=#ff0000ff>梅ж</color>", {"<color=#ff0000ff>梅</color>", "<color=#ff0000ff>梅ж</color>"}},
        {"<i><size=20>a", {"<i><size=20>a</size>"}},
        {"[ff00ff]a[speed=0", {"[ff00ff]a"}},
        {"<u>", {"<", "<u", "<u>"}},
        {"<size=1", {"<", "<s", "<si", "<siz", "<size", "<size=", "<size=1"}},
        {"", {}},
    };
    for (const auto& [text, steps] : cases) {
        shown.clear();
        typewriter.SetText(text);
        EXPECT_TRUE(RunUntil([&] { return !typewriter.IsSkipable(); }));
        EXPECT_EQ(shown, steps);
    }
}

TEST_F(TextEffects, ATypewriterTypesItsOwnLabelAtThePaceOfItsSpeedTags) {
    label.SetText("[speed=0.2]ab[speed=x]c");
    auto& typewriter = holder.Add<UITextType>();
    bool complete = false;
    typewriter.OnTypeComplete.Listen([&] { complete = true; });
    RunSeconds(0.05);
    // The samples fall at 0.05, 0.2 and 0.35 s. The speed tag that holds no number is not shown
    // and does not hold up the c, which is there at 0.5 s.
    for (const char* expected : {"", "a", "ab"}) {
        EXPECT_EQ(label.text(), expected);
        RunSeconds(0.15);
    }
    EXPECT_EQ(label.text(), "abc");
    // Completion is a moment of its own, shortly after the last character has appeared.
    EXPECT_FALSE(complete);
    RunSeconds(0.05);
    EXPECT_TRUE(complete);
}

TEST_F(TextEffects, ASkipShowsAllAndCallsBackOnce) {
    int calls = 0;
    UITextTypeUtility::TypeText(label, "a[speed=1]bc", 0.5f, [&] { ++calls; });
    UITextType& typewriter = *holder.Get<UITextType>();
    // The callback adds 1 and this event would add 10, so a total of 1 shows that a skip runs the
    // callback once and does not raise OnTypeComplete.
    typewriter.OnTypeComplete.Listen([&] { calls += 10; });
    RunSeconds(0.6);
    EXPECT_EQ(label.text(), "ab");
    // Deactivating the holder in the middle of typing must not lose the run: it can still be
    // skipped afterwards.
    holder.SetActive(false);
    EXPECT_TRUE(UITextTypeUtility::IsSkipable(label));
    holder.SetActive(true);
    UITextTypeUtility::SkipTypeText(label);
    EXPECT_EQ(label.text(), "abc");
    EXPECT_EQ(calls, 1);

    // The skip is now called from inside the typing step itself. The run must end there, and the
    // callback, kept from TypeText, must run only once more.
    typewriter.OnTyping.Listen(typewriter, &UITextType::SkipTypeText);
    typewriter.SetText("xyz");
    RunSeconds(3);
    EXPECT_FALSE(typewriter.IsSkipable());
    EXPECT_EQ(calls, 2);

    // An empty text is complete at once: the callback has run before TypeText returns, with no
    // frame in between.
    UITextTypeUtility::TypeText(label, "", 0, [&] { calls = 0; });
    EXPECT_EQ(calls, 0);
}

TEST_F(TextEffects, SpacingMovesEachCharacterByItsPlaceInItsLine) {
    auto& spacing = holder.Add<UITextSpacing>();
    spacing.Spacing = 2;
    // Each character moves by 2 times its place in the line, less a share for the alignment. A
    // text of one line counts its characters, so centred "abc" starts at -3; a text with line
    // breaks counts the gaps, so "cde" starts at -2. Tags take no place, but a line break has a
    // shift of its own.
    const std::tuple<const char*, TextAnchor, std::vector<float>> cases[] = {
        {"abc", TextAnchor::UpperLeft, {0, 2, 4}},
        {"abc", TextAnchor::MiddleCenter, {-3, -1, 1}},
        {"<b>a</b> 梅", TextAnchor::LowerRight, {-6, -4, -2}},
        {"ab\n\ncde", TextAnchor::MiddleCenter, {-1, 1, 3, 1, -2, 0, 2}},
        {"ab\ncd", TextAnchor::MiddleRight, {-2, 0, 2, -2, 0}},
        {"", TextAnchor::MiddleLeft, {}},
    };
    for (const auto& [text, alignment, shifts] : cases) {
        SCOPED_TRACE(text);
        label.SetText(text);
        label.SetAlignment(alignment);
        spacing.SetEnabled(false);
        // Copied while the effect is off, because the label's mesh changes once spacing is enabled
        // again.
        const Mesh plain = label.mesh();
        spacing.SetEnabled(true);
        ASSERT_EQ(label.mesh().vertices.size(), shifts.size() * 4);
        for (std::size_t i = 0; i < plain.vertices.size(); ++i) {
            // A character owns four vertices, so i / 4 is its index.
            EXPECT_TRUE(Near(label.mesh().vertices[i].position - plain.vertices[i].position, {shifts[i / 4], 0, 0}));
        }
    }

    const LogCapture log;
    Object& box = AddBox(canvas, "box");
    box.Add<UITextSpacing>();
    box.Get<Graphic>()->mesh();
    EXPECT_TRUE(log.Contains("Missing Text component"));
}

TEST_F(TextEffects, AMarqueeShowsItsLinesInTurn) {
    for (const char* name : {"a", "b", "c"}) holder.AddChild(name);
    auto& marquee = holder.Add<UIHorseRaceLamp>();
    marquee.transitionTime = 0.5f;
    const auto heights = [&] {
        return Vector3(holder.child(0).localPosition().y, holder.child(1).localPosition().y,
                       holder.child(2).localPosition().y);
    };
    RunSeconds(0.75);
    // Lines are 60 apart and change once a second; 0.75 s is late enough for the half-second slide
    // to be over. The line that leaves goes up to 60, and the next one waits at -60.
    for (const Vector3& expected : {Vector3(0, 60, 120), {60, 0, -60}, {-60, 60, 0}}) {
        EXPECT_TRUE(Near(heights(), expected));
        RunSeconds(1);
    }
    marquee.SetEnabled(false);
    RunSeconds(2);
    marquee.SetEnabled(true);
    RunSeconds(0.75);
    // The 2 s spent disabled do not count as turns: after c comes a, only one step on.
    EXPECT_TRUE(Near(heights(), {0, -60, 60}));

    marquee.transitionTime = 1.5f;
    RunSeconds(2.7);
    EXPECT_EQ(heights().y, -60) << "a slide that is longer than a step leaves a waiting line alone";

    marquee.displayTime = 0;
    // With no lines left and a display time of 0, the marquee must keep running without an error.
    for (Object* line : holder.children()) line->Destroy();
    RunSeconds(1);
}

}  // namespace
}  // namespace kit
