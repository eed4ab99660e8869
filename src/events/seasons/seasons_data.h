// The player's results in past seasons.
#pragma once

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"

namespace pemmle {

class SeasonsData {
public:
    void Initilize() {}  // TODO(events)

    /// The year and season in which the player was last seen; 0 at first.
    IntPrefData YearGuide{PrefKeys::YearGuideData};
    IntPrefData SeasonGuide{PrefKeys::SeasonGuideData};
};

}  // namespace pemmle
