/*
 * Opens a dropdown by touch and by code and checks which row is chosen, when it closes and where
 * its list lies. The fixture builds a box with caption, list and row template and records each
 * reported value, so a test can tell a real change from a repeated choice. The tests then alter
 * the surroundings: masks, boxes drawn later, the screen's edge, a limiting area or new options.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/Touches.h"

namespace engine::test {
namespace {

class DropdownTest : public testing::Test {
protected:
    // The body runs after the members below are made, so the box, the list and the dropdown
    // already exist here.
    DropdownTest() {
        dropdown.captionText = box.AddChild("caption").Add<Text>();
        dropdown.list = list.Get<RectTransform>();
        dropdown.itemTemplate = AddBox(list, "item").Add<Toggle>();
        dropdown.itemTemplate->object().AddChild("label").Add<Text>();
        dropdown.AddOptions({"plum", "fig", "lime"});
        dropdown.onValueChanged.Listen([this](int value) { changes.push_back(value); });
    }

    // Members are made in this order, and each needs the one before it as its parent or its place.
    Object& canvas = MakeCanvas();
    Object& box = AddBox(canvas, "dropdown", {0, 0}, {400, 100});
    Object& list = AddBox(box, "list", {0, 0}, {500, 10});
    Dropdown& dropdown = box.Add<Dropdown>();
    std::vector<int> changes;
};

TEST_F(DropdownTest, ARowIsChosenThroughMasksAndLaterSiblings) {
    // The mask would cut off a list that reaches out of the box, and the later sibling lies where
    // the rows open. The list has to escape the one and cover the other.
    box.Add<Mask>();
    AddBox(canvas, "below", {0, -400}, {1000, 600});
    for (int round = 0; round < 2; ++round) {
        Tap(box);
        // Three in both rounds: neither the template nor rows from the first opening may be found.
        EXPECT_EQ(list.GetAllBelow<Toggle>().size(), 3U);
        Tap(*list.FindChild("Item2"));
        EXPECT_FALSE(dropdown.isOpen());
    }
    // The second round chooses the same row, which is no change, so 2 is reported once.
    EXPECT_THAT(changes, testing::ElementsAre(2));
    EXPECT_EQ(dropdown.captionText->text(), "lime");
}

TEST_F(DropdownTest, ATapOutsideOnlyClosesItAndSoDoesHidingIt) {
    Object& other = AddBox(canvas, "other", {0, 800});
    // The tap that closes the list must not reach the button under it. Once the list is closed,
    // the button can be reached again.
    other.Add<Button>().onClick.Listen([] { ADD_FAILURE(); });
    Tap(box);
    Tap(other);
    EXPECT_FALSE(dropdown.isOpen());
    EXPECT_TRUE(Pointer::Reaches(other));

    Tap(box);
    // Hiding any parent is enough to close the list, and showing it again doesn't reopen it.
    canvas.SetActive(false);
    canvas.SetActive(true);
    EXPECT_FALSE(dropdown.isOpen());
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, TheListStaysOnTheScreen) {
    box.SetPosition({950, 100, 0});
    // The box's top is at 100 + 50 = 150, so the short list has to open above it. With 40 more
    // rows the list no longer fits there and may cover the box, but still has to keep within the
    // screen.
    for (const int more : {0, 40}) {
        dropdown.AddOptions(std::vector<std::string>(more, "more"));
        dropdown.Open();
        const Rect bounds = dropdown.list->screenBounds();
        EXPECT_GE(bounds.min.y, more == 0 ? 150 : -0.01f);
        EXPECT_LE(bounds.max().x, Screen::size().x);
        EXPECT_LE(bounds.max().y, Screen::size().y + 0.01f);
    }
}

TEST_F(DropdownTest, TheListStaysInItsAreaAboveTheControlWhenThereIsNoRoomBelow) {
    Object& panel = AddBox(canvas, "panel", {540, 900}, {600, 900});
    box.SetParent(panel);
    // The place is set after the new parent, so the box ends there whatever the move did to it.
    box.SetPosition({540, 700, 0});
    dropdown.area = panel.Get<RectTransform>();
    dropdown.itemTemplate->rectTransform().SetSizeAlong(kVertical, 80);
    dropdown.Open();
    const Rect bounds = dropdown.list->screenBounds();
    const Rect inside = panel.Get<RectTransform>()->screenBounds();
    EXPECT_TRUE(inside.Contains(bounds.min) && inside.Contains(bounds.max())) << bounds.min.y << " " << bounds.max().y;
    // Staying inside the area is not enough: the list must not cover the control either.
    EXPECT_GE(bounds.min.y, box.Get<RectTransform>()->screenBounds().max().y);
}

TEST_F(DropdownTest, NewOptionsKeepThePosition) {
    // Of three options the last is 2, so 9 is held to 2, and that is the value reported.
    dropdown.SetValue(9);
    dropdown.ClearOptions();
    dropdown.Open();
    // Without options there is nothing to open.
    EXPECT_FALSE(dropdown.isOpen());
    dropdown.AddOptions({"a", "b", "c", "d"});
    // The position 2 outlives the clearing and now means the third of the new options. The value
    // stays the same, so no change is reported.
    EXPECT_EQ(dropdown.captionText->text(), "c");
    EXPECT_THAT(changes, testing::ElementsAre(2));
}

}  // namespace
}  // namespace engine::test
