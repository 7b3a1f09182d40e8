#include "engine/Loop.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/net/Web.h"
#include "engine/physics/Physics.h"
#include "engine/store/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

void ClearAway() {
    Lifecycle::DestroyDoomed();
    Tasks::Sweep();
    Lifecycle::FreeBuried();
}

}  // namespace

void Loop::Step(double seconds) {
    Clock::Advance(seconds);

    // What has arrived from outside.
    Web::Step();
    MainQueue::Drain();
    Scenes::Step();
    Lifecycle::RunStarts();

    // Physics, then the pointer.
    Physics::Step();
    Pointer::Step();

    // The game's own turn: components, then tweens, then tasks, which may be awaiting a tween.
    Lifecycle::RunFrame();
    Tweens::Step();
    Tasks::Step();
    Lifecycle::RunStarts();
    Lifecycle::RunLateFrame();
    Tasks::StepEndOfFrame();

    ClearAway();

    // What follows from where things now are: layout, particles, trails.
    Layout::Step();

    Input::EndFrame();
    Preferences::Maintain();
}

void Loop::Shutdown() {
    Application::AnnounceQuit();
    Tweens::KillAll();
    Web::CancelAll();
    Tasks::CancelAll();
    while (!Object::roots().empty()) Object::roots().front()->DestroyNow();
    Tasks::CancelAll();
    ClearAway();
}

}  // namespace engine
