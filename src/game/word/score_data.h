// The points collected in the level being played, and the totals that a win adds them to.
#pragma once

#include <string_view>

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"

namespace pemmle {

class ScoreData {
public:
    /// Of the daily level or the newest classic one. A replayed level reads 0, and its points are dropped.
    int PlayerScore() const;
    void SetPlayerScore(int score);

    /// These three add to the level's score: any points, those of a new extra word, and those of a run of words.
    void GetExtraScores(int score) { SetPlayerScore(PlayerScore() + score); }
    void ExtraWord(std::string_view word);
    void comboword(int combo) { GetExtraScores(ComboPoints(combo)); }
    /// Those of a run of that many words.
    static int ComboPoints(int combo);
    void ClearScore() { SetPlayerScore(0); }

    PrefData<int> Score{PrefKeys::PlayerScore};
    PrefData<int> DailyScore{PrefKeys::PlayerScoreDaily};
    PrefData<int> All_PlayerScore{PrefKeys::AllPlayerScore};
    /// Of the current rank period.
    PrefData<int> Month_PlayerScore{PrefKeys::MonthPlayerScore};
};

}  // namespace pemmle
