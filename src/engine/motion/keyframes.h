// Values that change over time, written as "0: 0.8; 0.3: 1 OutBack": a time, a value, and the ease that leads to it.
#pragma once

#include <algorithm>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/ease.h"

namespace pemmle {

struct KeyText {
    float time = 0;
    std::string value;
    std::optional<Ease> ease;
};

/// A lone value without a time is one key at time 0. Throws when a key is malformed or the times go backwards.
std::vector<KeyText> SplitKeys(std::string_view text);

/// Values without a `Lerp` change in steps.
template <class T>
class Keyframes {
public:
    Keyframes() = default;

    /// `read` turns the text of a value into a `T`.
    template <class Read>
    Keyframes(std::string_view text, Read read) {
        for (const KeyText& key : SplitKeys(text)) {
            keys.push_back({key.time, read(key.value), key.ease.value_or(Ease::Linear)});
        }
    }

    bool Empty() const { return keys.empty(); }
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }

    /// Before the first key and after the last, their values hold. There must be a key.
    T At(float time) const {
        auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = *std::prev(next);
        if constexpr (!std::is_same_v<T, bool> && requires { Lerp(last.value, last.value, time); }) {
            if (next != keys.end()) {
                return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
            }
        }
        return last.value;
    }

    /// The time until which the value stays what it is at `time`: `time` itself while it is changing, and infinity
    /// when it never changes again.
    float HoldsUntil(float time) const {
        constexpr float kForever = std::numeric_limits<float>::infinity();
        if constexpr (!std::equality_comparable<T>) {
            return time;
        } else {
            auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
            if (next == keys.end()) return kForever;
            constexpr bool kSteps = std::is_same_v<T, bool> || !requires(T value) {
                Lerp(value, value, 0.0f);
            };
            // Between two keys that differ, a value that eases is on its way; one that steps holds until the key.
            if (next != keys.begin() && !(std::prev(next)->value == next->value)) return kSteps ? next->time : time;
            for (; std::next(next) != keys.end(); ++next) {
                if (!(std::next(next)->value == next->value)) return kSteps ? std::next(next)->time : next->time;
            }
            return kForever;
        }
    }

private:
    struct Key {
        float time;
        T value;
        Ease ease;
    };

    std::vector<Key> keys;
};

}  // namespace pemmle
