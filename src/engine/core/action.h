// Callbacks that know their owner, and lists of them.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace pemmle {

/// What makes two actions "the same listener": one owner and one method, or copies of one lambda.
struct ActionId {
    const Tracked* owner = nullptr;
    std::array<std::uintptr_t, 2> function{};

    bool operator==(const ActionId&) const = default;
    static ActionId Unique(const Tracked* owner);
};

/// Marks a capturing lambda that needs no owner, because all it captures is values, `Ref`s or lasts for good.
template <class F>
struct Unowned {
    explicit Unowned(F function) : function(std::move(function)) {}
    F function;
};

/// A callback that is skipped once its owner is gone. Calling an empty one does nothing.
///
///     {this, &Shop::Refresh}            a method; equal to any other made from the same object and method
///     {this, [this, id] { Buy(id); }}   a lambda that lives as long as `this`
///     &FreeFunction, or [] { ... }      nothing captured, so no owner
///     Unowned([name] { ... })           captures only what cannot dangle
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <std::derived_from<Tracked> Owner, class F>
    requires std::invocable<F&, Owner*, Args...> && std::is_member_function_pointer_v<F> Action(Owner* owner, F method)
        : call([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }),
          life(owner->Life()),
          id{owner, std::bit_cast<decltype(id.function)>(method)} {}

    template <class F>
    requires(std::invocable<F&, Args...> && !std::is_member_function_pointer_v<F>)
        Action(const Tracked* owner, F function)
        : call(std::move(function)), life(owner->Life()), id(ActionId::Unique(owner)) {}

    template <std::convertible_to<void (*)(Args...)> F>
    Action(F function) {
        void (*pointer)(Args...) = function;
        call = pointer;
        id.function[0] = reinterpret_cast<std::uintptr_t>(pointer);
    }

    template <std::invocable<Args...> F>
    Action(Unowned<F> unowned) : call(std::move(unowned.function)), id(ActionId::Unique(nullptr)) {}

    /// Whether a call would do anything.
    explicit operator bool() const { return call && (!id.owner || !life.expired()); }

    void operator()(Args... args) const {
        if (!*this) return;
        auto running = call;  // the callback may overwrite the action that holds it
        running(std::forward<Args>(args)...);
    }

    const ActionId& Id() const { return id; }
    bool operator==(const Action& other) const { return id == other.id && bool(*this) == bool(other); }

private:
    std::function<void(Args...)> call;
    std::weak_ptr<const void> life;
    ActionId id;
};

/// Listeners, called in the order they were added. One that throws is logged and the rest still run.
/// A call walks a snapshot: listeners added or removed meanwhile count from the next call, dead ones are skipped.
template <class... Args>
class Signal {
public:
    using Listener = Action<Args...>;

    void Add(Listener listener) {
        std::erase_if(listeners, [](const Listener& each) { return !each; });
        listeners.push_back(std::move(listener));
    }
    /// Adds the listener unless it is there already.
    void AddOnce(Listener listener) {
        if (std::ranges::find(listeners, listener) == listeners.end()) Add(std::move(listener));
    }
    /// Removes the newest entry that equals `listener`.
    void Remove(const Listener& listener) {
        auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (found != listeners.rend()) listeners.erase(std::next(found).base());
    }
    void RemoveAll(const Tracked* owner) {
        std::erase_if(listeners, [owner](const Listener& each) { return each.Id().owner == owner; });
    }
    void Clear() { listeners.clear(); }

    /// The listeners whose owners are alive.
    std::size_t Count() const {
        return std::ranges::count_if(listeners, [](const Listener& each) { return bool(each); });
    }

    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(listeners)) {
            Guarded([&] { listener(args...); });
        }
    }

private:
    std::vector<Listener> listeners;
};

}  // namespace pemmle
