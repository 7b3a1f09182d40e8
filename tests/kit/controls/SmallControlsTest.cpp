/*
 * Exercises a drop list, a bounded number input, a cycling toggle, a list that filters children
 * and a safe-area panel, mostly through taps, key presses and elapsed time. Components that act on
 * waking are wired while the panel is hidden and start when it is shown. Several tests gather
 * events in a local vector or string and compare the whole sequence at the end, so a missing,
 * surplus or misplaced event fails them.
 */
#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "kit/controls/UIDropList.h"
#include "kit/controls/UIInputCounter.h"
#include "kit/controls/UIToggle.h"
#include "kit/index/UIDisplayList.h"
#include "kit/layouts/UISafeArea.h"
#include "platform/Device.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Near.h"
#include "tests/engine/support/Touches.h"

namespace kit {
namespace {

using namespace engine::test;

/// A control is wired on the hidden `panel`, and wakes when that is shown.
class SmallControls : public testing::Test {
protected:
    SmallControls() { panel.SetActive(false); }
    // Covers the steps that have no expectation of their own, such as a tap after the drop list
    // has lost its area.
    void TearDown() override { EXPECT_TRUE(Errors::caught().empty()); }

    Object& panel = AddBox(MakeCanvas(), "panel");
};

TEST_F(SmallControls, ADropListIgnoresClicksWhileItMoves) {
    auto& list = panel.Add<UIDropList>();
    list.contentArea = AddBox(panel, "area", {0, -400}, {300, 500}).Get<RectTransform>();
    list.m_Button = panel.Add<Button>();
    std::vector<bool> heard;
    list.onChangeDisplay.Listen([&](bool wasShown) { heard.push_back(wasShown); });
    panel.SetActive(true);
    // Waking folds the area from its height of 500 to 128 and leaves its width alone.
    EXPECT_EQ(list.contentArea->size(), Vector2(300, 128));

    // The second tap lands while the list is still opening and is dropped. isShow turns true once
    // the movement is over, not when it starts.
    Tap(panel);
    Tap(panel);
    EXPECT_FALSE(list.isShow());
    RunSeconds(0.4);
    EXPECT_TRUE(list.isShow());
    EXPECT_EQ(list.contentArea->size(), Vector2(300, 500));
    Tap(panel);
    RunSeconds(0.4);
    EXPECT_EQ(list.contentArea->size().y, 128);
    // The event carries the state before the change: false on opening, true on closing. The
    // ignored tap adds nothing.
    EXPECT_EQ(heard, (std::vector{false, true}));

    Tap(panel);
    // The area disappears in mid-movement; both the running movement and a later tap must get by
    // without it.
    list.contentArea->object().Destroy();
    RunSeconds(0.5);
    Tap(panel);
}

TEST_F(SmallControls, ACounterKeepsThePlayerWithinItsBounds) {
    auto& counter = panel.Add<UIInputCounter>(4);
    counter.min = 1;
    counter.max = 5;
    counter.buttonLeft = AddBox(panel, "minus", {-200, 0}).Add<Button>();
    counter.buttonRight = AddBox(panel, "plus", {200, 0}).Add<Button>();
    counter.numberField = panel.Add<InputField>();
    counter.numberField->label = panel.AddChild("label").Add<InputText>();
    std::vector<int> heard;
    counter.onCounterChange.Listen([&](int value) { heard.push_back(value); });
    panel.SetActive(true);
    EXPECT_EQ(counter.numberField->text(), "4");
    const auto afterTyping = [&](std::string text) {
        counter.numberField->Focus();
        Input::PressKey({Key::Text, std::move(text)});
        Input::PressKey({Key::Enter});
        RunFrames();
        return counter.numberField->text();
    };

    // From 4 the first tap gives 5, the second stops at the maximum without an event, and minus
    // gives 4.
    for (const auto& button : {counter.buttonRight, counter.buttonRight, counter.buttonLeft}) Tap(button->object());
    EXPECT_EQ(afterTyping("9"), "5");
    // 8 is limited to 5, which the counter already holds, so no event follows and the field keeps
    // the typed text. Text that is no number ends at the minimum, 1.
    EXPECT_EQ(afterTyping("8"), "8");
    EXPECT_EQ(afterTyping("abc"), "1");
    // Setting from code is not held to the bounds. The next step must not overflow and comes back
    // to the maximum of 5.
    counter.SetCounter(INT_MAX);
    counter.AddCount();
    EXPECT_EQ(heard, (std::vector{5, 4, 5, 1, INT_MAX, 5}));
}

TEST_F(SmallControls, AToggleGoesRoundItsStates) {
    auto& toggle = panel.Add<UIToggle>();
    toggle.handle = AddBox(panel, "handle").Get<Image>();
    toggle.mark = AddBox(panel, "mark").Get<Image>();
    std::string heard;
    toggle.onEventToggle.Listen([&] { heard += toggle.mark->object().active() ? '+' : '-'; });
    toggle.onToggle = [&](int index) { heard += std::to_string(index) + toggle.handle->sprite().name(); };
    panel.SetActive(true);
    // No states are saved yet, so this tap leaves no trace in `heard`.
    Tap(panel);

    for (const std::string name : {"blue", "gold", "pink"}) {
        toggle.handle->SetSprite(Sprite::Load("buttons/" + name));
        // The number of states saved so far sets the position, so the three states lie at x = 0,
        // 10 and 20.
        toggle.handle->object().SetLocalPosition({10 * toggle.handleStates.size(), 0, 0});
        toggle.SaveHandleState();
    }
    // The taps go from state 0 to 1, 2 and back to 0, where the mark is hidden.
    for (int i = 0; i < 3; ++i) Tap(panel);
    EXPECT_EQ(toggle.handle->object().localPosition().x, 0);
    // An index beyond the end is clamped to the last state, and setting it from code calls neither
    // listener.
    toggle.SetIndex(7);
    EXPECT_EQ(toggle.index(), 2);
    EXPECT_EQ(toggle.handle->object().localPosition().x, 20);
    EXPECT_EQ(heard, "+1gold+2pink-0blue");
}

TEST_F(SmallControls, ADisplayListShowsOnlyWhatIsListed) {
    for (const char* name : {"a", "b", "c", "b"}) panel.AddChild(name);
    auto& list = panel.Add<UIDisplayList>();
    const auto shown = [&] {
        std::string names;
        list.ForEachDisplayChild([&](Object& child) { names += child.name; });
        return names;
    };
    list.SetDisplay("b");
    EXPECT_EQ(shown(), "bb");
    // The result follows the order of the children, not of the request, and index 9 is ignored
    // because there are four children.
    list.SetDisplay(std::vector{2, 0, 9});
    EXPECT_EQ(list.GetDisplayObjects(), (std::vector<Ref<Object>>{panel.child(0), panel.child(2)}));
    list.SetDisplay(2);
    EXPECT_EQ(list.GetDisplayFirst()->name, "c");
    list.SetDisplay(std::vector<std::string>{});
    EXPECT_FALSE(list.GetDisplayFirst());
}

TEST_F(SmallControls, ASafeAreaIsInsetOnTallScreensAndNotchedModels) {
    struct Notched : Device {
        std::string Model() override { return "iPhone11,8"; }
    };
    RectTransform& rect = panel.Get<RectTransform>()->Stretch(Insets::All(9));
    auto& area = panel.Add<UISafeArea>();
    panel.SetActive(true);
    // Waking has replaced the margins of 9: a 1080 × 1920 screen without a notched model gets no
    // inset.
    EXPECT_EQ(rect.screenBounds(), (Rect{{0, 0}, {1080, 1920}}));

    Device::Install<Notched>();
    // A change of device is not picked up until the content is updated. The panel then spans y
    // from 34 to 1868.
    area.UpdateContent();
    EXPECT_EQ(rect.screenBounds(), Rect::Between({0, 34}, {1080, 1920 - 52}));
    // With the fake device gone, the tall screen alone, at a ratio of 2, has to bring the answer.
    Device::Uninstall();
    Screen::SetSize(1080, 2160);
    EXPECT_TRUE(UISafeArea::IsIPhoneX());
}

}  // namespace
}  // namespace kit
