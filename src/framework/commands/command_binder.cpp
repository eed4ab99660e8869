/*
 * Keeps one command per key and runs it at once on dispatch. The data is stored in the command
 * itself before it executes, so a nested dispatch of the same key overwrites what the outer one
 * was given.
 */
#include "framework/commands/command_binder.h"

#include <map>
#include <string>

#include "framework/logging/logger_helper.h"

namespace pemmle::CommandBinder {
namespace {

std::map<GameEvent, std::shared_ptr<ICommand>> bindings;

// `std::any_cast` needs the exact type, so a literal "a" would otherwise not be found by
// `DataAs<std::string>`.
std::any WithTextAsString(std::any data) {
    if (auto* text = std::any_cast<const char*>(&data)) return std::string(*text);
    if (auto* text = std::any_cast<std::string_view>(&data)) return std::string(*text);
    return data;
}

}  // namespace

void AddBinding(GameEvent key, std::shared_ptr<ICommand> command) {
    command->Initialize();
    bindings[key] = std::move(command);
}

void RemoveBinding(GameEvent key) {
    // The entry leaves the map before `Release` runs, and an unknown key yields an empty node.
    if (auto removed = bindings.extract(key)) removed.mapped()->Release();
}

void RemoveAllBinding() {
    bindings.clear();
}

std::shared_ptr<ICommand> ResolveBinding(GameEvent key) {
    auto found = bindings.find(key);
    return found == bindings.end() ? nullptr : found->second;
}

void DispatchBinding(GameEvent key, std::any data) {
    std::shared_ptr<ICommand> command = ResolveBinding(key);  // held, because it may be replaced while it runs
    if (!command) return;
    command->Data = WithTextAsString(std::move(data));
    LoggerHelper::Contain([&] { command->Execute(); });
}

}  // namespace pemmle::CommandBinder
