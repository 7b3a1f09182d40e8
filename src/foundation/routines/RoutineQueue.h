#pragma once

#include <deque>

#include "foundation/singletons/SingletonComponent.h"

namespace foundation {

/// Runs actions strictly one after another. Each says through its command when it is done, at once or frames later,
/// and the next starts in a later frame. There is a global queue, and any object can carry one of its own.
class RoutineQueue : public SingletonComponent<RoutineQueue> {
public:
    class CheckCommand;
    using Command = std::shared_ptr<CheckCommand>;
    using Action = std::function<void(const Command&)>;

    class CheckCommand : public std::enable_shared_from_this<CheckCommand> {
    public:
        CheckCommand(Action action, Ref<RoutineQueue> queue)
            : windowQueue(std::move(queue)), action(std::move(action)) {}

        Ref<RoutineQueue> windowQueue;
        /// Without one, the command is complete as soon as it is run.
        Action action;
        bool isComplete = false;
        bool isBreak = false;

        void DoAction();
        void Complete() { isComplete = true; }
        void DelayComplete(float time);
        /// Completes it, and drops the actions behind it.
        void Break() { isComplete = isBreak = true; }
        /// On the queue's component.
        Task<> StartRoutine(Task<> routine) const { return windowQueue->StartRoutine(std::move(routine)); }
    };

    /// The commands that wait. A clone starts with none.
    Transient<std::deque<Command>> actionList;

    static RoutineQueue& Global() { return Instance(); }
    /// The queue on that component's object, which is added if it has none.
    static RoutineQueue& Get(const Component& component) { return component.object().GetOrAdd<RoutineQueue>(); }

    RoutineQueue& Push(Action action);
    RoutineQueue& Push(const std::vector<Action>& actions);
    /// Starts a runner, which works until the queue is empty. Two runners would share the queue: start one a batch.
    RoutineQueue& DoCommand();

    /// Drops the waiting commands; one that is running goes on.
    void Clear() { actionList->clear(); }
    /// Clears and pauses.
    void Stop();
    /// Holds the runner that was started last, until `Resume`.
    void Pause();
    void Resume();

private:
    /// Where a runner is, kept outside its task so that a new task can go on from there.
    struct Runner {
        Command command;
        /// Inside an action, which may run before the task's handle has been stored.
        bool acting = false;
        bool paused = false;
        bool ended = false;
    };

    Task<> Run(std::shared_ptr<Runner> runner);

    Transient<std::shared_ptr<Runner>> lastRunner_;
    Task<> curRoutine;
};

}  // namespace foundation
