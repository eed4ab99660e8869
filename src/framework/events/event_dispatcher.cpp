/*
 * Keeps the listeners of both buses in one table, keyed by name or number, so cleaning up and
 * counting cover both.
 */
#include "framework/events/event_dispatcher.h"

#include <map>
#include <variant>

namespace pemmle::EventDispatcher {
namespace {

auto& Router() {
    // A name is stored as a view, so its text has to outlive the entry, as a literal does.
    static std::map<std::variant<std::string_view, int>, std::unique_ptr<detail::AnyListeners>> router;
    return router;
}

}  // namespace

std::unique_ptr<detail::AnyListeners>& detail::Slot(std::string_view name) {
    return Router()[name];
}

std::unique_ptr<detail::AnyListeners>& detail::Slot(int number) {
    return Router()[number];
}

void Cleanup() {
    std::erase_if(Router(), [](const auto& entry) { return !entry.second->permanent; });
}

std::size_t ListenerCount() {
    std::size_t count = 0;
    for (const auto& [key, listeners] : Router()) count += listeners->Size();
    return count;
}

}  // namespace pemmle::EventDispatcher
