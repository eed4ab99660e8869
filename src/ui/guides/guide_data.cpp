/*
 * Carries tutorial progress over from elsewhere. Two daily values travel as text, written by
 * GetUpLoadString and read back by SaveToLocal under the same keys. CheckToClose infers further
 * marks from the level, stars and skills already held, so those have to be loaded first; it sets
 * marks and clears none.
 */
#include "ui/guides/guide_data.h"

#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "events/daily/daily_challenge_data.h"
#include "game/word/skill_data.h"

namespace pemmle {
namespace {

constexpr int kLastLevelWithoutExtraWords = 60;

/// Each tutorial, and the last level at which it is still of use.
constexpr std::pair<BoolPrefData GuideData::*, int> kOutgrownAfter[] = {
    {&GuideData::ChallengeWord, 0}, {&GuideData::ShuffleAndHint, 3}, {&GuideData::SpecificHint, 4},
    {&GuideData::RemoveAds, 10},    {&GuideData::NewSubWorld, 12},   {&GuideData::Bonus, kLastLevelWithoutExtraWords},
};

}  // namespace

void GuideData::CheckToClose() {
    if (DataManager::DailyChallengeData().starProgress > 0) newDailyGuideStep = Const::DailyGuideStep5;
    const int level = DataManager::LevelData().CurrentAbsUnlockLevel();
    for (const auto& [done, lastLevel] : kOutgrownAfter) {
        // At level 5 the entries with 0, 3 and 4 are marked done, while RemoveAds stays open until
        // level 11.
        if (level > lastLevel) this->*done = true;
    }
    if (level > kLastLevelWithoutExtraWords) DataManager::PlayerData().Unlocked_ExtraWord = true;
    if (DataManager::SkillData().MultiHintUnlock()) MultiHint = true;
}

std::string GuideData::GetUpLoadString() const {
    return fmt::format("{}:{};{}:{};", PrefKeys::DailyGuideStep, newDailyGuideStep(), PrefKeys::DailyGuideLevelIndex,
                       dailyGuideLevelIndex());
}

void GuideData::SaveToLocal(std::string_view onlineData) {
    for (const std::string& part : Split(onlineData, ';')) {
        const std::vector<std::string> halves = Split(part, ':');
        // Drops a piece without a colon, such as an empty one after the last semicolon. Further
        // down, a value that is no number becomes 0 and an unknown key is ignored.
        if (halves.size() < 2) continue;
        const int value = ParseNumber<int>(halves[1]).value_or(0);
        if (halves[0] == PrefKeys::DailyGuideStep) newDailyGuideStep = value;
        if (halves[0] == PrefKeys::DailyGuideLevelIndex) dailyGuideLevelIndex = value;
    }
}

}  // namespace pemmle
