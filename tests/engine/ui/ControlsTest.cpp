/*
 * Sends simulated touches to buttons, toggles and sliders on a canvas and checks what they report
 * and how they are drawn. The fixture's box is 100 by 100 and each test adds its control to it or
 * to boxes of its own. Size on screen is read from the gathered drawing, because a press changes
 * only that and not the object's scale.
 */
#include <gmock/gmock.h>

#include "engine/render/Batcher.h"
#include "engine/render/Drawing.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Touches.h"

namespace engine::test {
namespace {

using testing::ElementsAre;

class ControlsTest : public testing::Test {
protected:
    Object& canvas = MakeCanvas();
    Object& box = AddBox(canvas, "box");

    // Twice the distance from the centre to the first drawn corner. It holds while the box is the
    // first thing drawn and stays centred on its place.
    float DrawnWidth() const { return 2 * (CenterOf(box).x - Drawing::Gather().corners().front().position.x); }
};

// The loop has no end of its own: it counts after each click and stops only when the button it
// waits for is gone.
Task<> CountClicks(Ref<Button> button, int* clicks) {
    for (;; ++*clicks) co_await button->NextClick();
}

TEST_F(ControlsTest, AButtonClicksOnlyWhenUsableAndReleasedOnItself) {
    auto& button = box.Add<Button>();
    int clicks = 0;
    button.onClick.Listen([&] { ++clicks; });

    // The press starts on the button but is let go at the corner of the screen, so it is no click.
    Drag(CenterOf(box), {0, 0});
    button.SetInteractable(false);
    Tap(box);
    button.SetInteractable(true);
    // A group above the button can switch it off too, although the button itself is usable again.
    auto& group = canvas.Add<CanvasGroup>();
    group.interactable = false;
    Tap(box);
    EXPECT_EQ(clicks, 0);

    group.interactable = true;
    Tap(box);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AwaitingClicksEndsWithTheButton) {
    int clicks = 0;
    const Task<> counting = CountClicks(box.Add<Button>(), &clicks);
    Tap(box);
    Tap(box);
    EXPECT_EQ(clicks, 2);

    box.Destroy();
    // The destruction and the end of the waiting task get two frames to take effect.
    RunFrames(2);
    EXPECT_FALSE(counting.running());
}

TEST_F(ControlsTest, APressSpringsInDrawingAlone) {
    auto& button = box.Add<Button>();
    int clicks = 0;
    button.onClick.Listen([&] { ++clicks; });
    // The point lies 1 inside the box's side at 50. The drawing shrinks under the finger, but the
    // release there must still count as a click.
    const Vector2 edge = CenterOf(box) + Vector2(49, 0);

    PressAt(edge);
    RunSeconds(0.3);
    EXPECT_NEAR(DrawnWidth(), 100 * button.pressedScale, 0.1f);
    EXPECT_EQ(box.localScale(), Vector3(1));

    ReleaseAt(edge);
    EXPECT_EQ(clicks, 1);
    // On release the drawing swings past its full size before it settles at exactly 100.
    EXPECT_TRUE(RunUntil([&] { return DrawnWidth() > 101; }, 0.3));
    RunSeconds(1);
    EXPECT_EQ(DrawnWidth(), 100);
}

TEST_F(ControlsTest, TogglesOfAGroupExcludeEachOtherInAClone) {
    // The group and the marks are set in the template, so the clone's toggles have to refer to the
    // clone's own group and marks.
    Object& row = Object::CreateTemplate("row");
    auto& group = row.Add<ToggleGroup>();
    for (const float x : {-200.0f, 200.0f}) {
        auto& toggle = AddBox(row, "toggle", {x, 0}).Add<Toggle>();
        toggle.group = group;
        toggle.mark = AddBox(toggle.object(), "mark");
    }
    const auto toggles = row.Clone(canvas).GetAllBelow<Toggle>();
    std::vector<std::pair<int, bool>> heard;
    for (const int i : {0, 1}) toggles[i]->onValueChanged.Listen([&, i](bool on) { heard.emplace_back(i, on); });

    // The second toggle going on first switches the other off, which is why 0 is heard before 1.
    // Another tap on the one that is on changes nothing and is not reported.
    for (const int i : {0, 1, 1}) Tap(toggles[i]->object());
    EXPECT_FALSE(toggles[0]->mark->active());
    EXPECT_TRUE(toggles[1]->mark->active());
    // Code may switch off the last one, which a tap may not.
    toggles[1]->SetIsOn(false);
    EXPECT_THAT(heard, ElementsAre(std::pair(0, true), std::pair(0, false), std::pair(1, true), std::pair(1, false)));
}

TEST_F(ControlsTest, ASliderFollowsThePointerInEachDirection) {
    auto& slider = box.Add<Slider>();
    slider.fillRect = AddBox(box, "fill").Get<RectTransform>()->Stretch();
    slider.SetRange(10, 20);
    // The drag ends 25 from the left and 300 up, far over the top of the box. Across, that is a
    // quarter of 10 to 20, 12.5, or 17.5 counted from the right. Upwards it is held to the end of
    // the range, 20, or to 10 when counted from the top, where the fill has no height.
    const Vector2 corner = CenterOf(box) - Vector2(50);
    const struct {
        SliderDirection direction;
        float value;
        Rect fill;
    } cases[] = {{SliderDirection::LeftToRight, 12.5f, {{0, 0}, {25, 100}}},
                 {SliderDirection::RightToLeft, 17.5f, {{25, 0}, {75, 100}}},
                 {SliderDirection::BottomToTop, 20, {{0, 0}, {100, 100}}},
                 {SliderDirection::TopToBottom, 10, {{0, 100}, {100, 0}}}};
    for (const auto& [direction, value, fill] : cases) {
        slider.direction = direction;
        Drag(CenterOf(box), corner + Vector2(25, 300));
        EXPECT_EQ(slider.value(), value);
        EXPECT_EQ(slider.fillRect->screenBounds(), (Rect{corner + fill.min, fill.size}));
    }
}

}  // namespace
}  // namespace engine::test
