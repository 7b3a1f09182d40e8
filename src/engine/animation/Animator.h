#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class Animator;

/// How far an animator is in a state.
struct StateProgress {
    bool loop = false;
    /// The whole part counts the clip's repetitions, the fraction is the way through the present one.
    float normalizedTime = 0;
};

/// Code attached to an animation state. Clones of an animator share it, so it keeps nothing that changes.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const StateProgress& /*progress*/) const {}
    /// In every frame between those of entering and leaving.
    virtual void OnStateUpdate(Animator& /*animator*/, const StateProgress& /*progress*/) const {}
    virtual void OnStateExit(Animator& /*animator*/, const StateProgress& /*progress*/) const {}
};

struct AnimationState {
    struct Transition {
        std::string to;
        /// Taking the transition uses the trigger up. Without one, it is taken when the clip has played through.
        std::string trigger;
    };

    std::string name;
    AnimationClip clip;
    /// The first that applies is taken; one to an unknown state never does.
    std::vector<Transition> transitions;
    std::vector<std::shared_ptr<const StateBehaviour>> behaviours;
};

/// A machine of animation states on its object. It takes one step a frame, and begins anew whenever it is enabled.
class Animator : public Behaviour<Animator> {
public:
    /// The first is where it begins. The list must not change while the animator is enabled.
    std::vector<AnimationState> states;

    /// Empty before its first frame.
    std::string_view stateName() const;

    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    /// 0 for one that was never set.
    float GetFloat(const std::string& name) const;

private:
    using Moment = void (StateBehaviour::*)(Animator&, const StateProgress&) const;
    static constexpr int kNoState = -1;

    void OnEnable() override { current_ = kNoState; }
    void OnFrame() override;

    void Enter(int state);
    /// The state that a transition leads to now, or `kNoState`.
    int TakeTransition();
    void Tell(Moment moment);

    int current_ = kNoState;
    float elapsed_ = 0;
    std::set<std::string> triggers_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
