#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "framework/Floor.h"

namespace framework {

/// Resets triggers, so that one set too early or too late does not fire a transition long after.
class FSMClearSignals : public StateBehaviour {
public:
    std::vector<std::string> ClearEnter;
    std::vector<std::string> ClearExit;

    void OnStateEnter(Animator& animator, const StateProgress& progress) const override;
    void OnStateExit(Animator& animator, const StateProgress& progress) const override;
};

/// Tells the animated object's parent what its state does: for "idle", "OnIdleEnter", "OnIdleUpdate" and "OnIdleExit".
class FSMMessagePass : public StateBehaviour {
public:
    std::string StateName;
    bool enter = true;
    bool update = false;
    bool exit = false;

    void OnStateEnter(Animator& animator, const StateProgress& progress) const override;
    void OnStateUpdate(Animator& animator, const StateProgress& progress) const override;
    void OnStateExit(Animator& animator, const StateProgress& progress) const override;

private:
    void TellParent(const Animator& animator, std::string_view moment) const;
};

/// Draws a float parameter anew: on entering a state that plays once, or as a looping one begins to repeat.
class FSMRandomValue : public StateBehaviour {
public:
    std::string floatKey;
    float minValue = 0;
    float maxValue = 1;

    void OnStateEnter(Animator& animator, const StateProgress& progress) const override;
    void OnStateUpdate(Animator& animator, const StateProgress& progress) const override;

private:
    static constexpr float kRedrawShare = 0.1f;

    void Draw(Animator& animator) const;
};

}  // namespace framework
