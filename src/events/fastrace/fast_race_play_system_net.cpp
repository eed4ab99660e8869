/*
 * Turns each exchange into a JSON post and its reply into a stored value, a pointer or a bool. The
 * request structs fill themselves from the player's stored data, Post sends them, and Read with
 * Packet::Accepted reduces transport failures, unreadable bodies and refusals to null.
 * Configuration and room are stored before the event or callback that announces them, since the
 * receivers read the stored data. Pointers passed to callbacks point into a reply local to the
 * handler, so they hold only during the call.
 */
#include "events/fastrace/fast_race_play_system_net.h"

#include "data/config/ab_testing.h"
#include "data/models/data_manager.h"
#include "data/models/device_data.h"
#include "data/models/level_data.h"
#include "events/fastrace/fast_race_data.h"
#include "framework/events/global_events.h"
#include "online/protocol/reply_handlers.h"
#include "online/url_setting.h"
#include "online/web_request_utility.h"

namespace pemmle {
namespace {

// Compared with the code inside the reply's body, which is checked only after the HTTP call itself
// has succeeded.
constexpr int kAccepted = 200;

// The default initializers run when a request is built, so it carries the stored values of that
// moment. Before any race is known, Id is "0".
struct RequestConfig {
    std::string Id = DataManager::FastRaceData().ActivityID();
    std::optional<std::string> AbGroup;

    void Describe(JsonFields& fields) {
        fields("Id", Id);
        fields("AbGroup", AbGroup);
    }
};

// RoomId is "0" when the player holds no room, as after NewActivityStart.
struct RequestRoom {
    std::string Id = DataManager::FastRaceData().ActivityID();
    std::string RoomId = DataManager::FastRaceData().RoomId();
    std::string DeviceId = DataManager::DeviceData().DeviceId();
    int Level = DataManager::LevelData().CurrentAbsLevel();
    std::string platform = "ios";  // on every device: the server knows no other

    void Describe(JsonFields& fields) {
        fields("Id", Id);
        fields("RoomId", RoomId);
        fields("DeviceId", DeviceId);
        fields("Level", Level);
        fields("platform", platform);
    }
};

struct RequestReward {
    std::string Id = DataManager::FastRaceData().ActivityID();
    std::string RoomId = DataManager::FastRaceData().RoomId();
    std::string RoomGroup = DataManager::FastRaceData().RoomGroup();
    std::string DeviceId = DataManager::DeviceData().DeviceId();

    void Describe(JsonFields& fields) {
        fields("Id", Id);
        fields("RoomId", RoomId);
        fields("RoomGroup", RoomGroup);
        fields("DeviceId", DeviceId);
    }
};

// Adds the score and head to the four fields that identify the player's place in a room.
struct RequestUploadScore : RequestReward {
    int Score = 0;
    std::string HeadImg;

    void Describe(JsonFields& fields) {
        // Without this call the inherited fields would be missing from the JSON.
        RequestReward::Describe(fields);
        fields("Score", Score);
        fields("HeadImg", HeadImg);
    }
};

// Carries no amount: the coins credited come from the Reward in the standings that led to the
// claim.
struct RewardScoreRep {
    int code = 0;

    void Describe(JsonFields& fields) { fields("code", code); }
};

// The envelope shared by the configuration, room and score replies. Accepted points into the
// packet itself, so the packet must outlive the pointer.
template <class Data>
struct Packet {
    int code = 0;
    std::optional<Data> data;

    void Describe(JsonFields& fields) {
        fields("code", code);
        fields("data", data);
    }
    /// Null for a refusal, and for an acceptance that brings nothing.
    Data* Accepted() { return code == kAccepted && data ? &*data : nullptr; }
};

using RepFastRaceConfigPacket = Packet<RepFastRaceConfigPacketData>;
using FastRaceRoomRepPack = Packet<FastRaceRoomRepData>;
using UploadScoreRep = Packet<UploadScoreRepData>;

/// None when the request failed, which logs `failure`, or when its reply cannot be read.
template <class Reply>
std::optional<Reply> Read(const HttpCall& call, std::string_view failure) {
    if (!call.Succeeded()) {
        Log::Warning("{}", failure);
        return std::nullopt;
    }
    auto reply = TryFromJson<Reply>(call.body);
    if (!reply) Log::Error("Unreadable reply from {}", call.request.url);
    return reply;
}

template <class Request>
void Post(const URLSetting::Endpoint& endpoint, const Request& request, WebCallback onReply) {
    // The JSON is made before this returns, so a caller may pass a local or temporary request.
    WebRequestPostUtility::Instance().PostJson(endpoint(), std::move(onReply), ToJson(request));
}

// A failed, unreadable or refused reply returns before anything is stored, so an earlier
// configuration stays in force and no event is raised.
void OnConfig(const HttpCall& call) {
    auto reply = Read<RepFastRaceConfigPacket>(call, "FR config error");
    if (!reply) return;
    if (!reply->Accepted()) return Log::Error("FR config parse error");

    FastRaceData& race = DataManager::FastRaceData();
    // Replaced even for the same race, which refreshes CountDown and the level limits.
    race.config = reply->data;
    // The same Id keeps the room and its wins across restarts. A new one drops both, and this has
    // to happen before the event, whose listener would otherwise upload the old count to the old
    // room.
    if (race.ActivityID() != race.config->Id) {
        race.NewActivityStart();
        race.ActivityID = race.config->Id;
    }
    EventDispatcher::TriggerEvent(GlobalEvents::FRConfigInited);
}

}  // namespace

void RepFastRaceConfigPacketData::Describe(JsonFields& fields) {
    fields("Id", Id);
    fields("CountDown", CountDown);
    fields("VictoryLevel", VictoryLevel);
    fields("StartLevel", StartLevel);
}

void FastRaceRoomRepData::Describe(JsonFields& fields) {
    fields("RoomId", RoomId);
    fields("RoomGroup", RoomGroup);
}

void FastRacePerson::Describe(JsonFields& fields) {
    fields("DeviceId", DeviceId);
    fields("Type", Type);
    fields("JoinTime", JoinTime);
    fields("HeadImg", HeadImg);
    fields("Rink", Rink);
    fields("Score", Score);
    fields("Reward", Reward);
}

// The requests send this same DeviceId, which is how the player's own entry is found in the
// standings.
bool FastRacePerson::IsPlayer() const {
    return DeviceId == DataManager::DeviceData().DeviceId();
}

void UploadScoreRepData::Describe(JsonFields& fields) {
    fields("IsEnd", IsEnd);
    fields("CountDown", CountDown);
    fields("RinkList", RinkList);
}

// Takes no callback: the result reaches the game through the stored configuration and the event
// that OnConfig raises.
void FastRacePlaySystemNet::GetConfig() const {
    RequestConfig request;
    if (const auto& login = DataManager::ABTestingData().ZellRegisterData) request.AbGroup = login->acRandId;
    Post(URLSetting::SERVER_FastRaceConfig_URL, request, &OnConfig);
}

void FastRacePlaySystemNet::CreateRoom(Action<const FastRaceRoomRepData*> callback) const {
    Post(URLSetting::SERVER_FastRaceRoom_URL, RequestRoom{}, Unowned([callback](const HttpCall& call) {
             auto reply = Read<FastRaceRoomRepPack>(call, "FR CreateRoom error");
             const FastRaceRoomRepData* room = reply ? reply->Accepted() : nullptr;
             // An accepted reply with an empty RoomId counts as a failure and leaves the stored
             // room untouched.
             if (!room || room->RoomId.empty()) return callback(nullptr);
             // Stored before the callback, because FastRacePlaySystem::OnRoom checks HasRoom
             // rather than the reply.
             DataManager::FastRaceData().RoomId = room->RoomId;
             DataManager::FastRaceData().RoomGroup = room->RoomGroup;
             callback(room);
         }));
}

void FastRacePlaySystemNet::UploadScore(int score, std::string headImg,
                                        Action<const UploadScoreRepData*> callback) const {
    RequestUploadScore request;
    request.Score = score;
    request.HeadImg = std::move(headImg);
    Post(URLSetting::SERVER_FastRaceUploadScore_URL, request, Unowned([callback](const HttpCall& call) {
             auto reply = Read<UploadScoreRep>(call, "FR upload score error");
             UploadScoreRepData* standings = reply ? reply->Accepted() : nullptr;
             // Equal join times keep the server's order: times 5, 3, 5 become 3, then the two 5s
             // as they came. The race window fills its lanes in this order, so a runner keeps a
             // lane while the places change.
             if (standings) std::ranges::stable_sort(standings->RinkList, {}, &FastRacePerson::JoinTime);
             callback(standings);
         }));
}

void FastRacePlaySystemNet::Reward(Action<bool> callback) const {
    // The request names the stored room, so the room may be cleared only after this is sent;
    // GetReward clears it in the reply.
    Post(URLSetting::SERVER_FastRaceReward_URL, RequestReward{}, Unowned([callback](const HttpCall& call) {
             auto reply = Read<RewardScoreRep>(call, "FR reward  error");
             // Logs only a reply that was read but refused, since Read has already logged the
             // other failures.
             if (reply && reply->code != kAccepted) Log::Error("FR  reward parse error");
             callback(reply && reply->code == kAccepted);
         }));
}

}  // namespace pemmle
