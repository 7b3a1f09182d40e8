/*
 * Plays the game at random, through touches, keys and direct drops. Each Act() looks at what is on
 * top, draws one action, and then waits for a random while or not at all. FindWayOut() instead
 * works purposefully back to the board. Taps go only to controls that are in reach, and the latest
 * actions are kept with their time and place.
 */
#include "tests/soak/RandomPlayer.h"

#include <fmt/core.h>

#include "app/playtest/State.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/InputField.h"

namespace soak {
namespace {

using namespace app;

constexpr std::size_t kActionsKept = 40;
// Names are compared exactly, so both spellings of the close button are needed.
constexpr std::string_view kWaysOut[] = {"btnClose", "BtnClose", "closeBtn", "btnNo", "btnGain", "btnReplay"};

bool IsWayOut(const Ref<Object>& control) {
    return std::ranges::count(kWaysOut, control->name) > 0;
}

/// The one control that is left alone would end the run.
bool Restarts(const Object& control) {
    // The name alone would not do, as a btnGain in another window may be tapped.
    const Ref<Object> window = Object::Find("UIRestartAPP");
    return window && control.IsBelow(*window) && control.name == "btnGain";
}

// Gathers the controls below active roots for which the driver reports no obstacle. The list is a
// snapshot, and any tap can make it stale.
std::vector<Ref<Object>> ControlsInReach() {
    std::vector<Ref<Object>> controls;
    for (const Object* root : Object::roots()) {
        if (!root->active()) continue;
        for (const auto& control : root->GetAllBelow<Selectable>()) {
            if (!Driver::Obstacle(control->object()) && !Restarts(control->object()))
                controls.emplace_back(control->object());
        }
    }
    return controls;
}

// An advertisement counts as on top whatever windows are open; otherwise the last open window
// does.
std::string OnTop() {
    const auto windows = OpenWindows();
    return Object::Find("StandInAd") ? "StandInAd" : windows.empty() ? "nothing" : windows.back();
}

}  // namespace

void RandomPlayer::Act() {
    const std::string top = OnTop();
    ++visits_[top];
    const double dice = random_.Real();
    // The mood flips about once in 200 acts, so a run has long spells of mostly dropping and long
    // spells of exploring.
    if (random_.Real() < 0.005) keenOnTheBoard_ = !keenOnTheBoard_;
    if (top == "UIGameMain" && dice < (keenOnTheBoard_ ? 0.98 : 0.7)) {
        Note("drop");
        game_.player().TryDrop(random_.Range(0.0f, 1.0f));
    } else if (top == "StandInAd" && dice < 0.7) {
        Note("watch");
        driver_.Wait(3);
    } else if (const double kind = random_.Real(); kind < 0.02) {
        // A fresh draw shares out the remaining turns: 2% minimise, 8% swipe, 25% fill inputs and
        // 65% tap. On UIRestartAPP the swipe's share falls through to filling inputs.
        Minimise();
    } else if (kind < 0.1 && top != "UIRestartAPP") {
        Swipe();
    } else if (kind < 0.35) {
        FillInputs();
    } else {
        TapAControl();
    }
    // Now and then the next touch comes at once, in the middle of whatever this one began.
    driver_.Wait(random_.Real() < 0.25 ? 0 : random_.Range(0.0f, 1.2f));
}

void RandomPlayer::TapAControl() {
    auto controls = ControlsInReach();
    // Mostly onwards, or the deeper windows would seldom be seen.
    if (!keenOnTheBoard_ && random_.Real() < 0.7) std::erase_if(controls, IsWayOut);
    // When only ways out were in reach and they were struck off, this turn taps nothing. The index
    // relies on Range() leaving out its upper bound.
    if (!controls.empty()) Tap(*controls[random_.Range(0, static_cast<int>(controls.size()))]);
}

void RandomPlayer::Swipe() {
    const auto anywhere = [this] {
        return Screen::size() * Vector2{random_.Range(0.0f, 1.0f), random_.Range(0.0f, 1.0f)};
    };
    const Vector2 from = anywhere();
    const Vector2 to = anywhere();
    Note(fmt::format("swipe {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
    Input::Press(from);
    // With four steps the touch moves to 0, 1/4, 1/2 and 3/4 of the way, and the release covers
    // the rest. With none, press and release fall in the same frame, and the division is never
    // reached.
    for (int step = 0, steps = random_.Range(0, 12); step < steps; ++step) {
        Input::Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        driver_.Step();
    }
    Input::Release(to);
    Input::TurnWheel(random_.Range(-3.0f, 3.0f));
    driver_.Step();
}

void RandomPlayer::FillInputs() {
    constexpr const char* kTexts[] = {"1", "5551234", "3000", "Ana <b>李", "a@example.org", "99999999999", "1.5"};
    for (const auto& control : ControlsInReach()) {
        // Tapping and typing into an earlier field may have destroyed or covered this one, so it
        // is checked again.
        if (!control || !control->Get<InputField>() || Driver::Obstacle(*control)) continue;
        Tap(*control);
        // Selects the old text, so that the new text replaces it.
        Input::PressKey({.key = Key::SelectAll});
        Input::PressKey({.text = kTexts[random_.Range(0, std::size(kTexts))]});
        driver_.Step();
    }
}

void RandomPlayer::Minimise() {
    Note("minimise");
    driver_.SetMinimised(true);
    driver_.Wait(random_.Range(0.0f, 5.0f));
    driver_.SetMinimised(false);
}

// Succeeds only once the board accepts a drop, as an open board alone does not prove that play can
// go on. Tries every half second of the driver's time, and gives up without a try if `seconds` is
// not positive.
bool RandomPlayer::FindWayOut(double seconds) {
    for (const double end = driver_.time() + seconds; driver_.time() < end; driver_.Wait(0.5)) {
        if (OnTop() == "UIGameMain" && game_.player().TryDrop(0.5f)) return true;
        const auto controls = ControlsInReach();
        // An open list is left by choosing from it.
        const auto exit =
            std::ranges::find_if(controls, [](const auto& each) { return IsWayOut(each) || each->name == "Item0"; });
        if (exit != controls.end()) Tap(**exit);
    }
    return false;
}

void RandomPlayer::Tap(const Object& control) {
    // Noted before the tap, which may change what is on top or destroy the control.
    Note("tap " + control.name);
    driver_.Tap(control);
}

void RandomPlayer::Note(std::string action) {
    // Drops the oldest entry first, so the list never exceeds its 40 actions however long the run.
    if (actions_.size() == kActionsKept) actions_.pop_front();
    actions_.push_back(fmt::format("{:.2f} s, on {}: {}", driver_.time(), OnTop(), action));
}

}  // namespace soak
