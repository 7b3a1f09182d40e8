#include <malloc.h>

#include "app/DesktopLoop.h"
#include "standins/device/ProcessRestarter.h"

int main(int argumentCount, char** arguments) {
    // One heap for all threads: each thread that draws pictures would otherwise keep a heap of its own, and the memory
    // that it freed with it, for the game's whole life.
    mallopt(M_ARENA_MAX, 1);
    return app::RunProgram(app::Options::Program::Game, argumentCount, arguments, [&](const app::Options& options) {
        app::PlayOnDesktop(options);
        if (standins::ProcessRestarter::requested()) standins::ProcessRestarter::Relaunch(arguments);
        return 0;
    });
}
