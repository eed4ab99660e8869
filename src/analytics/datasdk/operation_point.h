// Milestones of a player's first one and three days, on which advertising campaigns are tuned: logins, levels, coins
// spent, hints, videos and play time. Each is reported once per install, and only while its window is open.
#pragma once

#include "engine/scene/component.h"

namespace pemmle {

/// The first scene holds one, which lasts until a restart. It counts the login and the play time; the other counters
/// work without it. Nothing here throws.
class OperationPoint : public Component {
public:
    static void PassLevel();
    /// Adds to the coins' worth that was spent. A call within 0.03 s of the last is the same spending, and is ignored.
    static void PropertyConsume(int coin, int hint1 = 0, int hint2 = 0, int hint3 = 0, int hint4 = 0);
    static void UseHint1();
    static void UseHint2();
    static void UseHint3();
    static void UseHint4();
    /// A rewarded video starts to show.
    static void WatchReward();

    /// Hours since the first login.
    static double PassedHours();

protected:
    void OnStart() override;
    void OnFocus(bool focused) override;

private:
    static inline Ref<OperationPoint> instance;

    double t1 = 0;  ///< the game time up to which play time has been counted
};

}  // namespace pemmle
