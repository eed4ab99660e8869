/*
 * Picks the stored score that the game mode calls for, and works out the points of words and runs.
 */
#include "game/word/score_data.h"

#include "data/models/data_manager.h"
#include "data/models/level_data.h"

namespace pemmle {
namespace {

constexpr int kUnpaidLetters = 2;
constexpr int kMostComboPoints = 6;

}  // namespace

int ScoreData::PlayerScore() const {
    const LevelData& levels = DataManager::LevelData();
    if (levels.gameMode == GameMode::Daily) return DailyScore();
    return levels.IsLastLevel() ? Score() : 0;
}

void ScoreData::SetPlayerScore(int score) {
    const LevelData& levels = DataManager::LevelData();
    if (levels.gameMode == GameMode::Daily) {
        DailyScore = score;
    } else if (levels.IsLastLevel()) {
        Score = score;
    }
}

void ScoreData::ExtraWord(std::string_view word) {
    // The clamp keeps a short word from taking points away: five letters pay 3, two or fewer pay
    // 0.
    GetExtraScores(std::max(static_cast<int>(word.size()) - kUnpaidLetters, 0));
}

int ScoreData::ComboPoints(int combo) {
    // A single word pays nothing, a run of 3 pays 2, and from 7 on it stays at 6.
    return std::clamp(combo - 1, 0, kMostComboPoints);
}

}  // namespace pemmle
