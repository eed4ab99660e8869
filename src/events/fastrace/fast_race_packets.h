// What the fast race's server answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pemmle {

class JsonFields;

struct RepFastRaceConfigPacketData {
    std::string Id;
    std::int64_t CountDown = 0;  ///< above 0 while the race is on
    int VictoryLevel = 0;        ///< the wins that reach the finish
    int StartLevel = 0;          ///< the lowest level that may join

    void Describe(JsonFields& fields);
};

struct FastRaceRoomRepData {
    std::string RoomId;
    std::string RoomGroup;

    void Describe(JsonFields& fields);
};

struct FastRacePerson {
    static constexpr int kWinner = 1;

    std::string DeviceId;
    int Type = 0;
    std::int64_t JoinTime = 0;
    std::string HeadImg;  ///< a picture's address, or the name of a head
    int Rink = 0;         ///< the place
    int Score = 0;
    int Reward = 0;  ///< the coins for that place

    void Describe(JsonFields& fields);
    bool IsPlayer() const;
};

struct UploadScoreRepData {
    bool IsEnd = false;
    std::int64_t CountDown = 0;  ///< milliseconds
    std::vector<FastRacePerson> RinkList;

    void Describe(JsonFields& fields);
};

}  // namespace pemmle
