// The two event buses: named events (global_events.h) and numbered ones (event_key.h).
//
//     EventDispatcher::AddEventListener(GlobalEvents::ShowSkills, {this, &HintBar::OnShowSkills});
//     EventDispatcher::TriggerEvent(GlobalEvents::ShowSkills, true);
//
// An event carries its argument types, so a listener or a trigger that does not fit it does not compile. Listeners
// outlive a restart but not their owners, so an owner that listens until it dies need not remove them.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/action.h"
#include "framework/logging/logger_helper.h"

namespace pemmle {

template <class Key, class... Args>
struct BusEvent {
    Key key;
};

/// A listener that throws is logged, and the others still run.
template <class... Args>
using NamedEvent = BusEvent<std::string_view, Args...>;
/// What a listener throws reaches the raiser.
template <class... Args>
using NumberedEvent = BusEvent<int, Args...>;

namespace EventDispatcher {
namespace detail {

struct AnyListeners {
    virtual ~AnyListeners() = default;
    virtual std::size_t Size() const = 0;

    bool permanent = false;
};

template <class... Args>
struct Listeners : AnyListeners {
    std::size_t Size() const override { return all.size(); }
    std::vector<Action<Args...>> all;
};

std::unique_ptr<AnyListeners>& Slot(std::string_view name);
std::unique_ptr<AnyListeners>& Slot(int number);

template <class Key, class... Args>
std::vector<Action<Args...>>& ListenersOf(BusEvent<Key, Args...> event) {
    auto& slot = Slot(event.key);
    if (!slot) slot = std::make_unique<Listeners<Args...>>();
    return dynamic_cast<Listeners<Args...>&>(*slot).all;
}

}  // namespace detail

/// A listener added twice runs twice.
template <class Key, class... Args>
void AddEventListener(BusEvent<Key, Args...> event, std::type_identity_t<Action<Args...>> listener) {
    auto& listeners = detail::ListenersOf(event);
    std::erase_if(listeners, [](const auto& each) { return !each; });
    listeners.push_back(std::move(listener));
}

/// Removes the newest listener of the same owner and method, if there is one.
template <class Key, class... Args>
void RemoveEventListener(BusEvent<Key, Args...> event, const std::type_identity_t<Action<Args...>>& listener) {
    auto& listeners = detail::ListenersOf(event);
    auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (found != listeners.rend()) listeners.erase(std::next(found).base());
}

/// Calls the listeners in the order they were added. Those added or removed meanwhile count from the next trigger.
template <class Key, class... Args>
void TriggerEvent(BusEvent<Key, Args...> event, std::type_identity_t<Args>... args) {
    const auto snapshot = detail::ListenersOf(event);
    for (const auto& listener : snapshot) {
        if constexpr (std::is_same_v<Key, int>) {
            listener(args...);
        } else {
            LoggerHelper::Contain([&] { listener(args...); });
        }
    }
}

template <class Key, class... Args>
bool ContainsEvent(BusEvent<Key, Args...> event) {
    return std::ranges::any_of(detail::ListenersOf(event), [](const auto& listener) { return bool(listener); });
}

/// Lets the event's listeners outlast `Cleanup`.
template <class... Args>
void MarkAsPermanent(NamedEvent<Args...> event) {
    detail::ListenersOf(event);
    detail::Slot(event.key)->permanent = true;
}

/// Empties both buses, but for the permanent events.
void Cleanup();

/// The listeners that both buses hold, for finding leaks.
std::size_t ListenerCount();

}  // namespace EventDispatcher
}  // namespace pemmle
