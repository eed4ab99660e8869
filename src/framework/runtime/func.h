// A callback that answers something: `Action` with a result.
#pragma once

#include "engine/core/action.h"

namespace pemmle {

/// Made and compared as an `Action` is. An empty one, or one whose owner is gone, answers `Result{}`.
template <class Result, class... Args>
class Func {
public:
    Func() = default;
    Func(std::nullptr_t) {}

    // The id is built from the owner and the raw bits of `method`, since the stored wrapper is a
    // lambda and says nothing of the method. Two made from the same pair thus compare equal.
    template <std::derived_from<Tracked> Owner, class F>
    requires std::is_member_function_pointer_v<F> Func(Owner* owner, F method)
        : call(owner, Storing(std::bind_front(method, owner))),
          id{owner, std::bit_cast<decltype(id.function)>(method)} {}

    template <std::invocable<Args...> F>
    requires(!std::is_member_function_pointer_v<F>) Func(const Tracked* owner, F function)
        : call(owner, Storing(std::move(function))), id(call.Id()) {}

    // A plain function has no owner, so its address becomes the id; two made from one function are
    // equal.
    template <std::convertible_to<Result (*)(Args...)> F>
    Func(F function) : call(Unowned(Storing(function))) {
        id.function[0] = reinterpret_cast<std::uintptr_t>(static_cast<Result (*)(Args...)>(function));
    }

    template <std::invocable<Args...> F>
    Func(Unowned<F> unowned) : call(Unowned(Storing(std::move(unowned.function)))), id(call.Id()) {}

    explicit operator bool() const { return bool(call); }

    Result operator()(Args... args) const {
        // The default stays as the answer when `call` does not run its target, so `Result` has to
        // be default-constructible and assignable.
        Result result{};
        call(result, std::forward<Args>(args)...);
        return result;
    }

    bool operator==(const Func& other) const { return id == other.id && bool(*this) == bool(other); }

private:
    template <class F>
    static auto Storing(F function) {
        // An action returns nothing, so the answer travels through the reference in front.
        // `mutable` admits callables that change their own state.
        return [function = std::move(function)](Result& result, Args... args) mutable {
            result = function(std::forward<Args>(args)...);
        };
    }

    Action<Result&, Args...> call;
    ActionId id;
};

}  // namespace pemmle
