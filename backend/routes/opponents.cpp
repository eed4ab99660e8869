/*
 * Derives a whole field of simulated players from a seed and the name sheets, and works out how
 * many points one of them has at a given moment. One generator feeds the shuffles and then each
 * player's draws, so adding, dropping or reordering a draw changes the players behind a stored
 * seed. Scores keep no state: a player carries a seed of its own, from which its sittings are
 * worked out afresh on each call.
 */
#include "backend/routes/opponents.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "backend/core/sheet.h"

namespace pemmle::backend {

namespace {

constexpr double kLeastKeenness = 0.04;
/// The higher, the fewer keen players.
constexpr double kKeennessCurve = 2.2;
constexpr int kSittings = 16;
/// The share of the whole time that one sitting takes.
constexpr double kSittingLength = 0.02;

/// From 0 up to 1. The standard distributions differ between libraries, and a stored seed must keep its meaning.
double Fraction(std::mt19937_64& random) {
    return std::ldexp(static_cast<double>(random() >> 11), -53);
}

template <class T>
std::vector<T> Shuffled(std::vector<T> items, std::mt19937_64& random) {
    for (std::size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[random() % left]);
    return items;
}

std::vector<int> NumbersBelow(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

std::vector<std::string> Names(const Call& call) {
    std::vector<std::string> names;
    for (const char* sheet : {"NameConfig_boys", "NameConfig_girls"}) {
        for (const Json& row : ReadSheet(call, sheet)) names.push_back(CellText(row.at("Name")));
    }
    if (names.empty()) throw std::runtime_error("the name sheets are empty");
    return names;
}

}  // namespace

int Opponent::Score(std::int64_t elapsed, std::int64_t duration, int best) const {
    const double now = static_cast<double>(elapsed) / static_cast<double>(std::max<std::int64_t>(duration, 1));
    std::mt19937_64 random(habit);
    double played = 0;
    for (int sitting = 0; sitting < kSittings; ++sitting) {
        // Each sitting starts in its own sixteenth of the first 98% of the time, so the last is
        // over by the end. The full score is then best * keenness: 400 at 0.5 gives 200.
        const double start = (sitting + Fraction(random)) / kSittings * (1 - kSittingLength);
        played += std::clamp((now - start) / kSittingLength, 0.0, 1.0);
    }
    return static_cast<int>(std::lround(best * keenness * played / kSittings));
}

std::vector<Opponent> Opponents(const Call& call, std::uint64_t seed, int count) {
    std::mt19937_64 random(seed);
    // This takes one draw for each name but the last, so a longer name sheet also shifts the
    // heads, keenness and habits drawn after it.
    const std::vector<std::string> names = Shuffled(Names(call), random);
    const std::vector<int> heads = Shuffled(NumbersBelow(kHeadCount), random);
    // One player to each step of keenness, so that no group is much harder than another.
    const std::vector<int> steps = Shuffled(NumbersBelow(count), random);

    std::vector<Opponent> opponents;
    for (int i = 0; i < count; ++i) {
        // Of 49 players, step 24 with a fraction of 0.5 stands at 0.5, which the curve turns into
        // a keenness of about 0.25.
        const double standing = (steps[i] + Fraction(random)) / count;
        opponents.push_back({.id = fmt::format("simulated-{:x}-{}", seed, i),
                             .name = names[i % names.size()],
                             .head = heads[i % kHeadCount],
                             .keenness = std::lerp(kLeastKeenness, 1.0, std::pow(standing, kKeennessCurve)),
                             .habit = random()});
    }
    return opponents;
}

}  // namespace pemmle::backend
