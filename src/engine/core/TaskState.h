#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// What a task waits for between frames. Made by `Seconds`, `Until` and their kin.
struct Wait {
    enum class Kind { Nothing, GameTime, RealTime, Condition, EndOfFrame };

    Kind kind = Kind::Nothing;
    double time = 0;
    std::int64_t firstFrame = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        task.promise().state->Await(*this);
    }
    void await_resume() const {}
};

/// The workings behind `Task` and `CompletionSource`, apart from the result.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Running, Done, Failed, Stopped };

    Status status() const { return status_; }
    void SetOwner(Ref<Entity> owner) { owner_ = std::move(owner); }

    /// Hands a coroutine to the scheduler, which keeps it until it has ended.
    void Adopt(std::coroutine_handle<> coroutine);
    void Await(const Wait& wait) { wait_ = wait; }
    void Await(TaskState& other);

    /// Ends the task, with `error` if there is one, and resumes whoever awaits it.
    void Finish(std::exception_ptr error);
    /// Ends the task without a result. Whoever awaits it ends too.
    void Cancel();
    /// As `Cancel`, and the same for the coroutine that it is awaiting.
    void Stop();
    /// Throws the task's error, if it has one, which then counts as handled.
    void RethrowError();

private:
    friend class Tasks;

    bool Survives();
    bool WaitIsOver(bool atEndOfFrame) const;
    void Resume();

    Status status_ = Status::Running;
    std::coroutine_handle<> coroutine_;
    std::optional<Ref<Entity>> owner_;
    Wait wait_;
    std::weak_ptr<TaskState> awaited_;
    std::vector<std::weak_ptr<TaskState>> waiters_;
    std::exception_ptr error_;
    bool errorSeen_ = false;
};

/// The scheduler, as the frame loop and the tests see it.
class Tasks {
public:
    /// Resumes every task whose wait is over, oldest first.
    static void Step();
    static void StepEndOfFrame();
    /// Frees the tasks that have ended, and reports the errors that nobody has awaited.
    static void Sweep();
    static void CancelAll();
    static int count();

private:
    static void ResumeDue(bool atEndOfFrame);
};

}  // namespace engine
