/*
 * Checks that a layout clones its first child to reach a wanted number of cells, hides the surplus
 * rather than destroying it, and logs a message when there is no child to clone.
 */
#include <gtest/gtest.h>

#include "kit/layouts/UILayoutFill.h"
#include "tests/engine/support/Frames.h"

namespace kit {
namespace {

using namespace engine::test;

TEST(UILayoutFill, ClonesWhatIsMissingAndHidesWhatIsSpare) {
    Object& layout = Object::Create("layout");
    layout.AddChild("cell");
    auto& fill = layout.Add<UILayoutFill>();
    EXPECT_EQ(layout.childCount(), 8);

    const auto visited = [&] {
        std::string cells;
        // Packs both numbers into one: "12" is the second visit, made to the child at sibling
        // position 2, since the hidden one is passed over without using up an index.
        fill.ForEachChild(
            [&](int index, Object& cell) { cells += std::to_string(index * 10 + cell.siblingIndex()) + " "; });
        return cells;
    };
    fill.FillChild(0);
    EXPECT_EQ(visited(), "");
    fill.FillChild(3);
    layout.child(1).SetActive(false);
    EXPECT_EQ(visited(), "0 12 ");
    EXPECT_EQ(layout.childCount(), 8);

    fill.FillChild(0);
    // Growing again must also bring back the child that was hidden by hand.
    fill.FillChild(9);
    EXPECT_EQ(visited(), "0 11 22 33 44 55 66 77 88 ");
}

TEST(UILayoutFill, SaysWhenItHasNoTemplate) {
    const LogCapture log;
    EXPECT_EQ(Object::Create("Tabs").Add<UILayoutFill>().object().childCount(), 0);
    EXPECT_TRUE(log.Contains("Need set a prefab Gameobject forTabs"));
}

}  // namespace
}  // namespace kit
