// A delay that belongs to a component: it is dropped when the component's object is hidden or destroyed.
//
//     Timer::Schedule(this, 0.5f, [this] { Close(); });
//     Timer::Schedule(this, 0.5f, &Dialog::Close);
//     Timer::Schedule(Loom::Current(), 0.5f, {this, &Model::Save});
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
