#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// A machine of named states that tells its object's components what happens. For the state "idle" they are offered
/// the messages "OnIdleEnter", "OnIdleUpdate" each frame, and "OnIdleExit". The empty text stands for no state.
class BhvFSM : public Behaviour<BhvFSM> {
public:
    explicit BhvFSM(bool logsChanges = false) : debug(logsChanges) {}

    /// Seconds in the present state.
    float duration = 0;
    /// Holds `duration` and the message of each frame; changes still happen.
    bool paused = false;

    const std::string& currentState() const { return _currentState; }
    const std::string& preState() const { return _preState; }
    bool CompareState(std::string_view state) const { return _currentState == state; }
    /// Nothing unless it has been added.
    std::optional<std::string> GetState(std::string_view state) const;

    /// The first becomes the current state, without a message. One that is there already is refused with a warning.
    void AddState(const std::string& state);
    void AddStates(const std::vector<std::string>& states);
    /// Exits the current state, and any that is entered on its exit, and forgets them all.
    void RemoveAllState();

    /// A state that was never added is warned of, and leaves the machine in none. A change that is asked for by one
    /// who hears the exit takes the place of this one.
    void ChangeState(std::string_view state);
    /// Exits the current state and enters it again.
    void ResetState() { ChangeState(_currentState); }

    /// With its first character in upper case, whatever the device's language.
    static std::string GetStringUpper(std::string_view s);

private:
    void OnFrame() override;
    /// Tells of the exit, once. False if one of those who were told has changed the state or destroyed the machine.
    bool Leave();
    /// False if one of those who were told has destroyed the machine.
    bool Tell(std::string_view moment);

    std::vector<std::string> stateList;
    bool debug;
    std::string _currentState;
    std::string _preState;
    Transient<bool> leaving_;
};

}  // namespace kit
