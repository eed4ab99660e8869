/*
 * Reads the whole stored history, sets one season's score under its year and writes everything
 * back; a new year or season gets its entry first.
 */
#include "events/seasons/seasons_data.h"

namespace pemmle {

void SeasonsData::UpdateScoreDic(int year, int seasonID, int score) {
    // An unknown ID is logged and leaves the stored history untouched.
    if (!IsSeason(seasonID)) return Log::Error("数据有误：ID {}", seasonID);

    SeasonHistory history = ScoreDic();
    std::vector<SeasonScore>& seasons = history[year];
    if (std::ranges::count(seasons, seasonID, &SeasonScore::id) == 0) seasons.push_back({.id = seasonID});
    for (SeasonScore& season : seasons) {
        if (season.id == seasonID) season.score = score;
    }
    SetScoreDic(history);
}

}  // namespace pemmle
