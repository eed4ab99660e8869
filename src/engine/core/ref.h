// Weak handles. The game destroys its own callers and keeps callbacks past their owners, so nothing holds a bare
// pointer to an object that it does not own.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace pemmle {

/// Base of whatever a `Ref` can point at or an `Action` can be owned by: objects, components, models, modules.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}                            // a copy has a life of its own
    Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment): copies nothing
    virtual ~Tracked() = default;

    /// Expires when this object is gone.
    std::weak_ptr<const void> Life() const { return life; }

protected:
    /// Makes every handle to this object test false, ahead of its destructor.
    void Expire() { life.reset(); }

private:
    std::shared_ptr<const void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& handleType);

/// A weak handle. It tests false once its target is gone, and `->` on an empty one throws.
/// `T` may be incomplete where a `Ref<T>` is only stored or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target) {
        if (target) life = target->Life();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null once it is gone.
    T* Get() const { return life.expired() ? nullptr : target; }
    explicit operator bool() const { return !life.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life.expired()) ThrowEmptyRef(typeid(Ref));
        return *target;
    }

    /// The target as a `U`; empty when it is something else.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    std::weak_ptr<const void> life;
};

}  // namespace pemmle
