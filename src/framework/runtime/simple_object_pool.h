// A pool that makes objects on demand and hands out the oldest idle one first.
#pragma once

#include <deque>

#include "framework/runtime/func.h"

namespace pemmle {

/// `T` is a handle, such as `Ref<Cell>`. The pool has no limit, and does not notice an object recycled twice.
template <class T>
class SimpleObjectPool {
public:
    SimpleObjectPool() = default;
    SimpleObjectPool(Func<T> factoryMethod, Action<T> resetMethod, int initCount = 0)
        : factoryMethod(std::move(factoryMethod)), resetMethod(std::move(resetMethod)) {
        for (int i = 0; i < initCount; ++i) Recycle(this->factoryMethod());
    }

    /// An object made here has not been reset.
    T Allocate() {
        if (cacheQueue.empty()) return factoryMethod();
        T oldest = std::move(cacheQueue.front());
        cacheQueue.pop_front();
        return oldest;
    }

    void Recycle(T object) {
        resetMethod(object);
        cacheQueue.push_back(std::move(object));
    }

    int CurCount() const { return static_cast<int>(cacheQueue.size()); }
    std::deque<T>& GetCacheStack() { return cacheQueue; }

private:
    Func<T> factoryMethod;
    Action<T> resetMethod;
    std::deque<T> cacheQueue;
};

}  // namespace pemmle
