// The fast race's four exchanges with the server. None is retried, and a failure is only logged.
#pragma once

#include "engine/core/action.h"
#include "events/fastrace/fast_race_packets.h"

namespace pemmle {

/// A callback gets null, or false, when its exchange has failed.
class FastRacePlaySystemNet {
public:
    /// Stores the configuration and raises `FRConfigInited`. A new race drops the room of the old one.
    void GetConfig() const;
    /// Stores the room that the server gives.
    void CreateRoom(Action<const FastRaceRoomRepData*> callback) const;
    /// The players come in the order in which they joined.
    void UploadScore(int score, std::string headImg, Action<const UploadScoreRepData*> callback) const;
    void Reward(Action<bool> callback) const;
};

}  // namespace pemmle
