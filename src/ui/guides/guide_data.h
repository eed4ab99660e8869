// How far the player is through the tutorials.
#pragma once

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"

namespace pemmle {

class GuideData {
public:
    void Initilize() {}  // TODO(ui/guides)

    IntPrefData NewDailyGuidStep{PrefKeys::DailyGuidStep};
    IntPrefData dailyGuidLevelIndex{PrefKeys::DailyGuidLevelIndex};
};

}  // namespace pemmle
