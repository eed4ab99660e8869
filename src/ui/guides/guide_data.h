// How far the player is through the tutorials.
#pragma once

#include <string>
#include <string_view>

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"

namespace pemmle {

class GuideData {
public:
    /// Marks the tutorials that the player has outgrown as done. For progress that came from elsewhere.
    void CheckToClose();

    /// What travels with the cloud progress: "DailyGuidStep:6;DailyGuidLevelIndex:5;".
    std::string GetUpLoadString() const;
    void SaveToLocal(std::string_view onlineData);

    /// Set when the first level is won. The others are set when their tutorial starts.
    BoolPrefData FirstLevel{PrefKeys::NoviceGuidance_FirstLevel};
    BoolPrefData ShuffleAndHint{PrefKeys::NoviceGuidance_ShuffleAndHint};
    BoolPrefData RemoveAds{PrefKeys::NoviceGuidance_RemoveAds};
    BoolPrefData ChallengeWord{PrefKeys::NoviceGuidance_ChallengeWord};
    BoolPrefData Bonus{PrefKeys::Unlock_ExtraWord};
    BoolPrefData NewSubWorld{PrefKeys::NoviceGuidance_NewSubWorld};
    BoolPrefData SpecificHint{PrefKeys::NoviceGuidance_SpecificHint};
    BoolPrefData MultiHint{PrefKeys::NoviceGuidance_MultiHint};
    BoolPrefData BeeReward{PrefKeys::NoviceGuidance_BeeReward};

    /// The daily challenge's tutorial: its step, and which of its levels comes next.
    IntPrefData newDailyGuideStep{PrefKeys::DailyGuideStep};
    IntPrefData dailyGuideLevelIndex{PrefKeys::DailyGuideLevelIndex};
    /// Those of its levels in which the tip after three words was shown, as "1;3;".
    StringPrefData DailyGuideThreeInfo{PrefKeys::DailyGuideThreeInfo};
};

}  // namespace pemmle
