/*
 * Gathers the player's progress from the models into one record for the server, and writes a cloud
 * copy back into the same models. Plain values share a single list for both directions, while the
 * rest are converted one by one in LocalData and SaveToLocal. The record stays in the object, so
 * that later code can see what was last sent.
 */
#include "online/sync_data.h"

#include "data/config/ab_testing.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "events/daily/daily_challenge_data.h"
#include "events/seasons/seasons_data.h"
#include "framework/events/global_events.h"
#include "game/word/score_data.h"
#include "game/word/skill_data.h"
#include "monetization/store/currency_data.h"
#include "monetization/store/purchase_data.h"
#include "online/fire_base_data.h"
#include "online/login_gift.h"
#include "ui/guides/guide_data.h"

namespace pemmle {
namespace {

/// The members that are stored just as they travel, each beside its stored value.
template <class Record, class Visit>
void ForEachPlainValue(Record& record, Visit visit) {
    // The visitor decides the direction: LocalData copies from the model, SaveToLocal into it. A
    // member named here must therefore exist in both ReqWriteData and RepSyncData, and a new line
    // takes effect both ways.
    visit(record.UnLockedWorld, DataManager::LevelData().UnlockedWorld);
    visit(record.UnlockedSubWorld, DataManager::LevelData().UnlockedSubWorld);
    visit(record.UnlockedLevel, DataManager::LevelData().UnlockedLevel);
    visit(record.UserScore, DataManager::ScoreData().All_PlayerScore);
    visit(record.MonthScore, DataManager::ScoreData().Month_PlayerScore);
    visit(record.MultiHintUnlock, DataManager::SkillData().MultiHintUnlock);
    visit(record.Hint1, DataManager::SkillData().NormalHintRemainCount);
    visit(record.Hint2, DataManager::SkillData().SpecificHintRemainCount);
    visit(record.Hint3, DataManager::SkillData().MultiHintRemainCount);
    visit(record.RandomId, DataManager::ABTestingData().RandId);
    visit(record.SeasonGuide, DataManager::SeasonsData().SeasonGuide);
    visit(record.YearGuide, DataManager::SeasonsData().YearGuide);
}

/// A text that its model cannot read costs only that text.
void ApplyText(const char* step, const std::optional<std::string>& text, void (*apply)(const std::string&)) {
    try {
        // An absent text leaves the model as it is.
        if (text) apply(*text);
    } catch (const std::exception& error) {
        Log::Error("##DataSync##ApplyOnlineSyncData {} exp:{}", step, ExceptionText(error));
    }
}

}  // namespace

// Refreshes and returns the member itself, not a copy. What a caller then sets on it, as
// UploadUserDataCommand does with `ChooseId`, also shows in SentData, and the next call overwrites
// the gathered values.
ReqWriteData& SyncData::LocalData() {
    ForEachPlainValue(localData, [](auto& member, const auto& stored) { member = stored(); });
    localData.FbUserId = DataManager::FireBaseData().FbUserId();
    // HandleUploadMsg later compares this with the gift's present state, to tell whether the
    // server has yet to hear that it was settled.
    localData.loginGiftSettled = DataManager::LoginGift().IsSettled();
    localData.BaseDynamicLevel = DataManager::LevelData().BaseDynamicLevel();
    localData.DynamicLevelSynced = DataManager::LevelData().DynamicLevelSynced();
    localData.PurchaseRecord = DataManager::ShopData().PurchasedItems();
    localData.Coin = DataManager::CurrencyData().CurrentBalance();
    localData.SilverCoin = DataManager::SilverCoinData().CurrentBalance();
    localData.ScoreDic = DataManager::SeasonsData().ScoreDic();
    localData.PlayerTag = DataManager::BusinessData().PlayerTag();
    localData.GuideData = DataManager::GuideData().GetUpLoadString();
    localData.DailyChallengeData = DataManager::DailyChallengeData().GetData();
    localData.DailySignCount = DataManager::DailySignCount();
    LoggerHelper::Log("同步每日挑战新手引导 上传:{}", *localData.GuideData);
    return localData;
}

void SyncData::SaveToLocal(const RepSyncData& copy) {
    ForEachPlainValue(copy, [](const auto& member, auto& stored) { stored = member; });
    // In this order, and after the level: a copy whose flag is false moves the base to its furthest level.
    DataManager::LevelData().SetBaseDynamicLevel(copy.BaseDynamicLevel);
    DataManager::LevelData().SetDynamicLevelSynced(copy.DynamicLevelSynced);
    // A copy without purchases keeps those on the device instead of clearing them; `ScoreDic`
    // below is treated the same way.
    if (copy.PurchaseRecord) DataManager::ShopData().SetPurchasedItems(*copy.PurchaseRecord);
    // Balances are replaced, not added up: 300 coins here and 120 in the copy leave 120.
    DataManager::CurrencyData().SetBalance(copy.Coin);
    DataManager::SilverCoinData().SetBalance(copy.SilverCoin);
    if (copy.ScoreDic) DataManager::SeasonsData().SetScoreDic(*copy.ScoreDic);

    using Text = const std::string&;
    // Each text is applied separately, so unreadable guide steps do not keep the calendar or the
    // sign-in count from being written.
    ApplyText("PlayerTag", copy.PlayerTag, [](Text tag) { DataManager::BusinessData().PlayerTag = tag; });
    ApplyText("GuideData", copy.GuideData, [](Text steps) { DataManager::GuideData().SaveToLocal(steps); });
    ApplyText("DailyChallengeData", copy.DailyChallengeData,
              [](Text calendar) { DataManager::DailyChallengeData().SetOnlineDailyChallengeData(calendar); });
    ApplyText("DailySignCount", copy.DailySignCount, [](Text count) { DataManager::SetDailySignCount(count); });
}

void SyncData::SetIsUserSyncDataDone(bool done) {
    // Replies without a cloud copy set this to true time after time. Only a real change goes
    // further, so listeners hear of the first and not of the repeats.
    if (done == isUserSyncDataDone()) return;
    // Stored ahead of the event, so that a listener that asks IsUserSyncDataDone gets the new
    // value.
    isUserSyncDataDone = done;
    EventDispatcher::TriggerEvent(GlobalEvents::UserSyncDataDoneChanged);
}

}  // namespace pemmle
