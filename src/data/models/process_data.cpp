/*
 * Limits the win screen's tip to one per wait, measured from the last time it was allowed.
 */
#include "data/models/process_data.h"

#include "data/models/device_data.h"

namespace pemmle {

bool ProcessData::CanShowWinTopTip() {
    std::chrono::minutes wait(DeviceData::IsReleaseRun(false) ? 9 : 1);
    if (lastShowTopTiptime && Time::UtcNow() - *lastShowTopTiptime < wait) return false;
    lastShowTopTiptime = Time::UtcNow();
    return true;
}

}  // namespace pemmle
