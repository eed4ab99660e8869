// A delay that belongs to a component: it is dropped when the component's object is hidden or destroyed.
//
//     Timer::Schedule(this, 0.5f, [this] { Close(); });
//     Timer::Schedule(this, 0.5f, &Dialog::Close);
//     Timer::Schedule(Loom::Current(), 0.5f, {this, &Model::Save});
//     Timer::Schedule(&AppThreadController::Instance(), 0.3f, &CountWin);
//
// The game waits with these or in its components' routines, and the host says how long the wait may last:
// - the component itself, for a step of its own that means nothing once it is hidden;
// - `Loom::Current()` with an action that has an owner, for a step that has to come also while its owner is hidden,
//   such as a window that another one covers, and that ends only when the owner is destroyed;
// - `AppThreadController::Instance()`, for one that outlives windows and scenes but not a restart, such as a credit
//   or a request's time-out.
// A wait that can be called off keeps the `RoutineHandle` of a routine started on one of these hosts.
#pragma once

#include "engine/scene/component.h"

namespace pemmle::Timer {

/// Runs `task` after `delay` seconds of game time, and never within this call. Without an active host, it never runs.
void Schedule(Ref<Component> host, float delay, Action<> task);

/// The same for a lambda or a method that the host itself owns.
template <std::derived_from<Component> Host, class F>
requires std::constructible_from<Action<>, Host*, F> void Schedule(Host* host, float delay, F task) {
    if (host) Schedule(Ref<Component>(host), delay, Action<>(host, std::move(task)));
}

}  // namespace pemmle::Timer
