#pragma once

#include <utility>

#include "engine/core/TaskState.h"

namespace engine {

/// Resumes after this much game time, in the next frame at the earliest.
Wait Seconds(float seconds);
/// The same, whatever the clock's time scale.
Wait RealSeconds(float seconds);
Wait NextFrame();
/// Resumes once this frame's callbacks, late ones too, have run.
Wait EndOfFrame();
/// Tests `condition` now and then once a frame.
Wait Until(std::function<bool()> condition);

namespace detail {

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};
template <>
struct TaskResult<void> : TaskState {};

template <class T>
struct PromiseReturn {
    void return_value(T value) { state->value = std::move(value); }
    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};
template <>
struct PromiseReturn<void> {
    void return_void() {}
    std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
};

}  // namespace detail

/// Work that spans frames. Calling a function that returns a `Task` starts it at once; the caller may await the handle,
/// keep it, or drop it, and the work goes on. An error that nobody awaits is reported to `Errors`.
///
/// A task that is a method of a component or an object ends when that is destroyed, and so does whoever awaits it.
/// Given to `Component::StartRoutine`, it also ends when its object is deactivated.
///
/// A coroutine outlives the call that started it: it takes its parameters by value, and is never a capturing lambda.
template <class T = void>
class Task {
public:
    struct promise_type : detail::PromiseReturn<T> {
        promise_type() = default;
        template <class Self, class... Rest>
            requires std::convertible_to<Self*, Entity*>
        explicit promise_type(Self& self, Rest&... /*rest*/) {
            this->state->SetOwner(self);
        }

        Task get_return_object() {
            this->state->Adopt(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->state);
        }
        std::suspend_never initial_suspend() { return {}; }
        void unhandled_exception() { error = std::current_exception(); }
        auto final_suspend() noexcept {
            struct Finisher : std::suspend_always {
                void await_suspend(std::coroutine_handle<promise_type> task) noexcept {
                    task.promise().state->Finish(task.promise().error);
                }
            };
            return Finisher{};
        }

        std::exception_ptr error;
    };

    /// No task: it is not running, and stopping it does nothing.
    Task() = default;
    /// A clone does not take over what its original is running.
    Task(const Task& other) : state_(EntityTable::cloning() ? nullptr : other.state_) {}
    Task(Task&&) noexcept = default;
    Task& operator=(const Task&) = default;
    Task& operator=(Task&&) noexcept = default;

    bool running() const { return Is(TaskState::Status::Running); }
    /// It has run to its end, or to an error.
    bool done() const { return Is(TaskState::Status::Done) || Is(TaskState::Status::Failed); }
    /// What a task that is `done` returned; throws what it threw.
    T Result() const {
        if (!done()) throw std::logic_error("the task has no result");
        state_->RethrowError();
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }

    /// Ends the task, the coroutine that it is awaiting, and whoever awaits it.
    void Stop() const {
        if (state_) state_->Stop();
    }
    /// Lets the task end with `owner`.
    Task OwnedBy(Ref<Entity> owner) const {
        if (state_) state_->SetOwner(std::move(owner));
        return *this;
    }

    bool await_ready() const { return !state_ || done(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().state->Await(*state_);
    }
    T await_resume() const { return Result(); }

private:
    template <class>
    friend class CompletionSource;

    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : state_(std::move(state)) {}
    bool Is(TaskState::Status status) const { return state_ && state_->status() == status; }

    std::shared_ptr<detail::TaskResult<T>> state_;
};

/// A task that ends when it is told to. Copies share the one task. If the last copy goes without a result, whoever
/// awaits the task ends too, instead of waiting for ever.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() = default;
    /// A clone gets a task of its own.
    CompletionSource(const CompletionSource& other)
        : shared_(EntityTable::cloning() ? std::make_shared<Shared>() : other.shared_) {}
    CompletionSource& operator=(const CompletionSource&) = default;

    Task<T> task() const { return Task<T>(shared_->state); }
    bool pending() const { return shared_->state->status() == TaskState::Status::Running; }

    /// Resumes the waiters before it returns. False, and no effect, if the task has ended already.
    template <class... Value>
    bool TrySetResult(Value&&... value) const {
        if (!pending()) return false;
        if constexpr (!std::is_void_v<T>) shared_->state->value.emplace(std::forward<Value>(value)...);
        Finish(nullptr);
        return true;
    }
    bool TrySetError(const std::exception_ptr& error) const {
        if (!pending()) return false;
        Finish(error);
        return true;
    }

private:
    struct Shared {
        ~Shared() { state->Cancel(); }
        std::shared_ptr<detail::TaskResult<T>> state = std::make_shared<detail::TaskResult<T>>();
    };

    void Finish(const std::exception_ptr& error) const {
        // A waiter may replace this very source.
        const auto state = shared_->state;
        state->Finish(error);
    }

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace engine
