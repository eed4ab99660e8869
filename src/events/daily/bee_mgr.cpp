/*
 * Offers bees for a video and holds back the level's callback meanwhile. TryShowBeeAdWindow stores
 * the callback and the game, then opens the window, and UnBlock runs the callback at the first
 * release. The reward takes two steps: OnGetAdReward only notes it, and OnCloseAd hands the bees
 * to the stored game once the video has closed.
 */
#include "events/daily/bee_mgr.h"

#include "analytics/datasdk/custom_bvd_sdk.h"
#include "analytics/tracking/prop_statistics_data.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "engine/core/random.h"
#include "game/word/base_game.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/ads/rep_ads_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle::BeeMgr {
namespace {

enum Chance { kOffered = 1, kTaken = 2 };

struct Offers {
    int closeCount = 0;  ///< shown since the last video
    int watchCount = 0;
    bool hasReward = false;
    /// From showing an offer until it is released. The window may close before it is fully open, and a failed load
    /// or a level without room for bees may release it as well: whichever comes first counts.
    bool awaitingRelease = false;
    Action<> callback;
    Ref<BaseGame> game;
};
constexpr ModelSlot<Offers> offers;

bool IsOfferDue(const BaseGame& game) {
    const RepAdsData& ads = DataManager::AdsData();
    // Two counts limit the offers. With a BeforeGame_RV_Limit of 3, three released offers in a row
    // without a video end them, while watchCount only grows. A probability of 0 never passes the
    // draw.
    return game.startedFresh && !game.isLevelFinish && AdManager::NormalVideoIsAvailable() &&
           ads.BeforeGame_RV_Main_IsShown &&
           DataManager::LevelData().CurrentAbsUnlockLevel() >= ads.BeforeGame_RV_BeginLevel &&
           (game.gameType != GameType::Daily || ads.BeforeGame_RV_Daily_IsShown) &&
           offers().closeCount < ads.BeforeGame_RV_Limit && offers().watchCount < ads.BeforeGame_RV_MaxCount &&
           Random::Range(0, 100) < ads.BeforeGame_RV_Probability;
}

void ReleaseOffer(UIWindowBase&) {
    UnBlock();
}

}  // namespace

int BeeCount() {
    return DataManager::AdsData().BeforeGame_RV_BeeCount;
}

void TryShowBeeAdWindow(Action<> callback, BaseGame& game) {
    if (!IsOfferDue(game)) return callback();
    // Stored before the window is requested, so that a release finds everything in place however
    // soon it comes.
    offers().callback = std::move(callback);
    offers().game = game;
    offers().awaitingRelease = true;
    UIManager::OpenUIAsync(UIKeys::BeeRewardVideoDialog, {.type = OpenType::Replace,
                                                          .args = {RewardLocation::bee_reward_ad},
                                                          .onOpened = &ReleaseOffer,
                                                          .onClosed = &ReleaseOffer});
    BQAnalyReport::GetChance(RewardItemType::Bee, BeeCount(), kOffered);
    CustomBVDSdk::AD_RewardVideo_PanelShow(AdManager::GetVideoEnterPathName(AdManager::REWARD_BEE));
}

void UnBlock() {
    if (!std::exchange(offers().awaitingRelease, false)) return;
    ++offers().closeCount;
    // Taken out of the slot before it runs, so a callback that leads to a new offer can store its
    // own without losing it afterwards.
    std::exchange(offers().callback, {})();
}

void OnGetAdReward() {
    // Also clears the count that this offer's own release may already have added.
    offers().closeCount = 0;
    ++offers().watchCount;
    offers().hasReward = true;
    BQAnalyReport::GetChance(RewardItemType::Bee, BeeCount(), kTaken);
}

void OnCloseAd() {
    // The note is cleared even when there is no game left to receive the bees. Another video that
    // closes later finds it unset and gives nothing.
    if (std::exchange(offers().hasReward, false) && offers().game) offers().game->UseBee();
}

}  // namespace pemmle::BeeMgr
