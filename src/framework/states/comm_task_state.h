// A state that does one piece of work and completes when that is done.
#pragma once

#include <functional>

#include "engine/scene/routine.h"
#include "framework/states/state_machine.h"

namespace pemmle {

class CommTaskState : public BaseState {
public:
    enum class TaskType { mainThread, thread, coroutine };

    /// With `thread`, the body runs as a background job; the state still completes on the main thread.
    CommTaskState(StateMachine& machine, std::function<void()> body, bool thread = false);
    /// `makeRoutine` is asked for a fresh routine at each entry.
    static std::unique_ptr<CommTaskState> OfRoutine(StateMachine& machine, std::function<Routine()> makeRoutine);

    void Enter() override;

private:
    TaskType taskType;
    std::function<void()> body;
    std::function<Routine()> makeRoutine;
};

}  // namespace pemmle
