#include "framework/states/FSM.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "kit/flow/BhvFSM.h"

namespace framework {
namespace {

std::string NameOf(const FSM::StatePtr& state) {
    return state ? state->Name() : "";
}

}  // namespace

FSM::State::State(std::string name, Action onEnter, Action onUpdate, Action onExit)
    : name(std::move(name)), onEnter(std::move(onEnter)), onUpdate(std::move(onUpdate)), onExit(std::move(onExit)) {}

void FSM::State::OnEnter() {
    if (onEnter) onEnter();
}

void FSM::State::OnUpdate() {
    if (onUpdate) onUpdate();
}

void FSM::State::OnExit() {
    if (onExit) onExit();
}

void FSM::AddState(StatePtr state) {
    if (!state) return;
    if (GetState(state)) return Log::Warning("FSM:Had added {}", state->Name());
    fsmList_.push_back(std::move(state));
    if (fsmList_.size() == 1) current_ = fsmList_.front();
}

void FSM::AddState(std::string name, Action onEnter, Action onUpdate, Action onExit) {
    AddState(std::make_shared<State>(std::move(name), std::move(onEnter), std::move(onUpdate), std::move(onExit)));
}

void FSM::AddStates(const std::vector<StatePtr>& states) {
    for (const StatePtr& state : states) AddState(state);
}

// Here and below a state is called through a copy of its pointer, since its callback may remove it.
void FSM::RemoveAllState() {
    // An exit handler may enter another state, which must then be left in turn.
    while (current_) {
        if (Leave()) current_ = nullptr;
    }
    fsmList_.clear();
}

FSM::StatePtr FSM::GetState(const StatePtr& state) const {
    return std::ranges::count(fsmList_, state) > 0 ? state : nullptr;
}

FSM::StatePtr FSM::GetState(std::string_view stateName) const {
    const auto found = std::ranges::find(fsmList_, stateName, &IState::Name);
    return found == fsmList_.end() ? nullptr : *found;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a state's callbacks may drop the caller's pointer
void FSM::ChangeState(StatePtr state) {
    if (!state) return Log::Warning("FSM:STATE IS NULL");
    const StatePtr entering = GetState(state);
    if (!entering) Log::Warning("FSM:STATE {} NOT IN LIST", state->Name());

    const StatePtr leaving = current_;
    if (leaving && !Leave()) return;
    previous_ = leaving;
    current_ = entering;
    duration = 0;
    if (entering) entering->OnEnter();
    if (debug) Log::Info("{} > {}", NameOf(leaving), NameOf(entering));
}

bool FSM::Leave() {
    // Asked again by the exit handler: a second exit would ask again, without end.
    if (std::exchange(leaving_, false)) return true;
    leaving_ = true;
    // However the handler ends, even by throwing, the next change calls an exit again.
    const struct Reset {
        bool& leaving;
        ~Reset() { leaving = false; }
    } reset{leaving_};
    if (const StatePtr leaving = current_) leaving->OnExit();
    return leaving_;
}

void FSM::Tick(float timer) {
    if (timer == kFrameTime) timer = Clock::delta();
    const StatePtr state = current_;
    if (timer == 0 || paused || !state) return;
    duration += Clock::delta();
    state->OnUpdate();
}

void FSM::SendMessage(std::string_view function) const {
    const auto found = callbackDic.find(function);
    if (found == callbackDic.end()) return;
    if (const Action callback = found->second) callback();
}

std::string FSM::GetStringUpper(std::string_view s) {
    return BhvFSM::GetStringUpper(s);
}

}  // namespace framework
