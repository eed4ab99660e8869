// The player's place in the fast race.
#pragma once

#include <optional>

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"
#include "engine/core/deferred.h"
#include "events/fastrace/fast_race_packets.h"

namespace pemmle {

class FastRaceData {
public:
    static constexpr char kNone[] = "0";

    bool HasRoom() const { return RoomId() != kNone; }
    /// Leaves the room, and its score with it.
    void NewActivityStart();
    /// The address of the social profile's picture, or else the name of the player's head.
    std::string GetPlayerHeadImage() const;
    /// 0 until there is a configuration.
    int VictoryLevel() const { return config ? config->VictoryLevel : 0; }

    StringPrefData ActivityID{PrefKeys::FastRaceACID, kNone};
    StringPrefData RoomId{PrefKeys::FastRaceRoomID, kNone};
    StringPrefData RoomGroup{PrefKeys::FastRaceRoomGroup, kNone};
    /// The newest levels won since entering the room.
    PrefData<int> LevelPass{PrefKeys::FastRaceLevelPass};
    /// Coins that the server has granted and the player has not collected yet.
    static constexpr char kPendingRewardKey[] = "FRPendingReward";
    static inline const Deferred::HeldKeys held{kPendingRewardKey};
    PrefData<int> PendingReward{kPendingRewardKey};

    /// A room has been entered, and its tip is still to be shown.
    bool showBegin = false;
    /// The last one accepted in this run.
    std::optional<RepFastRaceConfigPacketData> config;
};

}  // namespace pemmle
