/*
 * Drives the modules in registration order. Shutting them and emptying the registry are separate
 * steps, and emptying only sets the modules aside.
 */
#include "framework/engine/controller_center.h"

#include <algorithm>
#include <limits>

#include "engine/core/strings.h"

namespace pemmle {

// The size is read again on each pass, so once a visit empties the list the loop ends.
template <class F>
void ControllerCenter::ForEachModule(F visit) {
    // By index: a module may set off a restart, which empties the list under this loop.
    for (std::size_t i = 0; i < modules.size(); ++i) visit(*modules[i]);
}

std::vector<std::string> ControllerCenter::Names() const {
    std::vector<std::string> names;
    for (const auto& module : modules) {
        // `typeid` on a reference to a polymorphic object gives its actual class.
        const IModule& each = *module;
        names.push_back(TypeName(typeid(each)));
    }
    return names;
}

void ControllerCenter::Init() {
    ForEachModule([](IModule& module) { module.Init(); });
}

void ControllerCenter::Execute(float deltaTime) {
    ForEachModule([deltaTime](IModule& module) { module.Execute(deltaTime); });
}

double ControllerCenter::StillFor() const {
    // Stays infinite without modules; with 0.5 and 2 the answer is 0.5.
    double still = std::numeric_limits<double>::infinity();
    for (const auto& module : modules) still = std::min(still, module->StillFor());
    return still;
}

void ControllerCenter::Release() {
    ForEachModule([](IModule& module) { module.Shut(); });
}

void ControllerCenter::UnRegisteredAll() {
    // Only the pointers move, so a module still running keeps its address.
    std::ranges::move(modules, std::back_inserter(retired));
    modules.clear();
}

}  // namespace pemmle
