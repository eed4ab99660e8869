// The tile game's lives. Below five, one comes back every half hour of the server's time.
#pragma once

#include "engine/core/action.h"
#include "engine/core/time.h"

namespace pemmle {

/// Spend and grant hearts through `TilePropManager`, which tells the displays. It outlives a restart.
class HeartManager : public Tracked {
public:
    static constexpr int maxCount = 5;
    static constexpr std::chrono::minutes cycleTime{30};

    static HeartManager& Instance();

    /// The server's time, running on between its polls. Hearts are credited by it, and every display of the time to
    /// the next one counts down by it, so that they all agree.
    static UtcTime Now();

    /// Credits the hearts earned while away, then takes one that was pledged when the game ended.
    void Init();
    void UnInit();

    /// Bought and granted hearts can take it above the maximum.
    int Count() const;
    void SetCount(int count);
    bool HeartIsMax() const { return Count() >= maxCount; }
    /// When the next free heart is due.
    UtcTime GetRewardTime() const { return rewardTime; }
    /// From `Now()`; 0 once it is due.
    double SecondsToNextHeart() const;

    /// Credits the hearts earned by now.
    void CheckTime();
    /// The same for a count-down that has run out, up to the moment that it counted to.
    void CreditUpTo(UtcTime time);
    void Consume();

    /// Whether a heart is pledged for the level in progress, to be taken at the next start unless that is settled.
    static void SetPledged(bool pledged);

    Signal<> ConsumeHeartAction;
    /// Raising it grants that many hearts.
    Signal<int> RecoverHeartAction;

private:
    void Recover(int count);
    void SetRewardTime(UtcTime time);

    UtcTime rewardTime;
};

}  // namespace pemmle
