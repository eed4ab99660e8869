#include "framework/engine/controller_center.h"

namespace pemmle {

template <class F>
void ControllerCenter::ForEachModule(F visit) {
    // By index: a module may set off a restart, which empties the list under this loop.
    for (std::size_t i = 0; i < modules.size(); ++i) visit(*modules[i]);
}

void ControllerCenter::Init() {
    ForEachModule([](IModule& module) { module.Init(); });
}

void ControllerCenter::Execute(float deltaTime) {
    ForEachModule([deltaTime](IModule& module) { module.Execute(deltaTime); });
}

void ControllerCenter::Release() {
    ForEachModule([](IModule& module) { module.Shut(); });
}

void ControllerCenter::UnRegisteredAll() {
    std::ranges::move(modules, std::back_inserter(retired));
    modules.clear();
}

}  // namespace pemmle
