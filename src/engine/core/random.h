// The game's one source of chance. The same seed gives the same run.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace pemmle::Random {

void Seed(std::uint64_t seed);
std::uint64_t Bits();

/// From `low` up to but not including `high`; `low` when there is nothing between them.
int Range(int low, int high);
float Range(float low, float high);
/// From 0 up to but not including 1.
float Value();

template <class Items>
void Shuffle(Items& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
}

/// One item of a list that is not empty.
template <class Items>
auto& Pick(Items& items) {
    return items.at(Range(0, static_cast<int>(std::size(items))));
}

}  // namespace pemmle::Random
