#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "foundation/pointer/EventForward.h"
#include "foundation/pointer/EventTriggerListener.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Touches.h"

namespace foundation {
namespace {

using namespace engine::test;

class PointerForwarding : public testing::Test {
protected:
    auto Note(const std::string& word) {
        return [this, word] { heard += word + " "; };
    }

    Object& canvas = MakeCanvas();
    Object& left = AddBox(canvas, "left", {-200, 0});
    Object& right = AddBox(canvas, "right", {200, 0});
    std::string heard;
};

TEST_F(PointerForwarding, AListenerRaisesEachEventInTurn) {
    auto& listener = EventTriggerListener::Get(left);
    EXPECT_EQ(&EventTriggerListener::Get(left), &listener);
    listener.onDown.Listen(Note("down"));
    listener.onUp.Listen(Note("up"));
    listener.onClick.Listen(Note("click"));
    Tap(left);
    EXPECT_EQ(std::exchange(heard, ""), "down up click ");

    listener.onBeginDrag.Listen(Note("begin"));
    listener.onDrag.Listen(Note("drag"));
    listener.onEndDrag.Listen([this](const PointerEvent& event) { heard += event.entered->name; });
    EventTriggerListener::Get(right).onDrop.Listen(Note("drop"));
    Drag(CenterOf(left), CenterOf(right), 2);
    EXPECT_EQ(heard, "down begin drag drag up drop right");
}

TEST_F(PointerForwarding, AListenerHearsOfHoveringAndOfBeingSelected) {
    auto& listener = EventTriggerListener::Get(left);
    listener.onEnter.Listen(Note("enter"));
    listener.onExit.Listen(Note("exit"));
    Drag(CenterOf(left), CenterOf(right), 2);
    EXPECT_EQ(std::exchange(heard, ""), "enter exit ");

    // The press has selected it already.
    Pointer::Select(right);
    listener.onSelect.Listen(Note("select"));
    listener.onUpdateSelect.Listen(Note("frame"));
    Pointer::Select(left);
    RunFrames(2);
    EXPECT_EQ(heard, "select frame frame ");
}

TEST_F(PointerForwarding, AForwardReportsOnlyAClickThatWasHandled) {
    auto& forward = left.Add<EventForward>();
    forward.SuccessAction = Note("success");
    forward.OnAreaClick.Bind(Note("area"));
    Tap(left);
    forward.target = right;
    Tap(left);
    EXPECT_EQ(heard, "");
    right.Add<Button>().onClick.Listen(Note("button"));
    Tap(left);
    EXPECT_EQ(heard, "button success area ");
}

}  // namespace
}  // namespace foundation
