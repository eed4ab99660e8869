// The player's results in past seasons.
#pragma once

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"
#include "events/seasons/season_score.h"

namespace pemmle {

class SeasonsData {
public:
    void Initilize() {}  // TODO(events)

    SeasonHistory ScoreDic() const { return UPlayerPrefs::GetObject<SeasonHistory>(PrefKeys::SeasonScoreData); }
    void SetScoreDic(const SeasonHistory& history) { UPlayerPrefs::SetObject(PrefKeys::SeasonScoreData, history); }

    /// The year and season in which the player was last seen; 0 at first.
    IntPrefData YearGuide{PrefKeys::YearGuideData};
    IntPrefData SeasonGuide{PrefKeys::SeasonGuideData};
};

}  // namespace pemmle
