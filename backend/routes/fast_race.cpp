// The fast race. Each device races in a room of its own against four simulated players.
//
// A race's id is the time at which a device first asked for it, so everyone gets the whole of its span.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "backend/routes/opponents.h"

namespace pemmle::backend {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kRaceLength = 12 * 60 * kMinute;
constexpr std::int64_t kMillisecondsInSecond = 1000;
constexpr int kVictoryLevel = 9;
constexpr int kStartLevel = 20;
constexpr int kOpponents = 4;
constexpr std::array kPrizes{50, 30, 15};
/// What the keenest opponent needs to finish. No room opens with less than this left.
constexpr std::int64_t kBestTime = 25 * kMinute;

constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
constexpr const char* kNoRoom = "0";
constexpr int kNothingToClaim = -1;

const Schema rooms(R"(CREATE TABLE IF NOT EXISTS race_rooms (
    device TEXT PRIMARY KEY, race TEXT, room TEXT, joined INTEGER, score INTEGER, finished INTEGER))");

/// 0 for a race that is over, or that never was.
std::int64_t SecondsLeft(const Call& call, const std::string& race) {
    std::int64_t start = 0;
    std::from_chars(race.data(), race.data() + race.size(), start);
    return start <= 0 || start > call.now ? 0 : std::max<std::int64_t>(start + kRaceLength - call.now, 0);
}

Reply Configuration(Call& call) {
    std::string race = call.OptionalId("Id");
    if (SecondsLeft(call, race) == 0) race = std::to_string(call.now);
    const std::int64_t left = SecondsLeft(call, race);
    return Success({{"Id", race},
                    {"StartTime", call.now + left - kRaceLength},
                    {"EndTime", call.now + left},
                    {"Type", 1},
                    {"CountDown", left * kMillisecondsInSecond},
                    {"VictoryLevel", kVictoryLevel},
                    {"StartLevel", kStartLevel}});
}

/// The new room takes the place of the device's last one. Its id is also the seed of its opponents.
Reply EnterRoom(Call& call) {
    const std::string race = call.OptionalId("Id");
    std::string room = kNoRoom;
    if (call.Int("Level") >= kStartLevel && SecondsLeft(call, race) >= kBestTime) {
        room = std::to_string(call.RandomInt(1, std::numeric_limits<int>::max()));
        call.db.Run("REPLACE INTO race_rooms VALUES (?, ?, ?, ?, 0, ?)",
                    {call.DeviceId(), race, room, call.now, kNever});
    }
    return Success({{"RoomId", room}, {"RoomGroup", "1"}, {"Status", room == kNoRoom ? "closed" : "open"}});
}

struct Runner {
    std::string id;
    std::string head;
    std::int64_t joined = 0;
    std::int64_t score = 0;
    std::int64_t finished = kNever;
};

/// The runners of the request's room, best first. None when the device is not in that room.
std::vector<Runner> Standings(Call& call) {
    const std::string race = call.OptionalId("Id");
    const std::string room = call.OptionalId("RoomId");
    const auto own =
        call.db.First("SELECT joined, score, finished FROM race_rooms WHERE device = ? AND race = ? AND room = ?",
                      {call.DeviceId(), race, room});
    if (!own) return {};

    const std::int64_t start = own->Int(0);
    const std::int64_t elapsed = std::max<std::int64_t>(call.now - start, 0);
    std::vector<Runner> runners{{call.DeviceId(), call.Body().value("HeadImg", ""), start, own->Int(1), own->Int(2)}};
    for (const Opponent& opponent : Opponents(call, std::stoull(room), kOpponents)) {
        const auto needs = static_cast<std::int64_t>(kBestTime / opponent.keenness);
        runners.push_back({.id = opponent.id,
                           .head = fmt::format("head_{}", opponent.head + 1),
                           .joined = start + std::ssize(runners),
                           .score = kVictoryLevel * std::min(elapsed, needs) / needs,
                           .finished = elapsed >= needs ? start + needs : kNever});
    }
    std::ranges::stable_sort(runners, {}, [](const Runner& each) { return std::pair(each.finished, -each.score); });
    return runners;
}

bool IsWinner(const std::vector<Runner>& runners, std::size_t place) {
    return place < std::min(kPrizes.size(), runners.size()) && runners[place].finished != kNever;
}

bool HasPlayerWon(Call& call, const std::vector<Runner>& runners) {
    return IsWinner(runners, std::ranges::find(runners, call.DeviceId(), &Runner::id) - runners.begin());
}

Reply UploadScore(Call& call) {
    const std::int64_t left = SecondsLeft(call, call.OptionalId("Id"));
    const std::int64_t score = std::clamp<std::int64_t>(call.Int("Score"), 0, kVictoryLevel);
    if (left > 0) {
        call.db.Run(
            "UPDATE race_rooms SET score = max(score, ?), finished = min(finished, ?) WHERE device = ? AND room = ?",
            {score, score == kVictoryLevel ? call.now : kNever, call.DeviceId(), call.OptionalId("RoomId")});
    }

    const std::vector<Runner> runners = Standings(call);
    Json list = Json::array();
    for (std::size_t place = 0; place < runners.size(); ++place) {
        list.push_back({{"DeviceId", runners[place].id},
                        {"Type", IsWinner(runners, place) ? 1 : 0},
                        {"JoinTime", runners[place].joined},
                        {"HeadImg", runners[place].head},
                        {"Rink", place + 1},
                        {"Score", runners[place].score},
                        {"Reward", place < kPrizes.size() ? kPrizes[place] : 0}});
    }
    // For a winner the turn goes on, because the game claims a prize only during one.
    const bool over = left == 0 || runners.empty() || IsWinner(runners, kPrizes.size() - 1);
    return Success({{"IsEnd", over && !HasPlayerWon(call, runners)},
                    {"CountDown", left * kMillisecondsInSecond},
                    {"RinkList", list}});
}

/// A claim may repeat, for its answer can get lost. The game leaves the room as it takes the prize.
Reply Claim(Call& call) {
    return HasPlayerWon(call, Standings(call)) ? Success() : Refusal(kNothingToClaim);
}

const Route configuration(Method::Post, "/fastInit", &Configuration);
const Route enterRoom(Method::Post, "/fastRoom", &EnterRoom);
const Route uploadScore(Method::Post, "/fastUpdate", &UploadScore);
const Route claim(Method::Post, "/fastReward", &Claim);

}  // namespace
}  // namespace pemmle::backend
