/*
 * Runs a piece of work on entry, either inline, as a background job or as a routine. Each way ends
 * in the same OnCompleted callback, which lets the machine move on.
 */
#include "framework/states/comm_task_state.h"

#include "framework/engine/app_facade.h"
#include "framework/runtime/loom.h"

namespace pemmle {

// An empty body becomes one that does nothing, so Enter can call it untested.
CommTaskState::CommTaskState(StateMachine& machine, std::function<void()> body, bool thread)
    : taskType(thread ? TaskType::thread : TaskType::mainThread), body(body ? std::move(body) : [] {}) {
    Init(machine);
}

std::unique_ptr<CommTaskState> CommTaskState::OfRoutine(StateMachine& machine, std::function<Routine()> makeRoutine) {
    auto state = std::make_unique<CommTaskState>(machine, nullptr);
    state->taskType = TaskType::coroutine;
    state->makeRoutine = std::move(makeRoutine);
    return state;
}

namespace {

Routine RunThen(Routine work, Action<> done) {
    co_await std::move(work);
    done();
}

}  // namespace

void CommTaskState::Enter() {
    // Busy has to be set first: an inline body completes within this call, and setting it later
    // would overwrite Completed.
    BaseState::Enter();
    Action<> complete{this, &CommTaskState::OnCompleted};
    switch (taskType) {
        case TaskType::mainThread:
            body();
            complete();
            break;
        case TaskType::thread:
            Loom::RunAsync([work = body, complete] {
                work();
                Loom::QueueOnMainThread(complete);
            });
            break;
        case TaskType::coroutine: AppThreadController::Instance().StartRoutine(RunThen(makeRoutine(), complete)); break;
    }
}

}  // namespace pemmle
