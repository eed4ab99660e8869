// The player's results in past seasons.
#pragma once

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"
#include "events/seasons/season_score.h"

namespace pemmle {

class SeasonsData {
public:
    /// Empty when what is stored cannot be read.
    SeasonHistory ScoreDic() const { return UPlayerPrefs::GetObject<SeasonHistory>(PrefKeys::SeasonScoreData); }
    void SetScoreDic(const SeasonHistory& history) { UPlayerPrefs::SetObject(PrefKeys::SeasonScoreData, history); }
    /// Records the score of one season, in place of any that it had.
    void UpdateScoreDic(int year, int seasonID, int score);

    /// The year and season in which the player was last seen; 0 at first.
    IntPrefData YearGuide{PrefKeys::YearGuideData};
    IntPrefData SeasonGuide{PrefKeys::SeasonGuideData};
};

}  // namespace pemmle
