#pragma once

#include "engine/core/Application.h"
#include "platform/Restarter.h"
#include "standins/Floor.h"

namespace standins {

/// A restart is an ordinary quit, which saves and unlocks everything, after which `main` runs the program anew.
class ProcessRestarter : public Restarter {
public:
    static bool requested() { return requested_; }
    /// Replaces the process with a fresh one of this program. Throws `std::system_error` if it cannot.
    [[noreturn]] static void Relaunch(char** arguments);

    void Restart() override {
        requested_ = true;
        Application::Quit();
    }

private:
    static inline bool requested_ = false;
};

}  // namespace standins
