// Random numbers that are the same on every machine. The standard distributions and std::shuffle
// differ between libraries, and the engine's generator is free to change; either would move the levels.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

namespace pemmle::levelgen {

/// SplitMix64, seeded by a name and a number so that each choice has a stream of its own.
class Random {
public:
    Random(std::string_view name, int number) : state(static_cast<std::uint64_t>(number)) {
        for (const unsigned char letter : name) {
            state = Next() ^ letter;
        }
    }

    /// A number from 0 to limit - 1.
    int Below(int limit) { return static_cast<int>(Next() % static_cast<std::uint64_t>(limit)); }

    bool Percent(int chance) { return Below(100) < chance; }

    void Shuffle(auto& items) {
        for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
            std::swap(items[count - 1], items[Below(count)]);
        }
    }

private:
    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state;
};

}  // namespace pemmle::levelgen
