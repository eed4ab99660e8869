#include "engine/core/random.h"

#include <random>

namespace pemmle::Random {
namespace {

// The standard fixes this engine's output but not that of its distributions, so ranges are derived here.
std::mt19937_64 generator{std::random_device{}()};

}  // namespace

void Seed(std::uint64_t seed) {
    generator.seed(seed);
}

std::uint64_t Bits() {
    return generator();
}

int Range(int low, int high) {
    if (high <= low) return low;
    auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % span));
}

float Range(float low, float high) {
    return low + (high - low) * Value();
}

float Value() {
    constexpr int kFloatBits = 24;
    return static_cast<float>(Bits() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

}  // namespace pemmle::Random
