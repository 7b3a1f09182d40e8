/*
 * Reads text commands line by line and carries them out on the running game through the driver and
 * the board player. Run takes a line apart with Words, looks its first word up in kCommands and
 * lets the entry's function take its own arguments; failures travel as exceptions. RunScript and
 * Converse both feed Run, but the first stops at a failure while the second reports it and reads
 * on. Words holds views into the line, so the line must outlive the command.
 */
#include "app/playtest/Playtest.h"

#include <istream>
#include <ostream>

#include <fmt/core.h>

#include "app/playtest/ObjectPath.h"
#include "app/playtest/State.h"
#include "engine/culture/Culture.h"
#include "engine/culture/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/controls/InputField.h"

namespace app {
namespace {

/// A command's line, taken apart from the left.
class Words {
public:
    explicit Words(std::string_view line) : rest_(Trim(WithoutComment(line))) {}

    bool empty() const { return rest_.empty(); }
    std::string_view Word() { return Take(rest_.find_first_of(" \t")); }
    std::string_view Rest() { return Take(rest_.size()); }

    double Real() { return Checked(Culture::Named("en").ParseDouble(Word())); }
    int Whole() { return Checked(Culture::Named("en").ParseInt(Word())); }
    double Seconds() {
        const double seconds = Real();
        if (seconds < 0) throw PlaytestError("a time cannot be negative");
        return seconds;
    }
    void End() const {
        if (!empty()) throw PlaytestError(fmt::format("unexpected '{}'", rest_));
    }

private:
    /// A '#' inside a word, as in a colour tag, starts no comment.
    static std::string_view WithoutComment(std::string_view line) {
        // When neither marker occurs, both finds give npos and substr keeps the whole line.
        // Otherwise the earlier one cuts: "tap a #b" becomes "tap a", while "type a#b" stays
        // whole.
        return Trim(line).starts_with('#') ? "" : line.substr(0, std::min(line.find(" #"), line.find("\t#")));
    }
    template <class Number>
    static Number Checked(std::optional<Number> number) {
        // Text that is no number, an infinity and NaN all fail here, so no command has to deal
        // with them.
        if (!number || !std::isfinite(*number)) throw PlaytestError("a number is wanted");
        return *number;
    }
    std::string_view Take(std::size_t length) {
        if (empty()) throw PlaytestError("an argument is missing");
        const std::string_view taken = rest_.substr(0, length);
        // The length may be npos, when the last word has no blank after it, and substr throws if
        // it starts beyond the end; hence the size of what was taken. Trimming again keeps rest_
        // free of leading blanks, so Word never gives an empty word.
        rest_ = Trim(rest_.substr(taken.size()));
        return taken;
    }

    std::string_view rest_;
};

// Turns a path that finds nothing into a failure of the command. The plain reference does not keep
// the object alive by itself.
Object& Required(std::string_view path) {
    const Ref<Object> found = FindByPath(path);
    if (!found) throw PlaytestError(fmt::format("there is no active {}", path));
    return *found;
}

void AwaitPath(Driver& driver, Words& words, bool wanted) {
    // The path is a single word here, because a time may follow it; `tap` takes the whole rest, so
    // its path may contain blanks.
    const std::string_view path = words.Word();
    const double seconds = words.empty() ? Driver::kUsualPatience : words.Seconds();
    // The path is looked up anew at each check, so an object that is created or replaced during
    // the wait counts too.
    if (driver.WaitUntil([&] { return static_cast<bool>(FindByPath(path)) == wanted; }, seconds)) return;
    throw PlaytestError(fmt::format("{} is {} active after {} s", path, wanted ? "not" : "still", seconds));
}

void Type(Driver& driver, std::string_view text) {
    driver.RequireRunning();
    const Ref<Object> selected = Pointer::selected();
    const Ref<InputField> field = selected ? selected->Get<InputField>() : nullptr;
    if (!field || !field->focused()) throw PlaytestError("no input has the focus");
    // The key press carries the whole text at once, and the step after it comes before the next
    // command is read.
    Input::PressKey({.text = std::string(text)});
    driver.Step();
}

void Expect(Words& words) {
    const std::string_view path = words.Word();
    // Rest throws when nothing is left, so the text looked for is never empty, which would match
    // anything.
    const std::string_view wanted = words.Rest();
    const std::string text = TextOf(Required(path));
    if (text.find(wanted) == text.npos) throw PlaytestError(fmt::format("{} says '{}', not '{}'", path, text, wanted));
}

void Place(BoardPlayer& player, Words& words) {
    // Level and x are taken in statements of their own, because C++ leaves the order in which a
    // call's arguments are evaluated open, and each call to Words uses up a word.
    const int level = words.Whole();
    const double x = words.Real();
    player.Place(level, {x, words.Real()});
}

struct Command {
    std::string_view name;
    void (*run)(Playtest& game, Words& words);
};

constexpr Command kCommands[] = {
    {"wait", [](Playtest& game, Words& words) { game.driver().Wait(words.Seconds()); }},
    {"until", [](Playtest& game, Words& words) { AwaitPath(game.driver(), words, true); }},
    {"gone", [](Playtest& game, Words& words) { AwaitPath(game.driver(), words, false); }},
    {"tap", [](Playtest& game, Words& words) { game.driver().Tap(Required(words.Rest())); }},
    {"type", [](Playtest& game, Words& words) { Type(game.driver(), words.Rest()); }},
    {"drop", [](Playtest& game, Words& words) { game.player().Drop(static_cast<float>(words.Real())); }},
    {"hold", [](Playtest& game, Words& words) { game.player().Hold(words.Whole()); }},
    {"place", [](Playtest& game, Words& words) { Place(game.player(), words); }},
    {"props", [](Playtest& game, Words& words) { game.player().SetProps(words.Whole()); }},
    {"play", [](Playtest& game, Words& words) { game.player().Play(words.Seconds()); }},
    {"expect", [](Playtest&, Words& words) { Expect(words); }},
    {"pause", [](Playtest& game, Words&) { game.driver().SetMinimised(true); }},
    {"resume", [](Playtest& game, Words&) { game.driver().SetMinimised(false); }},
    {"shot", [](Playtest& game, Words& words) { game.driver().Shot(words.Rest()); }},
    {"latency",
     [](Playtest& game, Words& words) {
         // Taken first for the same reason as in Place: empty() and Word() must see what follows
         // the seconds.
         const double seconds = words.Seconds();
         game.driver().SetLatency(seconds, words.empty() ? "" : std::string(words.Word()));
     }},
};

void WriteAnswer(std::ostream& out, bool ok, JsonValue::Members fields) {
    fields.insert(fields.begin(), {"ok", ok});
    // Flushed so that a program at the other end of a pipe can read the answer before it sends its
    // next command.
    out << JsonValue(std::move(fields)).ToText() << '\n' << std::flush;
}

}  // namespace

JsonValue::Members Playtest::Run(std::string_view line) {
    Words words(line);
    if (words.empty()) return {};
    const std::string_view name = words.Word();
    // Kept out of the table because it alone gives fields; the table's functions return nothing.
    if (name == "state") return DescribeState(driver_);

    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw PlaytestError(fmt::format("unknown command '{}'", name));
    command->run(*this, words);
    // Leftover words can only be told after the run, since each command decides how many it takes.
    words.End();
    return {};
}

void Playtest::RunScript(std::istream& script, std::ostream& out) {
    std::string line;
    // Blank lines and comments are counted as well, so the number agrees with what an editor
    // shows.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            if (auto fields = Run(line); !fields.empty()) WriteAnswer(out, true, std::move(fields));
        } catch (const std::exception& error) {
            throw PlaytestError(fmt::format("line {}: {}: {}", number, Trim(line), error.what()));
        }
    }
}

void Playtest::Converse(std::istream& in, std::ostream& out) {
    for (std::string line; std::getline(in, line);) {
        // Must be checked before Run, whose empty result also stands for a command that succeeded
        // without fields and still gets its answer.
        if (Words(line).empty()) continue;
        try {
            // Run finishes before anything is written, so a command that fails leaves no half
            // answer in front of the error's line.
            WriteAnswer(out, true, Run(line));
        } catch (const std::exception& error) {
            WriteAnswer(out, false, {{"error", error.what()}});
        }
    }
}

}  // namespace app
