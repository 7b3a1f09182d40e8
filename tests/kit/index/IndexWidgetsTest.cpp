/*
 * Checks the widgets that turn an index into a visible state: a lit child, a sprite, a colour, a
 * pivot or a position. The fixture builds a root with three image children whose x equals their
 * number. Lit sums up any yes-or-no property of those children as a string such as ".#.", which
 * lets one table format serve activity, colour, sprite and scale. Most cases push an index out of
 * range and look at both the index that is kept and the effect.
 */
#include <gtest/gtest.h>

#include "engine/ui/Shadow.h"
#include "kit/index/UIColorIndex.h"
#include "kit/index/UIFrameIndex.h"
#include "kit/index/UIPivotIndex.h"
#include "kit/index/UIPositionIndex.h"
#include "kit/index/UISwitchChild.h"

namespace kit {
namespace {

using enum UISwitchChild::MODE;

class IndexWidgets : public testing::Test {
protected:
    IndexWidgets() {
        for (int i = 0; i < 3; ++i) {
            Object& child = root.AddChild(std::to_string(i));
            child.Add<Image>();
            child.SetLocalPosition(Vector3(i, 0, 0));
        }
    }
    // Takes a plain function pointer, so the lambdas passed in cannot capture anything.
    std::string Lit(bool (*isLit)(const Object&)) const {
        std::string lit;
        for (const Object* child : root.children()) lit += isLit(*child) ? '#' : '.';
        return lit;
    }

    Object& root = Object::Create("root");
    const Sprite bomb = Sprite::Load("balls/bomb"), badge = Sprite::Load("balls/ad-badge");
};

TEST_F(IndexWidgets, ASwitchClampsAndLightsByItsMode) {
    // Selecting clamps to the last child, so 5 becomes 2, but the two counting modes accept the
    // number of children itself, so 9 becomes 3. Reversing counts from the far end: displaying 2
    // of 3 lights ".##". The same widget runs through the whole table, so every row must also undo
    // what the row before it left.
    const struct {
        UISwitchChild::MODE mode;
        bool isReverse;
        int set, kept;
        const char* lit;
    } cases[] = {
        {SELECT_ONE, false, 5, 2, "..#"},    {SELECT_ONE, false, -1, 0, "#.."},   {SELECT_ONE, true, 0, 0, "..#"},
        {DISPLAY_COUNT, false, 9, 3, "###"}, {DISPLAY_COUNT, false, 0, 0, "..."}, {DISPLAY_COUNT, true, 2, 2, ".##"},
        {HIDE_COUNT, false, 1, 1, ".##"},    {HIDE_COUNT, false, 9, 3, "..."},
    };
    auto& widget = Object::Create("elsewhere").Add<UISwitchChild>();
    // The widget sits on another object, so it has to switch the children of `parent`, not its
    // own.
    widget.parent = root;
    for (const auto& c : cases) {
        widget.mode = c.mode;
        widget.isReverse = c.isReverse;
        widget.SetIndex(c.set);
        EXPECT_EQ(widget.index(), c.kept);
        EXPECT_EQ(Lit([](const Object& child) { return child.active(); }), c.lit);
    }
}

TEST_F(IndexWidgets, ASwitchFindsItsChildren) {
    auto& widget = root.Add<UISwitchChild>();
    widget.mode = DISPLAY_COUNT;
    widget.isReverse = true;
    // In a counting mode index 0 means no child is counted yet, hence no current one.
    EXPECT_FALSE(widget.GetCurrentChild());
    widget.SetIndex(1);
    // A count of 1 makes child "0" current, but the reversed display lights the last child, so the
    // active one is "2".
    EXPECT_EQ(widget.GetCurrentChild()->name, "0");
    EXPECT_EQ(widget.GetActiveChild()->name, "2");
    EXPECT_EQ(widget.GetChildPosition(-4).x, 2);
}

TEST_F(IndexWidgets, ASwitchCanDriveFramesColoursAndScales) {
    using enum UISwitchChild::ACTION;
    // Child 2 gets neither index widget, so the switch must cope with a child that cannot follow
    // the action.
    for (const int i : {0, 1}) {
        root.child(i).Add<UIFrameIndex>().sprites = {bomb, badge};
        root.child(i).Add<UIColorIndex>().colors = {kWhite, kBlack};
    }
    // The three tests look at different properties, so what an earlier action left behind cannot
    // disturb a later one.
    const std::pair<UISwitchChild::ACTION, bool (*)(const Object&)> cases[] = {
        {FRAME_INDEX, [](const Object& child) { return child.Get<Image>()->sprite().name() == "ad-badge"; }},
        {COLOR_INDEX, [](const Object& child) { return child.Get<Image>()->color() == kBlack; }},
        {SCALE_ZERO, [](const Object& child) { return child.localScale() == Vector3(1); }},
    };
    auto& widget = root.Add<UISwitchChild>();
    for (const auto& [action, isLit] : cases) {
        widget.action = action;
        widget.SetIndex(0);
        widget.SetIndex(1);
        EXPECT_EQ(Lit(isLit), ".#.");
    }
}

TEST_F(IndexWidgets, AFrameResizesUnlessLockedAndAnEmptyEntryChangesNothing) {
    auto& frame = root.child(0).Add<UIFrameIndex>();
    const Image& image = *frame.GetImage();
    frame.sprites = {bomb, {}, badge};
    frame.SetIndex(0);
    // The empty entry moves the index on but leaves the bomb, and its size, in place.
    frame.SetIndex(1);
    EXPECT_EQ(frame.index(), 1);
    EXPECT_EQ(image.sprite(), bomb);
    frame.lockedSize = true;
    frame.SetIndex(9);
    EXPECT_EQ(image.sprite(), badge);
    // Index 9 is clamped to the badge; the size is still the one taken from the bomb before the
    // lock.
    EXPECT_EQ(image.rectTransform().size(), bomb.size());
}

TEST_F(IndexWidgets, AColourGoesToGraphicsShadowsOrTheEvent) {
    auto& color = root.Add<UIColorIndex>();
    color.colors = {kClear, kBlack};
    color.forEachChild = true;
    root.child(1).SetActive(false);
    color.SetIndex(1);
    // The inactive middle child is skipped.
    EXPECT_EQ(Lit([](const Object& child) { return child.Get<Image>()->color() == kBlack; }), "#.#");

    const Shadow& shadow = root.child(0).Add<Shadow>();
    color.type = UIColorIndex::TYPE::Shadow;
    color.SetIndex(-1);
    EXPECT_EQ(shadow.effectColor(), kClear);

    std::vector<Color> sent;
    // Listening starts after the earlier changes, so exactly one colour is expected: index 7
    // clamped to the second entry.
    color.colorEvent.Listen([&](Color value) { sent.push_back(value); });
    color.type = UIColorIndex::TYPE::Event;
    color.SetIndex(7);
    EXPECT_EQ(sent, std::vector{kBlack});
    EXPECT_EQ(color.curColor, kBlack);
}

TEST_F(IndexWidgets, APivotAppliesAtOnceAndAPositionOnlyAfterWake) {
    // With the root inactive, neither widget added below has woken when its index is set.
    root.SetActive(false);
    auto& pivot = root.child(0).Add<UIPivotIndex>();
    pivot.pivots = {{0, 0}, {1, 0}};
    pivot.SetIndex(5);
    EXPECT_EQ(pivot.rect().pivot(), Vector2(1, 0));

    auto& position = root.Add<UIPositionIndex>();
    position.postions = {{1, 0, 0}, {2, 0, 0}};
    position.SetIndex(5);
    root.SetActive(true);
    EXPECT_EQ(root.localPosition().x, 0);
    // Waking did not apply the stored index. Setting the same index again must not be skipped as
    // unchanged: it moves the root to the second entry, x = 2.
    position.SetIndex(position.index());
    EXPECT_EQ(root.localPosition().x, 2);
}

TEST_F(IndexWidgets, AnEmptyListKeepsIndexZero) {
    const auto check = [](auto& widget) {
        widget.SetIndex(3);
        EXPECT_EQ(widget.index(), 0);
    };
    // This child has no children of its own and the lists below are left unfilled, so index 3 has
    // nothing to refer to in any of the five widgets.
    Object& bare = root.child(0);
    check(bare.Add<UISwitchChild>());
    check(bare.Add<UIFrameIndex>());
    check(bare.Add<UIColorIndex>());
    check(bare.Add<UIPivotIndex>());
    check(bare.Add<UIPositionIndex>());
}

}  // namespace
}  // namespace kit
