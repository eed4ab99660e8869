// A queue of fixed capacity that can be used from both ends.
#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/core/log.h"

namespace pemmle {

template <class T>
class SmartQueue {
public:
    explicit SmartQueue(std::size_t capacity) : capacity(capacity) {}

    std::size_t Count() const { return items.size(); }

    /// At the tail. A full queue drops the value, which is logged.
    void Enqueue(T value) {
        if (IsFull()) return Log::Error("Out of range.");
        items.push_back(std::move(value));
    }

    /// At the head. A full queue throws.
    void Push(T value) {
        if (IsFull()) throw std::out_of_range("Out of range.");
        items.push_front(std::move(value));
    }

    /// At that place from the head, or at the tail when there are fewer items. A full queue drops the value.
    void InsertBehindHead(std::size_t index, T value) {
        if (!IsFull()) items.insert(items.begin() + std::min(index, Count()), std::move(value));
    }

    /// These three throw on an empty queue. `Pop` takes from the tail.
    const T& Peek() const {
        ExpectItems();
        return items.front();
    }

    T Dequeue() {
        T head = Peek();
        items.pop_front();
        return head;
    }

    T Pop() {
        ExpectItems();
        T tail = std::move(items.back());
        items.pop_back();
        return tail;
    }

    void Clear() { items.clear(); }

    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    bool IsFull() const { return Count() >= capacity; }
    void ExpectItems() const {
        if (items.empty()) throw std::out_of_range("Not value in smart queue.");
    }

    std::size_t capacity;
    std::deque<T> items;
};

}  // namespace pemmle
