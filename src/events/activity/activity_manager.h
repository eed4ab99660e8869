// Opens and closes the activities of the calendar by the server's time, and tells those who listen.
#pragma once

#include <map>
#include <memory>

#include "engine/core/action.h"
#include "events/activity/activity.h"

namespace pemmle {

class TileGameActivity;

/// It lasts for the whole process, so an activity that it holds survives a restart.
class ActivityManager : public Tracked {
public:
    using OpenListener = Action<std::shared_ptr<IActivity>>;
    using CloseListener = Action<int /*eventId*/>;

    static ActivityManager& Instance();

    /// At every start, once the player's data can be read.
    void Init();
    /// Every frame. Now and then it closes an activity that has ended, and opens the next.
    void OnTimer();
    /// Real seconds until `OnTimer` next has work.
    double StillFor() const;
    /// Closes what is open, and opens nothing more until the server next tells the time.
    void ShutDown();

    void AddOpenActivityEvents(ActivityType type, OpenListener listener);
    void RemoveOpenActivityEvents(ActivityType type, const OpenListener& listener);
    void TriggerOpenActivityEvents(ActivityType type, const std::shared_ptr<IActivity>& activity);
    void AddCloseActivityEvents(ActivityType type, CloseListener listener);
    void RemoveCloseActivityEvents(ActivityType type, const CloseListener& listener);

    bool IsTileGameActivityActive() const { return tileGameActivity != nullptr; }

private:
    void OnGetServerTime();
    void OnReceiveNewStaticData();
    void TryOpenTileGameActivity();
    void TryCloseTileGameActivity();
    void CloseTileGameActivity();

    std::shared_ptr<TileGameActivity> tileGameActivity;
    std::map<ActivityType, Signal<std::shared_ptr<IActivity>>> openActivityEvents;
    std::map<ActivityType, Signal<int>> closeActivityEvents;
    bool isGetServerTime = false;
    float timer = 0;
};

}  // namespace pemmle
