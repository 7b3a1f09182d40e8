/*
 * Sends presses, moves and wheel turns through the input and checks which objects hear of them,
 * and in what order. Listener and Watcher write down the events they get, and the tests compare
 * these notes with the expected sequence. The fixture stacks a small box on a larger panel in the
 * middle of the screen, so one point can hit both. The last test asks the raycast itself what lies
 * under a point.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Pointer.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Touches.h"

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The centre of the 1080 by 1920 screen, where the fixture's panel and box both lie.
const Vector2 kMiddle{540, 960};

/// Notes every event but hovering, and lets a test act in the middle of one.
class Listener : public Behaviour<Listener>,
                 public PressHandler,
                 public ClickHandler,
                 public DragHandler,
                 public DropHandler,
                 public ScrollHandler {
public:
    std::vector<std::string> heard;
    std::function<void(std::string_view)> react;

    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void OnDrop(const PointerEvent&) override { Note("drop"); }
    void OnScroll(const PointerEvent&) override { Note("scroll"); }

private:
    // Notes the event before calling react, which may destroy or hide the tree this listener
    // belongs to.
    void Note(std::string_view event) {
        heard.emplace_back(event);
        if (react) react(event);
    }
};

class Watcher : public Behaviour<Watcher>, public HoverHandler, public SelectHandler {
public:
    std::vector<std::string> heard;
    // Counted apart from heard, since this call repeats for as long as the selection lasts and
    // would swamp the notes.
    int framesSelected = 0;

    void OnPointerEnter(const PointerEvent&) override { heard.emplace_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { heard.emplace_back("exit"); }
    void OnSelect(const SelectionEvent&) override { heard.emplace_back("select"); }
    void OnUpdateSelected(const SelectionEvent&) override { ++framesSelected; }
    void OnDeselect(const SelectionEvent&) override { heard.emplace_back("deselect"); }
};

class PointerTest : public testing::Test {
protected:
    Object& canvas = MakeCanvas();
    Object& panel = AddBox(canvas, "panel", {0, 0}, {600, 600});
    Object& box = AddBox(panel, "box");

    static std::vector<std::string> HitsAt(Vector2 point) {
        // Starts with a null entry that the raycast has to clear away: left in the list, it would
        // be dereferenced below.
        std::vector<Ref<Object>> hits{nullptr};
        Overlay::Raycast(point, hits);
        std::vector<std::string> names;
        for (const auto& hit : hits) names.push_back(hit->name);
        return names;
    }
};

TEST_F(PointerTest, EventsBubbleToTheNearestLiveHandler) {
    auto& outer = panel.Add<Listener>();
    auto& inner = box.Add<Listener>();
    Tap(box);
    EXPECT_THAT(outer.heard, IsEmpty());

    // A disabled handler is passed over, so the same tap now climbs from the box to the panel. The
    // wheel, too, goes to what lies under the resting pointer.
    inner.SetEnabled(false);
    Tap(box);
    Input::TurnWheel(1);
    RunFrames();
    EXPECT_THAT(inner.heard, ElementsAre("down", "up", "click"));
    EXPECT_THAT(outer.heard, ElementsAre("down", "up", "click", "scroll"));
}

TEST_F(PointerTest, TapsWithinOneFrameAreNotLost) {
    auto& listener = box.Add<Listener>();
    PressAt(kMiddle);
    // No frame is run between this release and the next press, so both have to be kept and handled
    // in order instead of the later one replacing the earlier.
    Input::Release(kMiddle);
    Input::Press(kMiddle);
    ReleaseAt(kMiddle);
    EXPECT_THAT(listener.heard, ElementsAre("down", "up", "click", "down", "up", "click"));
}

TEST_F(PointerTest, ADragEndsWithADropOnWhatLiesUnderIt) {
    auto& source = box.Add<Listener>();
    auto& target = AddBox(canvas, "target", {200, 0}).Add<Listener>();
    Drag(kMiddle, CenterOf(target.object()), 2);
    // The two steps of the drag give two drag events. There is no click, as the release comes over
    // another object, and the target hears of the drop alone.
    EXPECT_THAT(source.heard, ElementsAre("down", "begin", "drag", "drag", "up", "end"));
    EXPECT_THAT(target.heard, ElementsAre("drop"));
}

TEST_F(PointerTest, AButtonInSomethingDraggableClicksUnderTheThresholdAndYieldsAboveIt) {
    auto& list = panel.Add<Listener>();
    int clicks = 0;
    box.Add<Button>().onClick.Listen([&] { ++clicks; });

    // One short of the threshold it is still a click. One past it, the drag goes to the list,
    // which hears no down or up because the button took the press. The list also gets the drop, as
    // it lies under the pointer itself.
    Drag(kMiddle, kMiddle + Vector2(0, Pointer::kDragThreshold - 1));
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(list.heard, IsEmpty());

    Drag(kMiddle, kMiddle + Vector2(0, Pointer::kDragThreshold + 1), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(list.heard, ElementsAre("begin", "drag", "drop", "end"));
}

TEST_F(PointerTest, FingersAreFollowedApart) {
    auto& first = box.Add<Listener>();
    auto& second = AddBox(canvas, "other", {400, 0}).Add<Listener>();
    Input::Press(kMiddle, 0);
    Input::Press(CenterOf(second.object()), 1);
    // Finger 2 touches an empty corner and finger 3 is not down at all. Neither counts as over the
    // UI.
    Input::Press({5, 5}, 2);
    RunFrames();
    EXPECT_TRUE(Pointer::IsOverUI(1));
    EXPECT_FALSE(Pointer::IsOverUI(2));
    EXPECT_FALSE(Pointer::IsOverUI(3));

    Input::Release(CenterOf(second.object()), 1);
    RunFrames();
    EXPECT_THAT(first.heard, ElementsAre("down"));
    EXPECT_THAT(second.heard, ElementsAre("down", "up", "click"));
}

TEST_F(PointerTest, AParentStaysEnteredWhileThePointerIsOnItsChild) {
    auto& outer = panel.Add<Watcher>();
    auto& inner = box.Add<Watcher>();
    // The panel spans x from 240 to 840 and the box from 490 to 590, so the path runs outside,
    // panel, box, panel, outside. Crossing to the box and back must not make the panel exit or
    // enter again.
    for (const float x : {0.0f, 300.0f, 540.0f, 300.0f, 0.0f}) MovePointerTo({x, kMiddle.y});
    EXPECT_THAT(outer.heard, ElementsAre("enter", "exit"));
    EXPECT_THAT(inner.heard, ElementsAre("enter", "exit"));
}

TEST_F(PointerTest, TheSelectionLastsUntilAPressElsewhereOrUntilItIsHidden) {
    auto& watcher = box.Add<Watcher>();
    Tap(box);
    Tap(Vector2(5, 5));
    // The pointer leaves the box before the press in the corner takes the selection away.
    EXPECT_THAT(watcher.heard, ElementsAre("enter", "select", "exit", "deselect"));
    EXPECT_EQ(watcher.framesSelected, 2);

    Tap(box);
    box.SetActive(false);
    RunFrames();
    EXPECT_FALSE(Pointer::selected());
}

TEST_F(PointerTest, AHandlerMayDestroyOrHideItsTreeInAnyEvent) {
    // Tries each event twice, once destroying the tree and once hiding it, so that what follows in
    // the same drag meets a tree that is gone or inactive.
    for (const std::string_view fatal : {"down", "begin", "drag", "up", "click", "drop", "end"}) {
        for (const bool destroy : {true, false}) {
            const Ref<Object> root = AddBox(canvas, "root");
            Object& leaf = AddBox(*root, "leaf");
            leaf.Add<Listener>().react = [=](std::string_view event) {
                if (event == fatal) destroy ? root->DestroyNow() : root->SetActive(false);
            };
            // Gives the leaf more handlers, which also have to cope when the listener has just
            // removed their object.
            leaf.Add<Watcher>();
            leaf.Add<Button>();
            // Moving 40 passes the drag threshold but stays on the leaf, which reaches 50 from its
            // centre. One drag therefore brings all seven events, the click and the drop included.
            Drag(kMiddle, kMiddle + Vector2(40, 0), 2);
            // The reference is false once its object is destroyed. If an event had not come, the
            // root would still be active and its name would be printed.
            EXPECT_FALSE(root && root->active()) << fatal;
        }
    }
    EXPECT_THAT(Errors::caught(), IsEmpty());
}

TEST_F(PointerTest, RaysHonourOrderMasksGroupsAndSwitches) {
    Object& cover = AddBox(canvas, "cover");
    // Fully transparent, the image still catches rays. Being the later sibling, it lies in front
    // of the panel and its box.
    cover.Get<Image>()->SetAlpha(0);
    EXPECT_THAT(HitsAt(kMiddle), ElementsAre("cover", "box", "panel"));
    EXPECT_FALSE(Pointer::Reaches(box));

    // The panel now reaches 10 from the centre. A point 30 away is still on the box, but the mask
    // cuts it off there.
    panel.Get<RectTransform>()->SetSize({20, 20});
    panel.Add<Mask>();
    EXPECT_THAT(HitsAt(kMiddle + Vector2(30, 0)), ElementsAre("cover"));

    auto& nested = box.Add<Canvas>();
    // With a sorting order of its own the canvas leaves the mask and comes in front of the cover.
    // At -5 it falls behind even its own parent, and its children report that order too.
    nested.OverrideSorting(5);
    EXPECT_THAT(HitsAt(kMiddle + Vector2(30, 0)), ElementsAre("box", "cover"));
    EXPECT_TRUE(Pointer::Reaches(box));
    nested.SetSortingOrder(-5);
    EXPECT_THAT(HitsAt(kMiddle), ElementsAre("cover", "panel", "box"));
    EXPECT_EQ(Overlay::SortingOrderOf(box.AddChild("plain")), -5);

    // Takes the hits away one by one: the box through its canvas, the cover through its image and
    // at last the panel through the group above it.
    nested.receivesPointer = false;
    cover.Get<Image>()->raycastTarget = false;
    EXPECT_THAT(HitsAt(kMiddle), ElementsAre("panel"));
    canvas.Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_THAT(HitsAt(kMiddle), IsEmpty());
}

}  // namespace
}  // namespace engine::test
