/*
 * Collects actions under a lock until `Drain` runs them on the thread that calls it.
 */
#include "engine/core/MainQueue.h"

#include <mutex>
#include <vector>

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Posted {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

}  // namespace

void MainQueue::Post(std::function<void()> action) {
    auto& posted = Lasting<Posted>();
    const std::scoped_lock lock(posted.mutex);
    posted.actions.push_back(std::move(action));
}

void MainQueue::Drain() {
    std::vector<std::function<void()>> actions;
    {
        auto& posted = Lasting<Posted>();
        const std::scoped_lock lock(posted.mutex);
        // Swapping lets the actions run without the lock, so one may post again; what it posts
        // waits for the next drain.
        actions.swap(posted.actions);
    }
    for (const auto& action : actions) Errors::Guard(action);
}

}  // namespace engine
