/*
 * Drives an input field as a user would, with taps, drags and keys, and checks its text, its focus
 * and the label that shows it. The fixture gives a test a canvas with one field. Input is queued
 * first and takes effect when frames run. A test also fails if an error was caught by the time it
 * ends.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/InputField.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Touches.h"

namespace engine::test {
namespace {

using testing::ElementsAre;

class InputFieldTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(Errors::caught(), testing::IsEmpty()); }

    InputField& AddField(float y) {
        Object& box = AddBox(canvas, "input", {0, y}, {500, 100});
        auto& input = box.Add<InputField>();
        input.placeholder = box.AddChild("hint").Add<Text>("Account");
        input.label = box.AddChild("label").Add<InputText>();
        input.label->rectTransform().Stretch();
        return input;
    }

    // Queues all the keys before any frame runs, so a field has to work through them in order,
    // even when one of them ends its focus.
    static void Press(std::initializer_list<KeyPress> keys) {
        for (const KeyPress& key : keys) Input::PressKey(key);
        RunFrames();
    }
    static void Type(std::string text) { Press({{Key::Text, std::move(text)}}); }

    // Goes by the label's layout and its place in the world, so the point follows the label when
    // it slides.
    Vector2 PointAt(std::size_t caret) const {
        return field.label->object().toWorld().Point({field.label->layout().CaretAt(caret).center(), 0});
    }

    Object& canvas = MakeCanvas();
    InputField& field = AddField(0);
};

TEST_F(InputFieldTest, TakesTextOnlyWhileItHasTheFocus) {
    std::vector<std::string> told;
    field.onValueChanged.Listen([&](const std::string& text) { told.push_back(text); });
    field.onEndEdit.Listen([&](const std::string& text) { told.push_back("end " + text); });
    Type("lost");
    Tap(field.object());
    EXPECT_TRUE(field.placeholder->enabled());
    // The tag counts as plain characters. Enter ends the editing, so the text queued behind it is
    // dropped.
    Press({{Key::Text, "<b>a"}, {Key::Left}, {Key::Enter}, {Key::Text, "lost"}});
    EXPECT_EQ(field.label->ShownText(), "<b>a");
    EXPECT_FALSE(field.placeholder->enabled());

    Tap(field.object());
    Tap(Vector2(5, 5));
    Type("lost");
    EXPECT_THAT(told, ElementsAre("<b>a", "end <b>a", "end <b>a"));
}

TEST_F(InputFieldTest, LosesTheFocusWhenHiddenOrSwitchedOff) {
    field.Focus();
    field.object().SetActive(false);
    field.object().SetActive(true);
    Type("lost");
    field.Focus();
    field.SetInteractable(false);
    Type("lost");
    Tap(field.object());
    Type("lost");
    EXPECT_EQ(field.text(), "");

    field.SetInteractable(true);
    Tap(field.object());
    Type("kept");
    EXPECT_EQ(field.text(), "kept");
}

TEST_F(InputFieldTest, TheMousePlacesTheCaretAndSelects) {
    field.SetText("one two three");
    Tap(PointAt(3));
    Type(",");
    EXPECT_EQ(field.text(), "one, two three");

    // In "one, two three" the carets 5 and 8 enclose "two", selected backwards here and replaced
    // by the 2.
    Drag(PointAt(8), PointAt(5));
    Type("2");
    EXPECT_EQ(field.text(), "one, 2 three");

    // Caret 10 lies inside "three", which now runs from 7 to 12. The second tap selects the whole
    // word.
    Tap(PointAt(10));
    Tap(PointAt(10));
    Type("3");
    EXPECT_EQ(field.text(), "one, 2 3");
}

TEST_F(InputFieldTest, ALongTextSlidesToKeepTheCaretInSight) {
    const Rect box = field.rectTransform().screenBounds();
    field.Focus();
    Type(std::string(80, 'w'));
    EXPECT_TRUE(box.Contains(PointAt(80)));
    EXPECT_FALSE(box.Contains(PointAt(0)));
    Press({{Key::Home}});
    EXPECT_TRUE(box.Contains(PointAt(0)));
    // Control and Backspace take away the 80 letters as one word. What is typed next is short, so
    // the label has to slide back.
    Press({{Key::End}, {.key = Key::Backspace, .control = true}, {Key::Text, "ab"}});
    EXPECT_TRUE(box.Contains(PointAt(0)));
}

TEST_F(InputFieldTest, ACompositionIsShownButIsNoTextUntilCommitted) {
    field.Focus();
    // Left puts the caret between the brackets, which is where the composition has to show.
    Press({{Key::Text, "()"}, {Key::Left}});
    Input::Compose("wang");
    RunFrames();
    EXPECT_EQ(field.label->text(), "(wang)");
    EXPECT_EQ(field.text(), "()");

    Input::Compose("");
    Type("王");
    EXPECT_EQ(field.label->text(), "(王)");
    EXPECT_EQ(field.text(), "(王)");
}

TEST_F(InputFieldTest, TabGoesRoundTheFieldsThatCanBeReached) {
    // Tab has to pass over three fields: one hidden, one switched off and one under a box that
    // covers it.
    AddField(-150).object().SetActive(false);
    AddField(-300).SetInteractable(false);
    AddField(-450);
    AddBox(canvas, "cover", {0, -450}, {600, 120});
    InputField& second = AddField(-600);
    InputField& third = AddField(-750);
    second.SetText("old");

    field.Focus();
    // The b replaces "old" instead of joining it, so arriving by Tab selects the text that was
    // there.
    Press({{Key::Text, "a"}, {Key::Tab}, {Key::Text, "b"}});
    EXPECT_EQ(field.text(), "a");
    EXPECT_EQ(second.text(), "b");
    Press({{Key::Tab}, {Key::Tab}});
    EXPECT_TRUE(field.focused());
    Press({{.key = Key::Tab, .shift = true}});
    EXPECT_TRUE(third.focused());
    EXPECT_FALSE(field.focused());
}

}  // namespace
}  // namespace engine::test
