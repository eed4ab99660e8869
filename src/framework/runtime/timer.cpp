/*
 * Starts a routine on the host that waits, then runs the task; an empty host drops it.
 */
#include "framework/runtime/timer.h"

namespace pemmle::Timer {
namespace {

Routine RunAfter(float delay, Action<> task) {
    co_await Seconds(delay);
    task();
}

}  // namespace

void Schedule(Ref<Component> host, float delay, Action<> task) {
    if (host) host->StartRoutine(RunAfter(delay, std::move(task)));
}

}  // namespace pemmle::Timer
