/*
 * Runs queued commands one at a time in a task that checks every frame whether the current one is
 * complete. The `Runner` record outlives that task: `Pause` only sets a flag, at which the task
 * returns, and `Resume` starts another on the same record.
 */
#include "foundation/routines/RoutineQueue.h"

namespace foundation {

void RoutineQueue::CheckCommand::DoAction() {
    if (action) {
        action(shared_from_this());
    } else {
        Complete();
    }
}

void RoutineQueue::CheckCommand::DelayComplete(float time) {
    windowQueue->After(time, [command = shared_from_this()] { command->Complete(); });
}

RoutineQueue& RoutineQueue::Push(Action action) {
    actionList->push_back(std::make_shared<CheckCommand>(std::move(action), self()));
    return *this;
}

RoutineQueue& RoutineQueue::Push(const std::vector<Action>& actions) {
    for (const Action& action : actions) Push(action);
    return *this;
}

RoutineQueue& RoutineQueue::DoCommand() {
    lastRunner_ = std::make_shared<Runner>();
    curRoutine = StartRoutine(Run(*lastRunner_));
    return *this;
}

void RoutineQueue::Stop() {
    Clear();
    Pause();
}

void RoutineQueue::Pause() {
    if (*lastRunner_) (*lastRunner_)->paused = true;
}

void RoutineQueue::Resume() {
    const std::shared_ptr<Runner> runner = *lastRunner_;
    if (!runner || runner->ended) return;
    runner->paused = false;
    // If the old task has not returned yet, clearing the flag is enough, and a second task would
    // work on the same record.
    if (!curRoutine.running() && !runner->acting) curRoutine = StartRoutine(Run(runner));
}

Task<> RoutineQueue::Run(std::shared_ptr<Runner> runner) {
    while (runner->command || !actionList->empty()) {
        if (!runner->command) {
            runner->command = actionList->front();
            actionList->pop_front();
            runner->acting = true;
            runner->command->DoAction();
            runner->acting = false;
        }
        const Command command = runner->command;
        // At least one frame passes even if the action completed at once, which keeps the next
        // action out of this frame. A pause ends the wait too, so that the task can return.
        do {
            co_await NextFrame();
        } while (!command->isComplete && !runner->paused);
        co_await EndOfFrame();
        if (runner->paused) co_return;
        // It was paused and resumed within this frame, and has not seen its command through.
        if (!command->isComplete) continue;
        // Emptied only now: after a pause the command is still here, so the new task waits for it
        // without running its action again.
        runner->command = nullptr;
        if (command->isBreak) {
            Clear();
            break;
        }
    }
    // A runner ends a frame after its last command, or after it found nothing to do.
    co_await NextFrame();
    runner->ended = true;
}

}  // namespace foundation
