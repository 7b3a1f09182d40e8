/*
 * Schedules coroutines: Adopt lists each one, the two Step methods resume those whose Wait is
 * over, and Sweep later frees the ended ones. A task awaiting another has no Wait of its own and
 * is resumed straight from the other's Finish, or cancelled with it. Waiters and awaited tasks are
 * linked by weak pointers, so a link keeps neither alive. Ending a task only changes its status;
 * its coroutine frame lives on until Sweep.
 */
#include "engine/core/TaskState.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// Sums of frame times fall a hair short of the round durations that they stand for.
constexpr double kTimeTolerance = 1e-5;

struct Schedule {
    std::vector<std::shared_ptr<TaskState>> coroutines;
    std::vector<std::shared_ptr<TaskState>> failed;
};

}  // namespace

void TaskState::Adopt(std::coroutine_handle<> coroutine) {
    coroutine_ = coroutine;
    Lasting<Schedule>().coroutines.push_back(shared_from_this());
}

void TaskState::Await(TaskState& other) {
    // A stopped task will not finish, so its new waiter ends as well.
    if (other.status_ == Status::Stopped) {
        Cancel();
        return;
    }
    std::erase_if(other.waiters_, [](const auto& waiter) { return waiter.expired(); });
    other.waiters_.push_back(weak_from_this());
    awaited_ = other.weak_from_this();
}

void TaskState::Finish(std::exception_ptr error) {
    error_ = std::move(error);
    // Comes before the status check, so an error thrown by a task that was already stopped still
    // reaches Sweep.
    if (error_) Lasting<Schedule>().failed.push_back(shared_from_this());
    if (status_ != Status::Running) return;
    status_ = error_ ? Status::Failed : Status::Done;
    // The list is detached first, because a resumed waiter may run code that adds waiters.
    for (const auto& each : std::exchange(waiters_, {})) {
        if (const auto waiter = each.lock(); waiter && waiter->Survives()) waiter->Resume();
    }
}

void TaskState::Cancel() {
    if (status_ != Status::Running) return;
    status_ = Status::Stopped;
    for (const auto& each : std::exchange(waiters_, {})) {
        if (const auto waiter = each.lock()) waiter->Cancel();
    }
}

void TaskState::Stop() {
    if (status_ != Status::Running) return;
    Cancel();
    // Follows the chain down through coroutines only. If A awaits B and B awaits a
    // CompletionSource, stopping A stops B but leaves the source pending. Cancel has already set
    // the status, so B's own Cancel does not loop back into A.
    if (const auto awaited = awaited_.lock(); awaited && awaited->coroutine_) awaited->Stop();
}

void TaskState::RethrowError() {
    errorSeen_ = true;
    if (error_) std::rethrow_exception(error_);
}

bool TaskState::Survives() {
    if (owner_.has_value() && !*owner_) Cancel();
    return status_ == Status::Running;
}

bool TaskState::WaitIsOver(bool atEndOfFrame) const {
    if (atEndOfFrame) return wait_.kind == Wait::Kind::EndOfFrame;
    if (Clock::frame() < wait_.firstFrame) return false;
    switch (wait_.kind) {
        case Wait::Kind::GameTime:
            return Clock::time() + kTimeTolerance >= wait_.time;
        case Wait::Kind::RealTime:
            return Clock::unscaledTime() + kTimeTolerance >= wait_.time;
        case Wait::Kind::Condition:
            return wait_.condition();
        default:
            return false;
    }
}

void TaskState::Resume() {
    // Must be cleared before resuming, since the coroutine sets its next wait while it runs.
    wait_ = {};
    awaited_.reset();
    coroutine_.resume();
}

void Tasks::Step() {
    ResumeDue(false);
}

void Tasks::StepEndOfFrame() {
    ResumeDue(true);
}

void Tasks::ResumeDue(bool atEndOfFrame) {
    const auto& coroutines = Lasting<Schedule>().coroutines;
    // The count is taken beforehand, so tasks started during this pass wait for a later one.
    for (std::size_t i = 0, count = coroutines.size(); i < count; ++i) {
        TaskState& task = *coroutines[i];
        try {
            if (task.Survives() && task.WaitIsOver(atEndOfFrame)) task.Resume();
        } catch (...) {
            // Only a wait's condition throws this far; a coroutine's own errors go to its promise.
            task.Finish(std::current_exception());
        }
    }
}

void Tasks::Sweep() {
    auto& schedule = Lasting<Schedule>();
    // Destroying a coroutine runs destructors that may start or end other tasks, so the list can grow meanwhile.
    for (std::size_t i = 0; i < schedule.coroutines.size(); ++i) {
        TaskState& task = *schedule.coroutines[i];
        if (task.Survives()) continue;
        task.wait_ = {};
        // Destroying needs a suspended coroutine, so Sweep must not be called from inside a task.
        // The handle is emptied first, which also marks the entry for removal below.
        std::exchange(task.coroutine_, {}).destroy();
    }
    std::erase_if(schedule.coroutines, [](const auto& task) { return !task->coroutine_; });

    for (const auto& task : std::exchange(schedule.failed, {})) {
        if (!task->errorSeen_) Errors::Report(task->error_);
    }
}

void Tasks::CancelAll() {
    for (const auto& task : Lasting<Schedule>().coroutines) task->Cancel();
}

int Tasks::count() {
    return static_cast<int>(std::ranges::count(Lasting<Schedule>().coroutines, TaskState::Status::Running,
                                               [](const auto& task) { return task->status(); }));
}

}  // namespace engine
