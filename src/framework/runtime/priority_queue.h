// A binary heap with a fixed order of ties. Tile boards are dealt from it, so `std::priority_queue`, whose order of
// ties is the library's own, will not do.
#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

namespace pemmle {

template <class T>
class PriorityQueue {
public:
    /// True when the first belongs nearer the top than the second.
    using Compare = std::function<bool(const T&, const T&)>;

    /// The greatest on top.
    PriorityQueue() : outranks(std::greater<T>()) {}
    explicit PriorityQueue(Compare cmp) : outranks(std::move(cmp)) {}

    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }

    void Enqueue(T value) {
        items.push_back(std::move(value));
        // All the way up, even past a step without a swap: items may have changed rank since they were queued.
        for (std::size_t n = items.size(); n > 1; n /= 2) {
            if (outranks(Slot(n), Slot(n / 2))) std::swap(Slot(n), Slot(n / 2));
        }
    }

    const T& Peek() const {
        if (items.empty()) throw std::out_of_range("队列为空");
        return items.front();
    }

    T Dequeue() {
        T top = Peek();
        std::swap(items.front(), items.back());
        items.pop_back();
        for (std::size_t n = 1, child = 2; child <= items.size(); n = child, child *= 2) {
            if (child < items.size() && outranks(Slot(child + 1), Slot(child))) ++child;
            if (!outranks(Slot(child), Slot(n))) break;
            std::swap(Slot(child), Slot(n));
        }
        return top;
    }

private:
    /// Slots count from 1, so that the children of n are 2n and 2n + 1.
    T& Slot(std::size_t n) { return items[n - 1]; }

    std::vector<T> items;
    Compare outranks;
};

}  // namespace pemmle
