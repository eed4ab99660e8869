/*
 * Works out the season from the server's clock, closes the one that has ended, and turns silver
 * into crown tiers. `UpdateConfig` sets `CurrentYear` and `CurrentSeason`, which the names, dates
 * and crown pictures are then taken from, so it has to run before them. The year and season last
 * seen are stored in `SeasonsData`, and comparing them with the current ones shows that a season
 * has turned.
 */
#include "events/seasons/season_data_manager.h"

#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "engine/core/deferred.h"
#include "events/seasons/seasons_data.h"
#include "framework/engine/app_engine.h"
#include "framework/events/global_events.h"
#include "framework/utils/date_time.h"
#include "monetization/store/currency_data.h"
#include "online/time_heart.h"

namespace pemmle::SeasonDataManager {
namespace {

constexpr int kMonthsInSeason = 3;
constexpr std::array kSeasonNames{"SPRING", "SUMMER", "FALL", "WINTER"};

int Silver() {
    return DataManager::SilverCoinData().CurrentBalance();
}

void CloseSeason(int year, int season) {
    // The silver is recorded before the balance is cleared; the other way round, the history would
    // get 0.
    DataManager::SeasonsData().UpdateScoreDic(year, season, Silver());
    DataManager::SilverCoinData().SetBalance(0);
}

void SeasonSwitch() {
    SeasonsData& seen = DataManager::SeasonsData();
    // The year is compared first, since the same season a year later has the same number.
    // `SeasonGuide` still holds the old season here, as the close needs. A stored 0 closes
    // nothing.
    if (seen.YearGuide() != 0 && seen.YearGuide() != CurrentYear) {
        CloseSeason(seen.YearGuide(), seen.SeasonGuide());
        seen.YearGuide = CurrentYear;
    }
    if (seen.SeasonGuide() != 0 && seen.SeasonGuide() != CurrentSeason) {
        CloseSeason(CurrentYear, seen.SeasonGuide());
        seen.SeasonGuide = CurrentSeason;
    }
}

Asset<Sprite> CrownSprite(int season, int tier) {
    return Assets::TryLoad<Sprite>(fmt::format("crown_{}_{}", season, tier));
}

}  // namespace

std::string SeasonName() {
    return kSeasonNames.at(CurrentSeason - 1);
}

std::string SeasonDates() {
    // Season 2 starts in month 4 and ends in month 6, which gives "Apr 1 to Jun 30".
    const int first = SeasonStartDate.at(CurrentSeason);
    const int last = first + kMonthsInSeason - 1;
    return fmt::format("{} to {}", FormatTime(MakeTime({CurrentYear, first, 1}), "MMM d"),
                       FormatTime(MakeTime({CurrentYear, last, DaysInMonth(CurrentYear, last)}), "MMM d"));
}

/// A season turns when the game notices it, at the start or as the seasons' window opens, and that is its act: the
/// closed season's silver is recorded and cleared together, and noticed again after a close that comes first.
void UpdateConfig() {
    const Deferred::Act act("SeasonTurns");
    servertime = AppEngine::STimeHeart->ServerTime();
    // The date in UTC, not on the device's clock: a season turns at the same moment for every player.
    const DateParts today = PartsOf(AsLocal(servertime));
    // August gives (8 - 1) / 3 + 1 = 3.
    const std::pair now{today.year, (today.month - 1) / kMonthsInSeason + 1};

    SeasonsData& data = DataManager::SeasonsData();
    const std::pair lastSeen{data.YearGuide(), data.SeasonGuide()};
    // Pairs compare by year, then by season. If {2024, 1} was seen last and the date now says
    // {2023, 4}, the player stays in {2024, 1}, and no silver is cleared.
    const bool clockWentBack = IsSeason(lastSeen.second) && now < lastSeen;
    std::tie(CurrentYear, CurrentSeason) = clockWentBack ? lastSeen : now;
    if (!clockWentBack) {
        SeasonSwitch();
        // The running season is recorded too, so the history holds its silver so far, or 0 just
        // after a turn.
        data.UpdateScoreDic(CurrentYear, CurrentSeason, Silver());
    }
    EventDispatcher::TriggerEvent(GlobalEvents::ChangeSeasonImage);
}

int GetCurrentIndex(int silverCoins) {
    auto earned = [&](const SeasonConfig_Data& crown) { return crown.NeedSilver <= silverCoins; };
    // Counts the crowns within reach, so with needs of 100 and 300, exactly 300 silver gives tier
    // 2.
    return static_cast<int>(std::ranges::count_if(Sheets::kCrowns->dataList, earned));
}

float GetCurrentSliderValue(int silverCoins) {
    const auto& crowns = Sheets::kCrowns->dataList;
    const int tier = GetCurrentIndex(silverCoins);
    // Past the last crown there is no next one to measure against. An empty sheet also ends here,
    // before the division by its size.
    if (tier == std::ssize(crowns)) return 1;

    const int from = tier == 0 ? 0 : crowns[tier - 1].NeedSilver;
    // With four crowns, the first two needing 100 and 300, 150 silver is tier 1 with a share of 50
    // / 200 = 0.25, so the slider stands at 1.25 / 4 = 0.3125. This relies on the sheet being in
    // rising order.
    const float share = static_cast<float>(silverCoins - from) / static_cast<float>(crowns[tier].NeedSilver - from);
    return (static_cast<float>(tier) + Clamp01(share)) / static_cast<float>(crowns.size());
}

void CrownHeadImg(Ref<Image> img, int tier) {
    img->Object().SetActive(tier > 0);
    if (tier > 0) img->sprite = CrownSprite(CurrentSeason, tier);
}

void SetHistoryCrownImg(Ref<Image> img, int season, int score) {
    // Tier 0 is not hidden here as in `CrownHeadImg`, so the caller checks for a crown first.
    img->sprite = CrownSprite(season, GetCurrentIndex(score));
}

}  // namespace pemmle::SeasonDataManager
