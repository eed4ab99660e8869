/*
 * Turns a won level into stored rewards in three steps: TallyWin only reads the game's counters,
 * SettleWin works out the payment from its arguments alone, and BankWin writes it. They must run
 * in that order, because BankWin resets the very counters that the tally reads. Replays pass
 * through the same steps but are paid nothing.
 */
#include "game/flow/win_settlement.h"

#include <algorithm>

#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "events/fastrace/fast_race_play_system.h"
#include "events/rank/insight_rank_mgr.h"
#include "events/tournament/weekend_rank_data.h"
#include "events/tournament/weekend_rank_manager.h"
#include "framework/engine/app_engine.h"
#include "game/flow/level_tally.h"
#include "game/flow/sub_world.h"
#include "game/word/extra_word_component.h"
#include "game/word/score_data.h"
#include "game/word/word_data.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/ads/rep_ads_data.h"
#include "monetization/store/currency_data.h"

namespace pemmle {

WinTally TallyWin(const ExtraWordComponent* extraWords) {
    const LevelData& levels = DataManager::LevelData();
    WinTally tally;
    tally.levelStars = DataManager::WeekendRankData().LevelProgressStar();
    tally.levelScore = DataManager::ScoreData().PlayerScore();
    tally.scoreBefore = DataManager::ScoreData().All_PlayerScore();
    // Without the component the count keeps its default of 0.
    if (extraWords) tally.extraWordCoins = extraWords->BonusRewardCount();
    tally.unlockedLevel = levels.UnlockedLevel();
    // The next subworld's file may still be on its way, or have failed to load: its size is known without it.
    const SubWorld* subWorld = DataManager::WordData().GameNormalSubWorld();
    tally.levelCount = subWorld ? std::ssize(subWorld->gamelevellist)
                                : LevelData::LevelsInSubWorld(levels.UnlockedWorld(), levels.UnlockedSubWorld());
    tally.videoAllowed =
        DataManager::AdsData().SubworldReward_RV_IsShown && AppEngine::SAdManager->IsUnderVideoMaxCount();
    return tally;
}

WinSettlement SettleWin(const WonLevel& won, const WinTally& tally) {
    WinSettlement settlement;
    // A subworld with an empty level list counts as having one level.
    settlement.levelCount = std::max(tally.levelCount, 1);
    // With 5 levels, an unlocked index of 3 means that 0 to 2 are passed, so 3. Index 0 means that
    // the player has moved on to the next subworld, so all 5 are passed.
    settlement.levelsPassed = tally.unlockedLevel == 0 ? settlement.levelCount : tally.unlockedLevel;
    settlement.scoreBefore = tally.scoreBefore;
    // Set before the early return, so a replay shows a score that does not move.
    settlement.scoreAfter = tally.scoreBefore;
    // A replay leaves the newest level's stars, score and words as they are.
    if (!won.newest) return settlement;

    if (won.tournament) settlement.stars = tally.levelStars;
    settlement.scoreAfter += tally.levelScore;
    settlement.bonusCoins = tally.extraWordCoins;
    if (won.HasChest()) {
        settlement.chestCoins = Const::SUBLEVEL_REWARD;
        settlement.offersVideo = tally.videoAllowed;
    }
    return settlement;
}

void BankWin(const WonLevel& won, const WinSettlement& settlement, ExtraWordComponent* extraWords) {
    ScoreData& scores = DataManager::ScoreData();
    WeekendRankData& tournament = DataManager::WeekendRankData();
    if (won.newest) {
        // Wins back the level's own score from the two totals: 155 after and 120 before give 35
        // for the month.
        const int levelScore = settlement.scoreAfter - settlement.scoreBefore;
        scores.All_PlayerScore = settlement.scoreAfter;
        scores.Month_PlayerScore += levelScore;
        // The running score can go now, as the settlement carries its value.
        scores.ClearScore();

        if (won.tournament) {
            tournament.Star += settlement.stars;
            // The stars are added even when no manager exists to be told.
            if (WeekendRankManager::Instance) WeekendRankManager::Instance->OnCompleteLevel();
        }
        FastRacePlaySystem::Get().GameWin();

        CurrencyData& coins = DataManager::CurrencyData();
        if (settlement.bonusCoins > 0) {
            coins.Bank(settlement.bonusCoins);
            TallyCoins(RewardLocation::bonus_word_new, settlement.bonusCoins);
        }
        if (settlement.HasChest()) {
            coins.Bank(settlement.chestCoins);
            TallyCoins(RewardLocation::sub_world, settlement.chestCoins);
        }
        // Follows the payment; words left in place would be counted again in the next tally.
        if (extraWords) extraWords->ClearExtraWords();
    }
    // Outside the branch above, so a replay's stars are dropped too and cannot leak into the next
    // win.
    tournament.LevelProgressStar = 0;
    InsightRankMgr::UploadScore();
}

}  // namespace pemmle
