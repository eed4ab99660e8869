// A graph of states. Each decides for itself when it is done; the machine then enters the first successor that agrees.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/action.h"

namespace pemmle {

class StateMachine;

class BaseState : public Tracked {
public:
    /// Binds the state to its machine.
    virtual BaseState& Init(StateMachine& machine);
    virtual void HandleEvent(std::string_view /*eventName*/) {}
    /// Whether the state may be entered.
    virtual bool CheckCondition() { return true; }
    virtual void Enter() { phase = Phase::Busy; }
    virtual void Leave() { phase = Phase::Fresh; }
    virtual void Complete() { OnCompleted(); }
    /// Marks the state as done and lets the machine move on.
    virtual void OnCompleted();

    bool IsBusying() const { return phase == Phase::Busy; }
    bool CanExit() const { return phase == Phase::Completed; }

private:
    enum class Phase { Fresh, Busy, Completed };

    Ref<StateMachine> stateMachine;
    Phase phase = Phase::Fresh;
};

/// The machine does not own its states.
class StateMachine : public Tracked {
public:
    static constexpr std::string_view Event_CompleteCurState = "CompleteCurState";

    void AddHeadState(BaseState& state) { headStates.emplace_back(state); }
    void LinkState(const BaseState& current, BaseState& next) { stateLink[&current].emplace_back(next); }
    /// `callback` runs when a state without successors completes.
    void OnLastStateCompleted(Action<> callback) { lastStateCompletedCallback = std::move(callback); }

    /// Enters the current state again or, without one, the first head state whose condition holds.
    void StartRun();
    /// Moves on unless the current state is still at work.
    void SetState(BaseState& state);
    /// Moves on whether or not the current state is done.
    void ChangeState(BaseState& state);
    /// Moves on from a completed state. When none of its successors agrees, the machine stays.
    void Next();
    /// Passes the event to the current state, which `Event_CompleteCurState` also completes.
    void TriggerEvent(std::string_view eventName);

    Ref<BaseState> CurrentState() const { return currentState; }
    /// Whether `state` may follow the current one. Any may when there is none.
    bool CurNextContain(const BaseState& state) const;
    /// Visits the current state's successors until `access` answers true. Returns how many there are.
    int ForeachCurNext(const std::function<bool(BaseState&)>& access) const;

private:
    void EnterFirstOf(const std::vector<Ref<BaseState>>& candidates);

    Ref<BaseState> currentState;
    std::vector<Ref<BaseState>> headStates;
    std::map<const BaseState*, std::vector<Ref<BaseState>>> stateLink;
    Action<> lastStateCompletedCallback;
};

/// States in a row.
class CommQueueStateMachine : public StateMachine {
public:
    void AddQueueState(BaseState& state);

private:
    Ref<BaseState> lastQueueState;
};

}  // namespace pemmle
