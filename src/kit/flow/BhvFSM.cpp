/*
 * Keeps a list of state names and one current name, and turns each change into messages to the
 * object's components. A change runs in a fixed order: look the state up, leave the old one, swap
 * the names, zero the time, then tell of the entry. `OnFrame` adds up the time and sends the
 * update. As a receiver may change the state or destroy the machine during a message, `Leave` and
 * `Tell` report whether their caller may go on.
 */
#include "kit/flow/BhvFSM.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/culture/Culture.h"
#include "engine/culture/Strings.h"

namespace kit {
namespace {

bool IsBlank(std::string_view state) {
    return Trim(state).empty();
}

}  // namespace

std::optional<std::string> BhvFSM::GetState(std::string_view state) const {
    const auto found = std::ranges::find(stateList, state);
    return found == stateList.end() ? std::nullopt : std::optional(*found);
}

void BhvFSM::AddState(const std::string& state) {
    if (!IsBlank(state) && GetState(state)) return Log::Warning("FSM:Had added {}", state);
    stateList.push_back(state);
    if (stateList.size() == 1) _currentState = state;
}

void BhvFSM::AddStates(const std::vector<std::string>& states) {
    for (const std::string& state : states) AddState(state);
}

void BhvFSM::RemoveAllState() {
    // One who hears the exit may enter another state, which must then be left in turn.
    const Ref<BhvFSM> alive = self();
    while (!IsBlank(_currentState)) {
        if (Leave()) {
            _currentState.clear();
        } else if (!alive) {
            return;
        }
    }
    // Last, so that a state which an exit handler asks for can still be found in the list.
    stateList.clear();
}

void BhvFSM::ChangeState(std::string_view state) {
    // Copied before the exit: `ResetState` passes a view of `_currentState`, which a handler may
    // change.
    const std::optional<std::string> next = GetState(state);
    if (!next) Log::Warning("FSM:STATE {} NOT IN LIST", state);
    if (!IsBlank(_currentState) && !Leave()) return;

    _preState = std::exchange(_currentState, next.value_or(""));
    duration = 0;
    if (_currentState.empty() || !Tell("Enter")) return;
    if (debug) Log::Info("{} > {}", _preState, _currentState);
}

std::string BhvFSM::GetStringUpper(std::string_view s) {
    // The rest is cut at `first.size()`, not at 1, as a character may take several bytes. "idle"
    // becomes "I" and "dle".
    const std::string_view first = FirstCharacters(s, 1);
    return Culture::Named("en").ToUpper(first).append(s.substr(first.size()));
}

void BhvFSM::OnFrame() {
    if (paused || Clock::delta() == 0 || _currentState.empty()) return;
    duration += Clock::delta();
    Tell("Update");
}

bool BhvFSM::Leave() {
    // Asked again by one who hears the exit: a second message would ask again, without end.
    if (std::exchange(*leaving_, false)) return true;
    const Ref<BhvFSM> alive = self();
    leaving_ = true;
    try {
        if (!Tell("Exit")) return false;
    } catch (...) {
        // So that the next change tells of the exit again.
        if (alive) leaving_ = false;
        throw;
    }
    // Still true if no handler asked for a change. A nested change has already cleared it, and the
    // outer one then gives way.
    return std::exchange(*leaving_, false);
}

bool BhvFSM::Tell(std::string_view moment) {
    const Ref<BhvFSM> alive = self();
    object().Send("On" + GetStringUpper(_currentState).append(moment), {}, Receiver::Optional);
    return static_cast<bool>(alive);
}

}  // namespace kit
