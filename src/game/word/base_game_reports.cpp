// What the board measures during a level, and tells the reporters at its start and its end.
#include "analytics/datasdk/custom_bvd_sdk.h"
#include "analytics/player_facts.h"
#include "analytics/tracking/report_helper.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "engine/scene/scenes.h"
#include "events/daily/daily_challenge_data.h"
#include "game/word/base_game.h"
#include "game/word/game_level_data.h"

namespace pemmle {
namespace {

std::string LevelType() {
    return PlayerFacts::LevelTypeOfScene(Scenes::ActiveName());
}

}  // namespace

void BaseGame::StartLevelReports() {
    startTime = endTime = Time::UtcNow();
    uselessTime = {};
    hint1num = hint2num = hint3num = 0;
    CustomBVDSdk::LoginLevel(Scenes::ActiveName());

    std::optional<LevelSummary> saved = ReportHelper::GetSavedLevelValue();
    if (!saved) return;
    if (saved->level != DataManager::LevelData().GetCurrentLevelNum()) return CustomBVDSdk::CompleteLevel(true, *saved);
    hint1num = saved->hint1;
    hint2num = saved->hint2;
    hint3num = saved->hint3;
    freeCoin = saved->freecoin;
    buyCoin = saved->buycoin;
    videocoin = saved->videocoin;
}

/// The time is 0 until the level is won.
LevelSummary BaseGame::Summary(std::string levelType) const {
    auto played = std::chrono::duration_cast<std::chrono::seconds>(endTime - startTime - uselessTime);
    return {.levelType = std::move(levelType),
            .spendtime = std::max(static_cast<int>(played.count()), 0),
            .hint1 = hint1num,
            .hint2 = hint2num,
            .hint3 = hint3num,
            .freecoin = bonusWordCount + freeCoin,
            .buycoin = buyCoin,
            .videocoin = videocoin};
}

void BaseGame::UpLoadNotLevelPassEvent() {
    ReportLevelEnd(false);
}

void BaseGame::ReportLevelEnd(bool won) {
    LevelData& levels = DataManager::LevelData();
    if (won) endTime = Time::UtcNow();
    LevelSummary summary = Summary(LevelType());
    LevelPassReport pass{.passed = won,
                         .playTimes = summary.spendtime,
                         .bonusWord = bonusWordCount,
                         .conjunction = swipeCount,
                         .watchVideo = won ? watchVideoCount : 0,
                         .dailyGetStar = won ? dailyGetStar : 0,
                         .letterNum = static_cast<int>(DataManager::gameLevelData().word.size())};
    // In the frame of the last word, before the win is stored: the row tells of the level won, with the score and the
    // coins that it was played to.
    BQAnalyReport::LevelPass(pass);

    bool earnsChest = won && summary.levelType == "main" && levels.IsSubWorldLastLevel() && levels.IsLastLevel();
    if (earnsChest) summary.freecoin += Const::SUBLEVEL_REWARD;
    if (!summary.levelType.empty() && (won || summary.levelType != "week")) CustomBVDSdk::CompleteLevel(won, summary);
    bonusWordCount = buyCoin = freeCoin = videocoin = 0;
}

void BaseGame::SaveLevelCounters() const {
    // A won level has been reported; saved, it would be reported again at the next start.
    if (isLevelFinish) return;
    std::string type = LevelType();
    if (type == "daily" && !DataManager::DailyChallengeData().GetTodayCanPlay()) return;
    ReportHelper::SaveLevelData(Summary(type == "week" ? "" : type));
}

void BaseGame::OnPause(bool paused) {
    if (paused) SaveLevelCounters();
}

void BaseGame::OnFocus(bool focused) {
    if (!focused) {
        loseFocusTime = Time::UtcNow();
        SaveLevelCounters();
    } else if (auto since = std::exchange(loseFocusTime, std::nullopt)) {
        uselessTime += Time::UtcNow() - *since;
    }
}

}  // namespace pemmle
