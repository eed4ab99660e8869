/*
 * Holds the table from names to component factories, and passes changes of a component's state on
 * to the stage and the routines.
 */
#include "engine/scene/component.h"

#include <map>
#include <string>

#include "engine/scene/stage.h"

namespace pemmle {
namespace {

// Built on the first call, so that registrations from other source files' static initialisers find
// it ready in whatever order they run.
auto& Factories() {
    static std::map<std::string, Component::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    Stage::Get().SyncRunning(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (doomed || !object->ActiveInScene()) return {};
    return Routines::Start(*this, std::move(routine));
}

double Component::StillFor() const {
    // Still once all three base hooks have run and left their bits, 1 | 2 | 4 = 7. An override
    // that doesn't call its base leaves its bit out, and the result stays 0.
    return emptyHooks == kAllHooksEmpty ? kStillForever : 0;
}

bool RegisterComponent(std::string_view name, Component::Factory factory) {
    if (!Factories().emplace(name, factory).second)
        throw std::logic_error(fmt::format("two components are named {}", name));
    return true;
}

Component::Factory FindComponentFactory(std::string_view name) {
    auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

}  // namespace pemmle
