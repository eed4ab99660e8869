/*
 * Keeps a queue of checks that may each open a pop-up, and runs at most one per call of Check,
 * when no window or tutorial is in the way. InitLogin and InitGame replace the whole queue, so a
 * check added with AddChecker has to come after them or it is lost. Routines and tips that bypass
 * the queue ask the same questions through Turn and MayShowIn.
 */
#include "ui/dialogs/popup_checker.h"

#include <algorithm>
#include <deque>

#include "data/models/data_manager.h"
#include "engine/scene/scene_object.h"
#include "events/seasons/season_data_manager.h"
#include "events/seasons/seasons_data.h"
#include "framework/events/global_events.h"
#include "framework/utils/date_time.h"
#include "online/data_sync_manager.h"
#include "ui/guides/tutorials.h"
#include "ui/windows/ui_manager.h"

namespace pemmle::PopupChecker {
namespace {

/// A season is introduced only in its first days.
constexpr int kSeasonGuideDays = 3;

std::deque<Checker> checkQueue;

bool WeekRankEntranceChecker() {
    EventDispatcher::TriggerEvent(GlobalEvents::WeekendRankShowGuide);
    return true;
}

bool DailyGuideChecker() {
    EventDispatcher::TriggerEvent(GlobalEvents::DailyPlayShowGuide);
    return true;
}

bool DailyWindowChecker() {
    EventDispatcher::TriggerEvent(GlobalEvents::DailyPlayShowWindow, true);
    return true;
}

bool DailyGiftChecker() {
    if (!DataManager::DailySignGiftData) return false;
    UIManager::OpenUIAsync(UIKeys::PickDailyGift);
    return true;
}

bool SeasonGuideChecker() {
    using namespace SeasonDataManager;
    SeasonsData& handled = DataManager::SeasonsData();
    // Both are compared because the same season comes round again the next year.
    if (handled.YearGuide() == CurrentYear && handled.SeasonGuide() == CurrentSeason) return false;

    DateParts today = PartsOf(AsLocal(servertime));
    // If the season's month is 3, the guide opens on 1 to 3 March. On 4 March it does not, yet the
    // season is marked as handled below and is not looked at again.
    bool justBegun = today.month == SeasonStartDate.at(CurrentSeason) && today.day <= kSeasonGuideDays;
    if (justBegun) UIManager::OpenUIAsync(UIKeys::FourSeasonsGuiDialog);
    handled.SeasonGuide = CurrentSeason;
    handled.YearGuide = CurrentYear;
    return justBegun;
}

}  // namespace

void AddChecker(Checker checker) {
    // Checkers are plain function pointers, so equality means the same function.
    if (std::ranges::count(checkQueue, checker) == 0) checkQueue.push_back(checker);
}

void Check() {
    if (checkQueue.empty() || !MayOpen()) return;
    Checker next = checkQueue.front();
    // Removed before it runs, so a checker may add itself again without being taken for a
    // duplicate.
    checkQueue.pop_front();
    // The answer is not used: a checker that shows nothing still uses up this call, and the next
    // one waits for the next call.
    next();
}

bool HasDue() {
    return !checkQueue.empty() && MayOpen();
}

bool MayOpen() {
    return !UIManager::IsShowingUI() && !Tutorials::InTheWay();
}

Wait Turn() {
    return {.isOver = MayOpen, .onRoutine = true};
}

bool MayShowIn(const SceneObject& place) {
    return place.CoverInScene() == Cover::None && !Tutorials::InTheWay();
}

void ClearAll() {
    checkQueue.clear();
}

void InitLogin() {
    Log::Info("TestDataSync:   InitLogin");
    checkQueue = {WeekRankEntranceChecker,
                  DailyGuideChecker,
                  DailyWindowChecker,
                  DataSyncManager::CheckToShowChooseDialog,
                  DataSyncManager::CheckToOfferPendingLoginGift,
                  DailyGiftChecker,
                  SeasonGuideChecker};
}

void InitGame() {
    checkQueue = {DataSyncManager::CheckToShowChooseDialog};
}

}  // namespace pemmle::PopupChecker
