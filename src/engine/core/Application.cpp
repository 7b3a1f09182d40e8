/*
 * Joins the causes of a pause into one state, and passes pausing and quitting on, first to
 * components through `Lifecycle`, then to the signals' listeners.
 */
#include "engine/core/Application.h"

#include "engine/core/Lasting.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Signals {
    Signal<bool> onPause;
    Signal<> onQuit;
};

}  // namespace

bool Application::developmentBuild = PLUM_DEVELOPMENT;

std::string_view Application::version() {
    return PLUM_VERSION;
}

void Application::SetPaused(bool paused, PauseCause cause) {
    const bool wasPaused = Application::paused();
    (cause == PauseCause::Minimised ? minimised_ : covered_) = paused;
    // A second cause is not announced: if the game is minimised and then covered, uncovering it
    // stays silent, and only restoring it tells of the end.
    if (Application::paused() == wasPaused) return;
    Lifecycle::AnnouncePause(paused);
    Errors::Guard([paused] { onPause()(paused); });
}

void Application::AnnounceQuit() {
    Lifecycle::AnnounceQuit();
    Errors::Guard(onQuit());
}

Signal<bool>& Application::onPause() {
    return Lasting<Signals>().onPause;
}

Signal<>& Application::onQuit() {
    return Lasting<Signals>().onQuit;
}

}  // namespace engine
