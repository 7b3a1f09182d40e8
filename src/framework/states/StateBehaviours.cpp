/*
 * Lets animator states clear triggers, message the parent object or randomize a parameter. The
 * callbacks are const and keep nothing between calls, so what they do depends on their settings,
 * the animator and the progress passed in.
 */
#include "framework/states/StateBehaviours.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "framework/states/FSM.h"

namespace framework {

void FSMClearSignals::OnStateEnter(Animator& animator, const StateProgress& /*progress*/) const {
    for (const std::string& trigger : ClearEnter) animator.ResetTrigger(trigger);
}

void FSMClearSignals::OnStateExit(Animator& animator, const StateProgress& /*progress*/) const {
    for (const std::string& trigger : ClearExit) animator.ResetTrigger(trigger);
}

void FSMMessagePass::OnStateEnter(Animator& animator, const StateProgress& /*progress*/) const {
    if (enter) TellParent(animator, "Enter");
}

void FSMMessagePass::OnStateUpdate(Animator& animator, const StateProgress& /*progress*/) const {
    if (update) TellParent(animator, "Update");
}

void FSMMessagePass::OnStateExit(Animator& animator, const StateProgress& /*progress*/) const {
    if (exit) TellParent(animator, "Exit");
}

void FSMMessagePass::TellParent(const Animator& animator, std::string_view moment) const {
    const Ref<Object> parent = animator.object().parent();
    // Without a name the message would be a bare "OnEnter", so nothing is sent.
    if (parent && !StateName.empty()) parent->Send("On" + FSM::GetStringUpper(StateName).append(moment));
}

void FSMRandomValue::OnStateEnter(Animator& animator, const StateProgress& progress) const {
    // A looping state keeps the old value through its first pass; OnStateUpdate draws for it.
    if (!progress.loop) Draw(animator);
}

void FSMRandomValue::OnStateUpdate(Animator& animator, const StateProgress& progress) const {
    const float time = progress.normalizedTime;
    // Repeat leaves the fraction of the current pass: 2.05 gives 0.05 and draws, 2.5 does not.
    // Several frames may fall into that first tenth, and each draws again.
    if (progress.loop && time >= 1 && Repeat(time, 1) <= kRedrawShare) Draw(animator);
}

void FSMRandomValue::Draw(Animator& animator) const {
    animator.SetFloat(floatKey, Random::Range(minValue, maxValue));
}

}  // namespace framework
