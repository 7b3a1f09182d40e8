#pragma once

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "game/Floor.h"

namespace engine {
class Text;
enum class LogLevel;
}  // namespace engine

namespace game {

/// Shows the end of the log inside the game, newest line first. Once it has been shown it stays for the whole process,
/// so its object needs a canvas of its own; a second one removes itself.
class LogConsole : public Behaviour<LogConsole> {
public:
    /// Hidden while the console is collapsed.
    Ref<Object> panel;
    Ref<Text> txtLog;

    void Toggle();

private:
    static inline Ref<LogConsole> resident_;

    void Wake() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void Append(LogLevel level, std::string_view line);

    int sink_ = 0;
    /// With their markup.
    std::deque<std::string> lines_;
    bool stale_ = false;
};

}  // namespace game
