// The tile activities that a word level sets off, and whether the home screen shows the way in.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/runtime/singleton.h"

namespace pemmle {

class JsonFields;

/// An activity that was offered to the player. Its times are Unix seconds.
struct TileGameActivityData {
    void Describe(JsonFields& fields);

    int id = 0;
    std::int64_t joinTime = 0;
    std::int64_t endTime = 0;
    bool isFinished = false;
    bool isOpen = false;
    bool isGiftClear = false;
};

/// The shipped game only follows the calendar: nothing calls `tryAddNewActivity` or `tryShowActivity`.
class TileGameOpenManager : public MonoSingleton<TileGameOpenManager> {
public:
    void Init();

    bool CanShowEntrance() const;
    bool CanJoinActivity() const;

    /// Offers the activities that start at exactly the player's word level and are meant for them.
    void tryAddNewActivity();
    /// Opens the first offered activity that still has time.
    void tryShowActivity();
    /// The player has passed the last level of the activity that was opened.
    void FinishCurrentActivity();

    static bool isTargetUserGroup(std::string_view group);
    static bool isTargetUserType(std::string_view usertype);
    static bool isTargetCampaignId(std::string_view campaignIds);
    /// Whether the first, such as "1.10.0", is at least the second. Three numbers count, and a missing one is 0.
    static bool checkVersion(std::string_view version1, std::string_view version2);

private:
    bool TryOpen(TileGameActivityData& record);
    void SaveActivities() const;

    std::vector<TileGameActivityData> tilegameActivities;
    int currentActivityId = -1;
};

}  // namespace pemmle
