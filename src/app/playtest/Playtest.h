#pragma once

#include <iosfwd>
#include <string_view>

#include "app/playtest/BoardPlayer.h"
#include "app/playtest/Driver.h"
#include "engine/json/JsonValue.h"

namespace app {

/// The commands of `playtest`, which docs/testing.md lists.
class Playtest {
public:
    explicit Playtest(Options options) : driver_(std::move(options)) {}

    /// Runs one line, and gives the fields that go into its answer. Throws if the command fails.
    JsonValue::Members Run(std::string_view line);

    /// Runs a script up to its first failure, which it throws with the line's number. It writes each `state` to `out`.
    void RunScript(std::istream& script, std::ostream& out);
    /// Answers each command with one line of JSON, until the input ends.
    void Converse(std::istream& in, std::ostream& out);

    Driver& driver() { return driver_; }
    BoardPlayer& player() { return player_; }

private:
    Driver driver_;
    BoardPlayer player_{driver_};
};

}  // namespace app
