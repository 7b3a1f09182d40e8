/*
 * Plays one state's clip at a time and moves between named states. OnFrame advances the clip,
 * poses the object and asks TakeTransition for the next state; Enter starts that state, and Tell
 * informs the current state's behaviours. The first frame only enters state 0, without advancing
 * time.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {

std::string_view Animator::stateName() const {
    return current_ == kNoState ? std::string_view() : states.at(current_).name;
}

float Animator::GetFloat(const std::string& name) const {
    const auto found = floats_.find(name);
    return found == floats_.end() ? 0 : found->second;
}

void Animator::OnFrame() {
    if (states.empty()) return;
    if (current_ == kNoState) return Enter(0);

    elapsed_ += Clock::delta();
    states.at(current_).clip.Sample(object(), elapsed_);
    const int next = TakeTransition();
    if (next == kNoState) return Tell(&StateBehaviour::OnStateUpdate);
    Tell(&StateBehaviour::OnStateExit);
    // A behaviour told of the exit may have ended this animator, so it is asked again before
    // entering.
    if (live()) Enter(next);
}

void Animator::Enter(int state) {
    current_ = state;
    elapsed_ = 0;
    states[state].clip.Sample(object(), 0);
    Tell(&StateBehaviour::OnStateEnter);
}

int Animator::TakeTransition() {
    const AnimationState& state = states[current_];
    for (const auto& [to, trigger] : state.transitions) {
        const auto target = std::ranges::find(states, to, &AnimationState::name);
        if (target == states.end()) continue;
        // A transition without a trigger waits for one length of the clip, even if it loops.
        // Erasing a trigger uses it up, so it causes one transition.
        const bool taken = trigger.empty() ? elapsed_ >= state.clip.length : triggers_.erase(trigger) > 0;
        if (taken) return static_cast<int>(target - states.begin());
    }
    return kNoState;
}

void Animator::Tell(Moment moment) {
    const AnimationState& state = states[current_];
    const StateProgress progress{state.clip.loop, state.clip.Normalized(elapsed_)};
    for (const auto& behaviour : state.behaviours) Errors::Guard([&] { (*behaviour.*moment)(*this, progress); });
}

}  // namespace engine
