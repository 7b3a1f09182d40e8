/*
 * Runs posted actions on one background thread, which starts with the first use. The queue is
 * shared under a mutex, and a single condition variable serves both the thread waiting for work
 * and the callers waiting for the queue to empty.
 */
#include "standins/OtherThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace standins {
namespace {

class Worker {
public:
    void Post(std::function<void()> action) {
        const std::scoped_lock lock(mutex_);
        actions_.push_back(std::move(action));
        // Wakes all, because a `CatchUp` caller may be waiting on the same variable, and waking
        // that one alone would leave the action lying.
        changed_.notify_all();
    }

    void CatchUp() {
        std::unique_lock lock(mutex_);
        // Must not be reached from within an action: that action is still in the queue, so the
        // wait would never end.
        changed_.wait(lock, [this] { return actions_.empty(); });
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // After a stop request this still returns true while actions remain, so the queue is
        // emptied before the thread ends.
        while (changed_.wait(lock, stop, [this] { return !actions_.empty(); })) {
            // It stays in the queue while it runs, so that `CatchUp` waits for it.
            const auto action = std::move(actions_.front());
            // Released during the action, so that it and other threads can post meanwhile.
            lock.unlock();
            action();
            lock.lock();
            actions_.pop_front();
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::function<void()>> actions_;
    // Declared last, so that the thread starts after the members it uses exist and is joined
    // before they are destroyed.
    std::jthread thread_{[this](const std::stop_token& stop) { Run(stop); }};
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

void OtherThread::Post(std::function<void()> action) {
    TheWorker().Post(std::move(action));
}

void OtherThread::CatchUp() {
    TheWorker().CatchUp();
}

}  // namespace standins
