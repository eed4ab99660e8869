#include "levelgen/difficulty.h"

#include <array>

#include "levelgen/level_set.h"
#include "levelgen/random.h"

namespace pemmle::levelgen {
namespace {

enum Effort { Easy, Fair, Hard, Peak };

/// The rhythm of a subworld: it starts easy, rests after each hard level and ends on a peak.
constexpr std::array<Effort, kLevelsPerSubworld> kRhythm = {Easy, Fair, Fair, Hard, Easy, Fair, Hard, Fair, Peak,
                                                            Easy, Fair, Fair, Hard, Easy, Fair, Hard, Fair, Peak};

struct Size {
    int letters;
    int words;
};

struct Stage {
    int firstLevel;
    int rareWordCost;
    std::array<Size, 4> byEffort;
};

// clang-format off
constexpr Stage kStages[] = {
    // from rare   easy    fair     hard     peak
    {    1, 60, {{{4, 4}, {5,  5}, {5,  6}, {5,  6}}}},
    {   49, 60, {{{4, 4}, {5,  5}, {5,  6}, {5,  7}}}},
    {   76, 50, {{{5, 5}, {5,  6}, {6,  6}, {6,  7}}}},
    {  121, 40, {{{5, 5}, {6,  6}, {6,  7}, {6,  8}}}},
    {  193, 30, {{{5, 5}, {6,  7}, {6,  8}, {6,  9}}}},
    {  301, 25, {{{5, 5}, {6,  8}, {6,  9}, {7,  9}}}},
    {  445, 20, {{{5, 5}, {6,  8}, {7,  9}, {7, 10}}}},
    {  805, 15, {{{6, 6}, {7,  8}, {7, 10}, {8, 10}}}},
    { 1075, 10, {{{6, 6}, {7,  9}, {7, 11}, {8, 12}}}},
    { 1435, 10, {{{6, 7}, {7, 10}, {8, 11}, {8, 13}}}},
};
// clang-format on

/// Daily levels are open to new players, so they stay in the middle of the range.
constexpr Size kDailyRhythm[] = {{5, 6}, {6, 7}, {6, 8}, {7, 9}, {5, 5}, {6, 7}, {7, 10}};
constexpr int kDailyRareWordCost = 25;

/// The first board without three-letter words, which brings a tutorial of its own.
constexpr int kFirstLongWordLevel = 42;
/// The chance of such a board after that, by the number of letters.
constexpr std::array<int, kMaxWordLength + 1> kLongWordPercent = {0, 0, 0, 0, 0, 8, 20, 40, 85};

constexpr int kAloneWordPeriod = 5;

/// There are too few plain long words for the whole game. Spending words in -ed and -ing steadily
/// keeps the last worlds from being left with nothing else.
constexpr int kInflectedPeriod = 7;
constexpr int kFirstInflectedLevel = 150;

bool WantsInflectedLongest(int number, int letters) {
    const int turn = number % kInflectedPeriod;
    return number >= kFirstInflectedLevel && ((turn == 0 && letters >= 6) || (turn == 3 && letters == 7));
}

}  // namespace

Recipe ClassicRecipe(int number) {
    const Stage* stage = kStages;
    for (const Stage& later : kStages) {
        stage = later.firstLevel <= number ? &later : stage;
    }
    const int position = (number - 1 + kLevelsPerSubworld - kLevelsInFirstSubworld) % kLevelsPerSubworld;
    const Size size = stage->byEffort[kRhythm[position]];

    const bool longWords =
        number == kFirstLongWordLevel ||
        (number > kFirstLongWordLevel && Random("long", number).Percent(kLongWordPercent[size.letters]));
    // Long words are harder to find, so there are fewer of them.
    const int words = longWords && size.words > 5 ? size.words - 1 : size.words;
    return {.letters = size.letters,
            .words = words,
            .shortest = longWords ? kMinWordLength + 1 : kMinWordLength,
            .aloneWord = number % kAloneWordPeriod == 3 && words >= 5,
            .inflectedLongest = WantsInflectedLongest(number, size.letters),
            .rareWordCost = stage->rareWordCost};
}

Recipe DailyRecipe(int index) {
    const Size size = kDailyRhythm[index % std::ssize(kDailyRhythm)];
    // Always with three-letter words: a player may come here before the tutorial about their absence.
    return {
        .letters = size.letters, .words = size.words, .shortest = kMinWordLength, .rareWordCost = kDailyRareWordCost};
}

}  // namespace pemmle::levelgen
