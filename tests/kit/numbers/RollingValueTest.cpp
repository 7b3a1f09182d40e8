/*
 * Follows rolling numbers and sliders from their first value to the target by reading the label or
 * slider after a given time. On every frame a roll covers a share of what is left, set by
 * lerpValue, and announces its arrival through scrollEndEvent, which the fixture counts. Waiting,
 * stopping and setting targets again in the middle of a roll are checked against that count. The
 * culture is fixed because the texts contain decimal points.
 */
#include <gtest/gtest.h>

#include "engine/Loop.h"
#include "engine/culture/Culture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kit/numbers/UIRollCustom.h"
#include "kit/numbers/UIRollNumber.h"
#include "tests/engine/support/Frames.h"

namespace kit {
namespace {

using namespace engine::test;

using enum UIRollNumber::VALUE_TYPE;

class Rolling : public testing::Test {
protected:
    Rolling() { Culture::SetCurrent("en"); }

    template <class Roll>
    Roll& Wake(float target = 0) {
        auto& roll = object.Add<Roll>(target);
        // Attached after the component was added, so the count covers what happens from here on.
        roll.scrollEndEvent.Listen([this] { ++arrivals; });
        return roll;
    }

    Object& object = Object::Create("counter");
    Text& label = object.Add<Text>();
    int arrivals = 0;
};

TEST_F(Rolling, CoversAShareOfTheRestByTheFramesLength) {
    Wake<UIRollNumber>(500).valueType = FIXED_1;
    EXPECT_EQ(label.text(), "0");
    RunFrames(2);
    // Two frames at a tenth each leave 500 * 0.9 * 0.9 = 405.
    EXPECT_EQ(label.text(), "95.0");
    Loop::Step(2 * kFrameSeconds);
    // One step of double length takes a double share, 0.2 * 405 = 81, on top of 95.
    EXPECT_EQ(label.text(), "176.0");
    RunSeconds(5);
    EXPECT_EQ(label.text(), "500.0");
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Rolling, ArrivesAtALargeTargetButNeverWithoutSpeed) {
    // Near three million a float moves in steps of 0.25, so the last small shares could round
    // away; the roll must arrive all the same.
    auto& roll = Wake<UIRollNumber>(3000000);
    roll.lerpValue = 0;
    RunSeconds(1);
    EXPECT_EQ(arrivals, 0);
    roll.lerpValue = 0.1f;
    RunSeconds(5);
    EXPECT_EQ(label.text(), "3000000");
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Rolling, WaitsFromTheFirstTargetAndStopCancelsTheWait) {
    auto& roll = Wake<UIRollNumber>();
    roll.Stop();
    roll.runWaitTimer = 0.5f;
    roll.lerpValue = 1;
    roll.SetTargetValue(10);
    RunSeconds(0.4);
    // The new target does not restart the wait: 0.4 + 0.2 s exceed the 0.5 s counted from the
    // first one.
    roll.ScrollTo(20);
    EXPECT_EQ(label.text(), "0");
    RunSeconds(0.2);
    EXPECT_EQ(label.text(), "20");

    roll.ScrollTo(30);
    // The label ends on 30 without an announcement; the one arrival counted is that at 20.
    roll.Stop();
    RunSeconds(2);
    EXPECT_EQ(label.text(), "30");
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Rolling, GoesOnToATargetThatIsSetOnArrival) {
    auto& roll = Wake<UIRollNumber>(10);
    // Also called on arriving at 20, where asking for 20 again must not announce a third time.
    roll.scrollEndEvent.Listen([&] { roll.ScrollTo(20); });
    RunSeconds(5);
    EXPECT_EQ(label.text(), "20");
    EXPECT_EQ(arrivals, 2);
}

TEST_F(Rolling, WritesThroughItsTemplate) {
    EXPECT_EQ(UIRollNumber::ParseTimer(3725, true), "1:02:05");
    auto& roll = Wake<UIRollNumber>();
    roll.formatTemplate = "x{{0}}";
    roll.showPlusSymbol = true;
    // The plus stands before the template, the minus stays with the number. The unit is picked
    // before rounding, hence 1000.0K. CUSTOMER writes nothing, so its row repeats the text above
    // it and must come after it.
    const std::tuple<UIRollNumber::VALUE_TYPE, float, const char*> cases[] = {{FIXED_2, 3, "+x3.00"},
                                                                              {FIXED_2, -3, "x-3.00"},
                                                                              {KMBT_FIXED2, 999999, "+x1000.0K"},
                                                                              {CUSTOMER, 1, "+x1000.0K"}};
    for (const auto& [type, value, text] : cases) {
        roll.valueType = type;
        roll.ForceSetValue(value);
        EXPECT_EQ(label.text(), text);
    }
    RunFrames();
    // Four forced values lead to a single arrival, on the next frame.
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Rolling, ASliderStartsOnceForEachTargetSetDuringTheWait) {
    const Slider& slider = object.Add<Slider>();
    auto& roll = Wake<UIRollCustom>();
    roll.Stop();
    roll.compType = UIRollCustom::ComponentType::Slider;
    roll.runWaitTimer = 0.5f;
    roll.lerpValue = 1;
    for (const float target : {0.25f, 0.75f}) {
        roll.ScrollTo(target);
        RunSeconds(0.2);
    }
    RunSeconds(1);
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    // Both targets were set within the 0.5 s wait and both start a roll of their own, whereas a
    // number under the same conditions arrives once.
    EXPECT_EQ(arrivals, 2);
}

}  // namespace
}  // namespace kit
