/*
 * Handles what the three hint buttons share: showing the free count or the price, taking payment,
 * and reporting it. `Pay` settles first whether a use costs coins, a free hint or nothing, has
 * `TakeCoins` or `TakeFreeHint` collect it, then refreshes the button and returns the report.
 * Differences between the hints sit in one table reached through `KindOf`. `HintHalfComp` counts
 * down a sale while the price is visible and switches itself off when it ends. `HintShade` fades a
 * tappable cover in and out and moves the game between UI groups as it does.
 */
#include "game/word/hint_base.h"

#include "analytics/datasdk/custom_bvd_sdk.h"
#include "analytics/tracking/prop_statistics_data.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "framework/events/global_events.h"
#include "game/word/base_game.h"
#include "game/word/hint_shade.h"
#include "game/word/level_master.h"
#include "game/word/skill_data.h"
#include "monetization/shop/shop_dialog.h"
#include "monetization/store/currency_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

constexpr int kFullPrice = 100;  ///< percent
constexpr int kFirstPropId = 10000;

/// What tells the three hints apart when they are paid for.
struct Kind {
    int number;
    const char* paidName;
    const char* freeName;
    ConsumeLocation location;
    ShopDialog::OpenSource shopSource;
    PrefData<int> SkillData::*freeCount;
    int BaseGame::*usesInLevel;
    int PropChange::*tally;
};

const Kind& KindOf(PropType type) {
    using Source = ShopDialog::OpenSource;
    // The enum value is the index, so the rows must stay in the order of `PropType`, and a type
    // without a row must not be passed in.
    static const Kind kinds[] = {
        {1, Const::NormalHintCostCoin, Const::NormalHintCostCount, ConsumeLocation::hint1, Source::NormalHint,
         &SkillData::NormalHintRemainCount, &BaseGame::hint1num, &PropChange::hint1},
        {2, Const::SpecificHintCostCoin, Const::SpecificHintCostCount, ConsumeLocation::hint2, Source::SpecificHint,
         &SkillData::SpecificHintRemainCount, &BaseGame::hint2num, &PropChange::hint2},
        {3, Const::MultiHintCostCoin, Const::MultiHintCostCount, ConsumeLocation::hint3, Source::MultiHint,
         &SkillData::MultiHintRemainCount, &BaseGame::hint3num, &PropChange::hint3},
    };
    return kinds[static_cast<int>(type)];
}

void TallyUse(const Kind& kind, int coins) {
    PropChange change{.coin = coins, .isInGame = true, .level = DataManager::LevelData().CurrentAbsLevel()};
    change.*kind.tally = 1;
    DataManager::PropStatisticsData().AddConsume(kind.location, change);
}

void ReportConsumption(const BaseGame& game, const char* name, int coins, int pricePercent) {
    BQAnalyReport::HintConsumeNew({.checkOutSchedule = game.GetCheckoutSchedule(),
                                   .spendCoin = coins,
                                   .hintType = name,
                                   .butterflySchedule = game.GetButterflySchedule(),
                                   .discountNum = pricePercent});
}

}  // namespace

PEMMLE_COMPONENT(HintHalfComp);
PEMMLE_COMPONENT(HintShade);

std::string SaleCountdown(LocalTime end) {
    return HoursClock(std::chrono::seconds(SecondsLeft(Time::ToUtc(end))));
}

Wait SaleCountdownTick(LocalTime end) {
    const UtcTime deadline = Time::ToUtc(end);
    // Remembered so that the wait ends when the visible number changes: with 10 seconds on show,
    // it is over as soon as 9 are left.
    const std::int64_t shown = SecondsLeft(deadline);
    return {.isOver = [deadline, shown] { return SecondsLeft(deadline) != shown; },
            .clock = Time::Real,
            .due = Time::Real() + SecondsUntilTick(deadline)};
}

void HintBase::Describe(Fields& fields) {
    fields("remainCount", remainCount);
    fields("skillCountObject", skillCountObject);
    fields("hintCost", hintCost);
    fields("coinsObject", coinsObject);
    fields("hintHalfComp", hintHalfComp);
}

void HintBase::InitStatus(Ref<BaseGame> game) {
    baseGame = game;
    CheckRemainCount();
}

void HintBase::CheckRemainCount() {
    const bool isFree = FreeCount() > 0;
    const bool showsCost = ShowsCost() && !coveredByGuide;
    remainCount->SetText(std::to_string(FreeCount()));
    hintCost->SetText(std::to_string(Price()));
    skillCountObject->SetActive(showsCost && isFree);
    coinsObject->SetActive(showsCost && !isFree);
    // Enabling it starts the countdown, which turns itself off again when no sale time is left.
    // Each refresh here gives it another chance to find a new sale.
    if (hintHalfComp) hintHalfComp->SetEnabled(showsCost && !isFree);
}

void HintBase::SetCoveredByGuide(bool covered) {
    coveredByGuide = covered;
    CheckRemainCount();
}

// Besides returning the sale's end it rewrites the price, since the countdown calls it on each
// tick and the price has to change when the sale runs out.
LocalTime HintBase::CheckHintHalf() {
    hintCost->SetText(std::to_string(Price()));
    return DataManager::SkillData().GetSaleEndTime(type);
}

int HintBase::FreeCount() const {
    return (DataManager::SkillData().*KindOf(type).freeCount)();
}

int HintBase::Price() const {
    return DataManager::SkillData().Cost(type);
}

bool HintBase::CanAfford() const {
    return FreeCount() > 0 || DataManager::CurrencyData().CurrentBalance() >= Price();
}

bool HintBase::IsLevelInPlay() const {
    return baseGame && !baseGame->isLevelFinish;
}

// Takes the payment for one use. It does not look at the balance, which is for `CanAfford` to tell
// beforehand. With `onTheHouse` nothing is taken, yet the use still counts for the level and is
// returned as free.
HintReport HintBase::Pay(bool onTheHouse) {
    const Kind& kind = KindOf(type);
    // Decided before anything is taken: using the last free hint drops the count to 0, and a later
    // look would call that use a paid one.
    const bool withCoins = !onTheHouse && FreeCount() <= 0;
    const int coins = withCoins ? Price() : 0;
    ++(*baseGame.*kind.usesInLevel);
    ReportDataManager::UseHint(kind.number);
    if (withCoins) {
        TakeCoins(coins);
    } else if (!onTheHouse) {
        TakeFreeHint();
    }
    CheckRemainCount();

    // Reading the wrong-word count also zeroes it, so that the next hint reports only the mistakes
    // made since this one.
    const HintReport report{withCoins ? HintPayType::COSTCOINS : HintPayType::FREE, baseGame->GetCompleteness(),
                            std::exchange(DataManager::PlayerData().WordWrongTimes, 0)};
    EventDispatcher::TriggerEvent(GlobalEvents::GEUseProp, UsePropInfo{kFirstPropId + kind.number, coins, 1});
    return report;
}

void HintBase::TakeFreeHint() {
    if (type == PropType::multiHint) {
        DataManager::SkillData().RemoveMultiHintCount(1);
    } else {
        DataManager::SkillData().*KindOf(type).freeCount += -1;
    }
    TallyUse(KindOf(type), 0);
    ReportFreeUse();
}

void HintBase::TakeCoins(int price) {
    const Kind& kind = KindOf(type);
    const int listPrice = SkillData::OriginalCost(type);
    DataManager::CurrencyData().DebitBalance(price);
    TallyUse(kind, price);
    // The share of the list price in whole percent: 60 coins of 80 give 75. A list price of 0
    // would divide by zero, so it is reported as 0.
    ReportConsumption(*baseGame, kind.paidName, price, listPrice == 0 ? 0 : price * kFullPrice / listPrice);
    ReportDataManager::BuyHint(kind.number);
    CustomBVDSdk::ConsumeCoinForHint(kind.paidName, price, DataManager::LevelData().GetCurrentLevelNum());
}

void HintBase::ReportFreeUse() const {
    ReportConsumption(*baseGame, KindOf(type).freeName, DataManager::SkillData().UseCountCostValue(type), kFullPrice);
}

bool HintBase::OpenShop() const {
    if (UIManager::GetUI(ShopDialog::ShopPrefab())) return false;
    UPlayerPrefs::SetBool("shop_open_hint", true);
    ShopDialog::Open(KindOf(type).shopSource);
    return true;
}

void HintHalfComp::Describe(Fields& fields) {
    fields("hintBase", hintBase);
    fields("hintHalfObject", hintHalfObject);
    fields("hintHalfTime", hintHalfTime);
}

void HintHalfComp::OnEnable() {
    ticking = StartRoutine(Tick());
}

void HintHalfComp::OnDisable() {
    // Otherwise turning the component off and on again would leave two countdowns running.
    ticking.Stop();
    if (hintHalfObject) hintHalfObject->SetActive(false);
}

Routine HintHalfComp::Tick() {
    while (SetHintTime()) co_await SaleCountdownTick(hintBase->CheckHintHalf());
}

bool HintHalfComp::SetHintTime() {
    const LocalTime end = hintBase->CheckHintHalf();
    if (SecondsLeft(Time::ToUtc(end)) == 0) {
        // This leads to `OnDisable`, which hides the tag, and the `false` ends the loop in `Tick`.
        SetEnabled(false);
        return false;
    }
    hintHalfTime->SetText(SaleCountdown(end));
    hintHalfObject->SetActive(true);
    return true;
}

void HintShade::Describe(Fields& fields) {
    fields("image", image);
    fields.Handler("OnTap", this, &HintShade::OnTap);
}

void HintShade::Show(float alpha, float seconds) {
    const LevelMaster& master = *LevelMaster::instance;
    master.JoinPriorUIGroup(master.gamePtr->Object(), 0);
    Object().SetActive(true);
    Object().Get<Button>()->SetEnabled(true);
    // Stopping a fade-out halfway also keeps `OnFadedOut` from deactivating the shade that has
    // just been shown again.
    fade.Kill();
    fade = Tween::Fade(image, alpha, seconds);
}

void HintShade::Hide(float seconds) {
    // Taps stop counting at once, while the object stays active until the fade is over; only then
    // does the game go back to its base UI group.
    Object().Get<Button>()->SetEnabled(false);
    fade.Kill();
    fade = Tween::Fade(image, 0, seconds).OnComplete({this, &HintShade::OnFadedOut});
}

void HintShade::OnFadedOut() {
    Object().SetActive(false);
    LevelMaster::instance->JoinBaseUIGroup(LevelMaster::instance->gamePtr->Object());
}

}  // namespace pemmle
