#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Floor.h"

namespace framework {

/// A finite-state machine of named states, ticked by its owner.
class FSM {
public:
    using Action = std::function<void()>;

    class IState {
    public:
        virtual ~IState() = default;
        virtual std::string Name() const = 0;
        virtual void OnEnter() = 0;
        virtual void OnUpdate() = 0;
        virtual void OnExit() = 0;
    };
    using StatePtr = std::shared_ptr<IState>;

    /// A state made of callbacks, each of which may be empty.
    class State : public IState {
    public:
        State(std::string name, Action onEnter, Action onUpdate, Action onExit);

        std::string Name() const override { return name; }
        void OnEnter() override;
        void OnUpdate() override;
        void OnExit() override;

        std::string name;
        Action onEnter, onUpdate, onExit;
    };

    /// For `Tick`: the frame's time.
    static constexpr float kFrameTime = -1;

    explicit FSM(bool debug = false) : debug(debug) {}

    /// Logs every change of state.
    bool debug;
    bool paused = false;
    /// Seconds spent in the current state.
    float duration = 0;
    std::map<std::string, Action, std::less<>> callbackDic;

    const StatePtr& currentState() const { return current_; }
    const StatePtr& preState() const { return previous_; }

    /// The first state becomes the current one, without being entered.
    void AddState(StatePtr state);
    void AddState(std::string name, Action onEnter, Action onUpdate, Action onExit);
    void AddStates(const std::vector<StatePtr>& states);
    /// Leaves the current state, and any that its exit handler enters, and forgets them all.
    void RemoveAllState();

    /// Null for a state that is not in this machine.
    StatePtr GetState(const StatePtr& state) const;
    StatePtr GetState(std::string_view stateName) const;
    bool CompareState(const StatePtr& state) const { return state == current_; }
    bool CompareState(std::string_view state) const { return current_ && current_->Name() == state; }

    /// Null changes nothing; a state that was never added leaves the machine without a current one. A change that the
    /// exit handler asks for takes the place of this one.
    void ChangeState(StatePtr state);
    void ChangeState(std::string_view state) { ChangeState(GetState(state)); }
    /// Leaves the current state and enters it again.
    void ResetState() { ChangeState(current_); }

    /// One update of the current state. `timer` only matters when it is 0, which skips the update.
    void Tick(float timer = kFrameTime);
    /// Runs the entry of `callbackDic`, if there is one.
    void SendMessage(std::string_view function) const;

    /// `s` with a capital first letter.
    static std::string GetStringUpper(std::string_view s);

private:
    /// Calls the current state's exit, once. False if the exit handler has changed the state.
    bool Leave();

    std::vector<StatePtr> fsmList_;
    StatePtr current_;
    StatePtr previous_;
    bool leaving_ = false;
};

}  // namespace framework
