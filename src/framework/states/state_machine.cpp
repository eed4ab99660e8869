/*
 * Moves a machine through a graph of states. A state's OnCompleted marks it as completed and calls
 * Next, which enters the first linked state whose condition holds. These calls can nest, because a
 * state may complete inside its own Enter.
 */
#include "framework/states/state_machine.h"

namespace pemmle {

BaseState& BaseState::Init(StateMachine& machine) {
    stateMachine = machine;
    phase = Phase::Fresh;
    return *this;
}

void BaseState::OnCompleted() {
    // Set before Next, which returns at once while the current state cannot exit.
    phase = Phase::Completed;
    if (stateMachine) stateMachine->Next();
}

void StateMachine::StartRun() {
    if (currentState) {
        currentState->Enter();
    } else {
        EnterFirstOf(headStates);
    }
}

void StateMachine::SetState(BaseState& state) {
    if (!currentState || currentState->CanExit()) ChangeState(state);
}

bool StateMachine::CurNextContain(const BaseState& state) const {
    bool found = !currentState;
    ForeachCurNext([&](BaseState& next) { return found = &next == &state; });
    return found;
}

int StateMachine::ForeachCurNext(const std::function<bool(BaseState&)>& access) const {
    auto link = stateLink.find(currentState.Get());
    if (link == stateLink.end()) return 0;
    // Over a copy, so that `access` may link further states during the walk.
    for (const Ref<BaseState>& next : std::vector(link->second)) {
        if (next && access(*next)) break;
    }
    return static_cast<int>(link->second.size());
}

void StateMachine::ChangeState(BaseState& state) {
    if (currentState) currentState->Leave();
    // Assigned before Enter, because a state that completes at once makes Next look up the
    // successors of `currentState`.
    currentState = state;
    state.Enter();
}

void StateMachine::Next() {
    if (currentState && !currentState->CanExit()) return;
    if (auto successors = stateLink.find(currentState.Get()); successors != stateLink.end()) {
        EnterFirstOf(successors->second);
    } else {
        lastStateCompletedCallback();
    }
}

void StateMachine::TriggerEvent(std::string_view eventName) {
    if (currentState) currentState->HandleEvent(eventName);
    if (currentState && eventName == Event_CompleteCurState) currentState->Complete();
}

void StateMachine::EnterFirstOf(const std::vector<Ref<BaseState>>& candidates) {
    auto found = std::ranges::find_if(candidates, [](const auto& state) { return state && state->CheckCondition(); });
    if (found != candidates.end()) ChangeState(**found);
}

void CommQueueStateMachine::AddQueueState(BaseState& state) {
    if (lastQueueState) {
        LinkState(*lastQueueState, state);
    } else {
        AddHeadState(state);
    }
    lastQueueState = state;
}

}  // namespace pemmle
