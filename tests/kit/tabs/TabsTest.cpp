/*
 * Records what the tab components report as one short string, so a single comparison checks both
 * the events and their order. StartGroup writes an announced index as a digit, then '#' for a
 * selected cell and '.' for another. The row of three boxes serves in turn as tabs, as page dots
 * and as plain buttons.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/tabs/UIButtonGroup.h"
#include "kit/tabs/UIGroupTab.h"
#include "kit/tabs/UIPageHandle.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Touches.h"

namespace kit {
namespace {

using namespace engine::test;

class Tabs : public testing::Test {
protected:
    Tabs() {
        // The count is read before the box is added, which puts the boxes at x = -200, 0 and 200,
        // far enough apart to be tapped one by one.
        for (const char* name : {"a", "b", "c"}) AddBox(row, name, {200 * row.childCount() - 200, 0});
    }
    UIGroupTab& StartGroup() {
        auto& group = row.Add<UIGroupTab>();
        // Both callbacks are set before the first frames run, so the group's first display is
        // heard too.
        group.onTabChange.Listen([this](int index) { heard += std::to_string(index); });
        group.onRefreshCell = [this](Object&, bool isSelected) { heard += isSelected ? '#' : '.'; };
        RunFrames();
        return group;
    }
    // Reading also clears the record, so each check sees only what happened since the last one.
    std::string Heard() { return std::exchange(heard, ""); }

    Object& row = AddBox(MakeCanvas(), "row");
    std::string heard;
};

TEST_F(Tabs, ATouchAnnouncesAndThenShowsANewTab) {
    UIGroupTab& group = StartGroup();
    EXPECT_EQ(Heard(), "#..");
    Tap(row.child(2));
    Tap(row.child(2));
    // Two taps give one report: the index first, then the three cells. The second tap hits the tab
    // that is already selected and adds nothing.
    EXPECT_EQ(Heard(), "2..#");

    group.SetInteractable(false);
    Tap(row.child(0));
    EXPECT_EQ(Heard(), "");
    group.SetInteractable(true);
    // The order becomes b, a, c. The tap on a now reports 1, so the index follows the present
    // sibling order and not the order at the start.
    row.child(0).SetSiblingIndex(1);
    Tap(*row.FindChild("a"));
    EXPECT_EQ(Heard(), "1.#.");
}

TEST_F(Tabs, CallsAreClampedAndOnlyForcingRepeatsATab) {
    UIGroupTab& group = StartGroup();
    Heard();
    // At tab 0 BackTab stays silent, 7 is clamped to 2, and NextTab at the last tab is silent
    // again, which leaves a single report.
    group.BackTab();
    group.ToggleTab(7);
    group.NextTab();
    EXPECT_EQ(Heard(), "2..#");
    group.ForceToggle(2);
    // Repaints the cells as if tab 0 were selected, giving "#..", but neither announces it nor
    // changes curIndex.
    group.ForceUpdateDisplay(0);
    EXPECT_EQ(Heard(), "2..##..");
    EXPECT_EQ(group.curIndex, 2);
}

TEST_F(Tabs, BindingKeepsOnlyTheScenesOwnActions) {
    auto& onClick = row.child(0).Add<Button>().onClick;
    onClick.Bind([this] { heard += "scene"; });
    onClick.Listen([this] { heard += "code"; });
    StartGroup();
    Heard();
    // Tab 0 is already selected, so the group itself reports nothing. Only the bound action is
    // heard; the one added with Listen was dropped when the group took over the button.
    Tap(row.child(0));
    EXPECT_EQ(Heard(), "scene");
}

TEST_F(Tabs, PageDotsAreAddedOrHiddenAndComeBackFromAPunch) {
    auto& dots = row.Add<UIPageHandle>();
    dots.Init(2, 5);
    // Asking for fewer dots hides the fifth instead of removing it, so the child count stays at 5.
    dots.Init(2, 4);
    ASSERT_EQ(row.childCount(), 5);
    EXPECT_TRUE(row.child(3).active());
    EXPECT_FALSE(row.child(4).active());
    EXPECT_EQ(row.child(0).Get<Image>()->alpha(), 1);

    row.child(3).Get<Button>()->Click();
    RunFrames(4);
    EXPECT_GT(row.child(3).localScale().x, 1);
    EXPECT_EQ(row.child(0).Get<Image>()->alpha(), 0.6f);
    // Toggling again while the dot is still enlarged must not take that size as its rest, or the
    // scale would never come back to 1.
    dots.ForceToggle(3);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(row.child(3).localScale().x, 1);

    auto& none = row.child(0).Add<UIPageHandle>();
    none.Init(0, 3);
    none.ForceToggle(1);
    EXPECT_EQ(none.curIndex, 0);
}

TEST_F(Tabs, AButtonGroupReportsTheIndexOrTheName) {
    auto& group = row.Add<UIButtonGroup>();
    group.OnButtonDownIndex.Listen([this](int index) { heard += std::to_string(index); });
    group.OnButtonDown.Listen([this](const std::string& name) { heard += name; });
    Tap(row.child(2));
    // The mode is read at the time of the press, so the same listeners report the index 2 first
    // and then the name "b".
    group.mode = UIButtonGroup::Mode::Name;
    Tap(row.child(1));
    EXPECT_EQ(heard, "2b");
    EXPECT_EQ(group.lastSelectObject, Ref(row.child(1)));
}

}  // namespace
}  // namespace kit
