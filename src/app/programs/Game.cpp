#include "app/DesktopLoop.h"
#include "standins/device/ProcessRestarter.h"

int main(int argumentCount, char** arguments) {
    return app::RunProgram(app::Options::Program::Game, argumentCount, arguments, [&](const app::Options& options) {
        app::PlayOnDesktop(options);
        if (standins::ProcessRestarter::requested()) standins::ProcessRestarter::Relaunch(arguments);
        return 0;
    });
}
