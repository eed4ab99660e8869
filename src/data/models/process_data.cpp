#include "data/models/process_data.h"

#include "online/platform_util.h"

namespace pemmle {

bool ProcessData::CanShowWinTopTip() {
    std::chrono::minutes wait(PlatformUtil::GetAppIsRelease(false) ? 9 : 1);
    if (lastShowTopTiptime && Time::UtcNow() - *lastShowTopTiptime < wait) return false;
    lastShowTopTiptime = Time::UtcNow();
    return true;
}

}  // namespace pemmle
