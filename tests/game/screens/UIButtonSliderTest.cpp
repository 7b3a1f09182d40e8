/*
 * Taps a two-state switch and checks the knob's position, the child shown and the states reported
 * to the callback.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "game/screens/UIButtonSlider.h"
#include "kit/index/UISwitchChild.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Touches.h"

namespace game {
namespace {

using namespace engine::test;

TEST(UIButtonSlider, SlidesItsKnobAndTellsEachNewState) {
    Object& button = AddBox(MakeCanvas(), "switch");
    button.Add<Button>();
    Object& knob = button.AddChild("knob");
    knob.AddChild("left");
    const Object& right = knob.AddChild("right");
    std::vector<int> told;
    auto& slider = button.Add<UIButtonSlider>();
    slider.sliderImage = knob.Add<UISwitchChild>();
    slider.localPosArr = {{-30, 0, 0}, {30, 0, 0}};
    slider.onToggle = [&told](int state) { told.push_back(state); };

    Tap(button);
    // Gives the slide time to finish before the position is read.
    RunSeconds(0.35f);
    EXPECT_EQ(knob.localPosition().x, 30);
    EXPECT_TRUE(right.active());

    // State 7 has no entry among the two positions: the callback is still told, but the knob stays
    // at 30. The next tap leads to state 0.
    slider.UpdateState(7);
    RunSeconds(0.35f);
    EXPECT_EQ(knob.localPosition().x, 30);

    Tap(button);
    RunSeconds(0.35f);
    EXPECT_EQ(knob.localPosition().x, -30);
    EXPECT_FALSE(right.active());
    EXPECT_THAT(told, testing::ElementsAre(1, 7, 0));
}

}  // namespace
}  // namespace game
