/*
 * Feeds keys, pastes and direct calls to a LineEditor and compares text, caret and selection
 * together, drawn into one string by a helper. The key test carries one editor and one clipboard
 * through its whole table, so each row starts from what the row before it left. The paste cases
 * each take a new editor instead.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/text/LineEditor.h"
#include "engine/text/Utf8.h"
#include "engine/window/Keyboard.h"

namespace engine {
namespace {

/// The text with "|" at the caret, or brackets around the selection.
std::string Shown(const LineEditor& editor) {
    std::u32string text = editor.characters();
    // The end mark goes in first, because a bracket put in at the front would shift the end by
    // one.
    text.insert(editor.selectionEnd(), editor.hasSelection() ? U"]" : U"|");
    if (editor.hasSelection()) text.insert(editor.selectionBegin(), U"[");
    return EncodeUtf8(text);
}

TEST(LineEditor, KeysWorkAsOnADesktop) {
    // Copy without a selection must leave the clipboard alone, so the paste after it still yields
    // the word that Cut took.
    const std::pair<KeyPress, std::string_view> steps[] = {
        {{Key::Text, "João da 王"}, "João da 王|"},
        {{Key::Backspace}, "João da |"},
        {{.key = Key::Left, .control = true}, "João |da "},
        {{.key = Key::Home, .shift = true}, "[João ]da "},
        {{Key::Cut}, "|da "},
        {{Key::Backspace}, "|da "},
        {{Key::End}, "da |"},
        {{Key::Copy}, "da |"},
        {{Key::Paste}, "da João |"},
        {{.key = Key::Left, .shift = true, .control = true}, "da [João ]"},
        {{Key::Left}, "da |João "},
        {{Key::Delete}, "da |oão "},
        {{.key = Key::Delete, .control = true}, "da | "},
        {{Key::SelectAll}, "[da  ]"},
        {{Key::Text, "x"}, "x|"},
        {{Key::Right}, "x|"},
    };
    LineEditor editor;
    for (const auto& [press, expected] : steps) {
        editor.Press(press);
        ASSERT_EQ(Shown(editor), expected);
    }
}

TEST(LineEditor, APasteKeepsWhatTheContentTypeAndTheLimitAllow) {
    const std::tuple<ContentType, const char*, std::string_view> cases[] = {
        {ContentType::Any, "a b\r\n\t提现 too long a name", "a b提现 too lo|"},
        {ContentType::Digits, "-123.456-78", "12345678|"},
        {ContentType::Integer, "--12-3", "-123|"},
        {ContentType::PhoneNumber, " +55 (11) 9+8", "+551198|"},
        {ContentType::Email, " a+b@@c.org\n", "a+b@c.org|"},
    };
    for (const auto& [type, pasted, expected] : cases) {
        LineEditor editor;
        editor.contentType = type;
        // The limit counts characters that were let in: the first case drops its line break and
        // tab, then stops after twelve, at the o of "long".
        editor.characterLimit = 12;
        Keyboard::SetClipboard(pasted);
        editor.Press({Key::Paste});
        EXPECT_EQ(Shown(editor), expected);
    }
}

TEST(LineEditor, ARefusedCharacterChangesNothing) {
    LineEditor editor;
    editor.contentType = ContentType::Integer;
    editor.SetText("-12");
    editor.SelectAll();
    // The refusal has to come before the selection is replaced, or -12 would be lost for nothing.
    editor.Insert("x");
    EXPECT_EQ(Shown(editor), "[-12]");
    editor.MoveCaret(0, false);
    // A digit can be refused for its place alone: 5 before the minus would make 5-12, which is no
    // integer.
    editor.Insert("5");
    EXPECT_EQ(Shown(editor), "|-12");
}

}  // namespace
}  // namespace engine
