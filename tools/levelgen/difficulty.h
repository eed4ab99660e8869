// How hard each level should be. A recipe depends on the level's number alone, so adding a world
// leaves the levels before it as they are.
#pragma once

namespace pemmle::levelgen {

struct Recipe {
    int letters = 0;
    int words = 0;
    /// The length of the shortest answer.
    int shortest = 0;
    bool aloneWord = false;
    /// Whether to look for a longest word in -ed or -ing.
    bool inflectedLongest = false;
    /// How strongly the commonest words are preferred to the rest of the board vocabulary.
    int rareWordCost = 0;
};

/// For the classic levels that follow the hand-picked opening.
Recipe ClassicRecipe(int number);

Recipe DailyRecipe(int index);

}  // namespace pemmle::levelgen
