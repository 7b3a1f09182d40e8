/*
 * Runs the playtest commands from a script if the options name one, and otherwise answers them
 * from standard input.
 */
#include "app/playtest/Playtest.h"

#include <iostream>
#include <sstream>

#include "engine/store/Files.h"

int main(int argumentCount, char** arguments) {
    return app::RunProgram(app::Options::Program::Playtest, argumentCount, arguments, [](const app::Options& options) {
        if (!options.script) {
            app::Playtest(options).Converse(std::cin, std::cout);
            return 0;
        }
        // Read whole before the Playtest is made, so an unreadable script fails before any command
        // runs.
        const auto text = engine::ReadWholeFile(*options.script);
        if (!text) throw std::runtime_error("cannot read the script " + options.script->string());
        std::istringstream script(*text);
        app::Playtest(options).RunScript(script, std::cout);
        return 0;
    });
}
