/*
 * Holds at most one tile game activity, taken from the first configured row that can open now, and
 * drops it once its time has run out. No activity is made until OnGetServerTime has set
 * isGetServerTime. From then on the server's time, new static data and the timer in OnTimer each
 * lead to another look at the rows. Openings and closings go out through Dispatch to listeners
 * kept by activity type.
 */
#include "events/activity/activity_manager.h"

#include "framework/events/event_key.h"
#include "game/tile/flow/tile_config_data.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/flow/tile_game_open_manager.h"

namespace pemmle {
namespace {

constexpr float kTimeInterval = 150;
/// How far beyond the interval the check is sure to run, for it runs once the interval is past.
constexpr double kPast = 1e-3;
// Seconds that a row must still have before its end to be opened: with 59 left it is passed over.
constexpr int kMinOpenTime = 60;

std::string_view NameOf(ActivityType type) {
    // Indexed by the enum's value, so the order must match ActivityType. A value past the end
    // makes at() throw.
    constexpr std::array kNames{"None", "Butterfly", "TileGame"};
    return kNames.at(static_cast<std::size_t>(type));
}

/// Null, which is logged, for a type that never had a listener.
template <class Listeners>
Listeners* FindListeners(std::map<ActivityType, Listeners>& lists, ActivityType type, std::string_view operation) {
    auto found = lists.find(type);
    if (found != lists.end()) return &found->second;
    Log::Error("ActivityManager {} Doesnnot ContainsKey{}", operation, NameOf(type));
    return nullptr;
}

template <class Value>
void Dispatch(std::map<ActivityType, Signal<Value>>& lists, ActivityType type, std::string_view operation,
              Value value) {
    auto* listeners = FindListeners(lists, type, operation);
    if (!listeners) return;
    // An empty list is logged but still called, unlike a type without an entry, which has already
    // returned.
    if (listeners->Count() == 0) Log::Error("ActivityManager {} List:{} Count <=0", operation, NameOf(type));
    (*listeners)(value);
}

}  // namespace

ActivityManager& ActivityManager::Instance() {
    static ActivityManager instance;
    return instance;
}

void ActivityManager::Init() {
    TileGameOpenManager::Instance().Init();
    TileGameManager::Instance().Init();

    // A restart comes here again, while the listeners of the last start are still in place.
    for (auto [event, handler] : {std::pair{EventKey::E_LOADED_ONLINE_DB, &ActivityManager::OnReceiveNewStaticData},
                                  std::pair{EventKey::E_GetServerTimeSuccess, &ActivityManager::OnGetServerTime}}) {
        // Removed before it is added, so that a second Init does not leave the handler registered
        // twice.
        EventDispatcher::RemoveEventListener(event, {this, handler});
        EventDispatcher::AddEventListener(event, {this, handler});
    }
}

void ActivityManager::OnTimer() {
    timer += Time::Delta();
    if (timer <= kTimeInterval) return;
    timer = 0;
    // Closing comes first because TryOpenTileGameActivity makes nothing while an activity is held.
    // This way the next row can open in the same pass instead of one interval later.
    TryCloseTileGameActivity();
    TryOpenTileGameActivity();
}

double ActivityManager::StillFor() const {
    // With the timer at 100 this asks for 50.001 seconds. The small extra carries the timer past
    // the interval, where OnTimer's comparison lets it through.
    return Time::RealSecondsFor(kTimeInterval - timer + kPast);
}

void ActivityManager::ShutDown() {
    CloseTileGameActivity();
    // Without this the next pass of OnTimer could open the same row again.
    isGetServerTime = false;
}

// ---- Listeners

void ActivityManager::AddOpenActivityEvents(ActivityType type, OpenListener listener) {
    openActivityEvents[type].Add(std::move(listener));
}

void ActivityManager::RemoveOpenActivityEvents(ActivityType type, const OpenListener& listener) {
    if (auto* all = FindListeners(openActivityEvents, type, "RemoveOpenActivityEvents")) all->Remove(listener);
}

void ActivityManager::TriggerOpenActivityEvents(ActivityType type, const std::shared_ptr<IActivity>& activity) {
    Dispatch(openActivityEvents, type, "TriggerOpenActivityEvents", activity);
}

void ActivityManager::AddCloseActivityEvents(ActivityType type, CloseListener listener) {
    closeActivityEvents[type].Add(std::move(listener));
}

void ActivityManager::RemoveCloseActivityEvents(ActivityType type, const CloseListener& listener) {
    if (auto* all = FindListeners(closeActivityEvents, type, "RemoveCloseActivityEvents")) all->Remove(listener);
}

// ---- Opening and closing

void ActivityManager::OnGetServerTime() {
    Log::Info("ActivityManger OnGetServerTime");
    isGetServerTime = true;
    TryOpenTileGameActivity();
}

void ActivityManager::OnReceiveNewStaticData() {
    // Nothing is open at this point, as an activity is made only while the flag is set and
    // ShutDown closes it before clearing the flag. The rows are read when the time arrives.
    if (!isGetServerTime) return Log::Info("ActivityManger OnRecieveNewStaticData 3");
    // The open activity was built from an old row, so it is closed even if its window still runs,
    // and the new rows are then searched afresh.
    CloseTileGameActivity();
    TryOpenTileGameActivity();
}

void ActivityManager::TryOpenTileGameActivity() {
    if (tileGameActivity) {
        // The tile game may have declined it, or have been made anew by a restart.
        auto& tiles = TileGameManager::Instance();
        if (!tiles.IsActivityInitialize()) tiles.ResetActivity(tileGameActivity);
        return;
    }
    if (!isGetServerTime) return;

    for (const TileOpenConfig_Data& row : TileConfigData::TileOpenConfigList().dataList) {
        // Times that cannot be read leave start and end equal, and such a window never passes
        // CanOpenNow, so the row is skipped.
        TimeComponent window(row.OpenTime, row.EndTime, kMinOpenTime);
        if (!window.CanOpenNow()) continue;
        tileGameActivity = std::make_shared<TileGameActivity>(row, window);
        return TriggerOpenActivityEvents(ActivityType::TileGame, tileGameActivity);
    }
}

void ActivityManager::TryCloseTileGameActivity() {
    if (tileGameActivity && tileGameActivity->CheckEnd()) CloseTileGameActivity();
}

void ActivityManager::CloseTileGameActivity() {
    if (!tileGameActivity) return;
    // The listeners are called before the pointer is cleared: the id is still needed, and
    // IsTileGameActivityActive stays true while they run.
    Dispatch(closeActivityEvents, ActivityType::TileGame, "TriggerCloseActivityEvents", tileGameActivity->Id);
    tileGameActivity = nullptr;
}

}  // namespace pemmle
