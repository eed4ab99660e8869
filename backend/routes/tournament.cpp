// The star tournament. One begins every fourth day and runs for three; on the day between, its result can be fetched.
// For a winner who stayed away on that day, the next one waits a little.
// A room is one real player and 49 simulated ones.

#include <algorithm>

#include "backend/core/route.h"
#include "backend/routes/opponents.h"

namespace pemmle::backend {

namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kRunningTime = 72 * kHour;
constexpr std::int64_t kCycle = 96 * kHour;
/// When the tournament with the id 0 would have begun, in seconds since 1970.
constexpr std::int64_t kFirstStart = 48 * kHour;
/// How long a prize holds the next tournament up, from the first request after that one was due.
constexpr std::int64_t kLastCall = kHour;
/// The levels before it have their own tutorials.
constexpr int kFirstLevel = 11;

constexpr int kRoomSize = 50;
/// Opponents begin this long before the player joins, so that the room is alive but a latecomer can still win.
constexpr std::int64_t kHeadStart = 5 * kHour;
/// What the keenest opponent makes in a whole tournament: some fifteen levels a day.
constexpr int kBestStars = 400;

constexpr int kNotThisTournament = -5;
constexpr int kNotOver = -6;

struct Prize {
    int lastPlace;
    int coins;
};

constexpr Prize kPrizes[] = {{1, 500}, {2, 300}, {3, 200}, {10, 100}, {20, 50}, {30, 25}};

const Schema tables(R"(
    CREATE TABLE IF NOT EXISTS tournaments (id INTEGER PRIMARY KEY, ended INTEGER DEFAULT 0);
    CREATE TABLE IF NOT EXISTS tournamentsAnnounced (id INTEGER PRIMARY KEY, lastCall INTEGER);
    CREATE TABLE IF NOT EXISTS tournamentRooms (
        id INTEGER PRIMARY KEY, tournament INTEGER, device TEXT, seed INTEGER, joined INTEGER,
        name TEXT DEFAULT '', stars INTEGER DEFAULT 0, endSeen INTEGER DEFAULT 0, prizeTaken INTEGER DEFAULT 0,
        UNIQUE (tournament, device));
    CREATE TABLE IF NOT EXISTS tournamentResults (room INTEGER PRIMARY KEY))");

// ---- The schedule

std::int64_t CurrentId(const Call& call) {
    return (call.now - kFirstStart) / kCycle;
}

std::int64_t EndOf(std::int64_t id) {
    return kFirstStart + id * kCycle + kRunningTime;
}

/// One that has been seen to be over stays so, even when the clock is set back: the game would pay its prize again.
bool IsRunning(Call& call, std::int64_t id) {
    const std::int64_t current = CurrentId(call);
    call.db.Run("INSERT OR IGNORE INTO tournaments (id) VALUES (?)", {current});
    call.db.Run("UPDATE tournaments SET ended = 1 WHERE NOT ended AND (id <> ? OR ? >= ?)",
                {current, call.now, EndOf(current)});
    return call.db.First("SELECT 1 FROM tournaments WHERE id = ? AND NOT ended", {id}).has_value();
}

// ---- Rooms

struct Entrant {
    std::string id;
    std::string name;
    int head = 0;
    std::int64_t stars = 0;
};

int CoinsFor(int place) {
    const auto prize = std::ranges::find_if(kPrizes, [place](const Prize& each) { return place <= each.lastPlace; });
    return prize == std::end(kPrizes) ? 0 : prize->coins;
}

/// Best first. The player wins a tie.
Json Ranking(std::vector<Entrant> entrants) {
    std::ranges::stable_sort(entrants, std::greater(), &Entrant::stars);
    Json rows = Json::array();
    for (const Entrant& entrant : entrants) {
        const int place = static_cast<int>(rows.size()) + 1;
        rows.push_back({{"UserName", entrant.name},
                        {"HeadIndex", entrant.head},
                        {"HeadUrl", ""},
                        {"Star", entrant.stars},
                        {"Rank", place},
                        {"DeviceID", entrant.id},
                        {"RewardCoin", CoinsFor(place)},
                        {"RewardCoinV2", 0},
                        {"FurntureId", 0},
                        {"FurntureNum", 0}});
    }
    return rows;
}

constexpr char kRoomQuery[] =
    "SELECT device, name, stars, seed, joined FROM tournamentRooms WHERE tournament = ? AND id = ?";

/// The player comes first. `until` is the time up to which the opponents have played.
std::vector<Entrant> EntrantsOf(Call& call, const Row& room, std::int64_t until) {
    const std::int64_t played = until - room.Int(4) + kHeadStart;
    std::vector<Entrant> entrants{{.id = room.Text(0), .name = room.Text(1), .stars = room.Int(2)}};
    for (const Opponent& opponent : Opponents(call, room.Int(3), kRoomSize - 1)) {
        // Nobody is in a room without a star.
        const int stars = 1 + opponent.Score(played, kRunningTime + kHeadStart, kBestStars);
        entrants.push_back({opponent.id, opponent.name, opponent.head, stars});
    }
    return entrants;
}

Reply RoomReply(Call& call, std::int64_t id, std::int64_t roomId) {
    const auto room = call.db.First(kRoomQuery, {id, roomId});
    if (!room) return JsonReply({{"code", kNotThisTournament}, {"message", "no such room"}});

    const bool isOver = !IsRunning(call, id);
    if (isOver) call.db.Run("INSERT OR IGNORE INTO tournamentResults (room) VALUES (?)", {roomId});
    return JsonReply({{"code", 200},
                      {"RankId", id},
                      {"RoomId", roomId},
                      {"RoomerIndex", "0"},
                      {"IsEnd", isOver},
                      {"RankingList", Ranking(EntrantsOf(call, *room, isOver ? EndOf(id) : call.now))}});
}

/// The room is found by the device, so an upload whose reply was lost leads to the same one. After the end, nobody
/// joins, and a room takes the stars that its player's game still held, as when a close cut their upload off, only
/// until the room has given its result: from then on it stays as it was.
Reply Upload(Call& call) {
    const std::int64_t id = call.Int("RankId");
    const std::string device = call.DeviceId();
    const std::int64_t stars = call.Int("Star");
    if (stars < 0 || stars > std::numeric_limits<int>::max()) throw BadRequest("Star is out of range");

    if (IsRunning(call, id)) {
        call.db.Run("INSERT OR IGNORE INTO tournamentRooms (tournament, device, seed, joined) VALUES (?, ?, ?, ?)",
                    {id, device, static_cast<std::int64_t>(call.random()), call.now});
    }
    call.db.Run(
        "UPDATE tournamentRooms SET name = ?, stars = max(stars, ?) WHERE tournament = ? AND device = ? AND "
        "id NOT IN (SELECT room FROM tournamentResults)",
        {call.OptionalId("UserName"), stars, id, device});
    const auto room = call.db.First("SELECT id FROM tournamentRooms WHERE tournament = ? AND device = ?", {id, device});
    return RoomReply(call, id, room ? room->Int(0) : 0);
}

/// Only the room's own player is answered: the list names the player's device, which would let anyone else speak for
/// it.
Reply List(Call& call) {
    const std::int64_t id = call.Int("RankId");
    const auto own = call.db.First("SELECT id FROM tournamentRooms WHERE tournament = ? AND id = ? AND device = ?",
                                   {id, call.Int("RoomId"), call.DeviceId()});
    return RoomReply(call, id, own ? own->Int(0) : 0);
}

/// A report may come any number of times.
Reply NoteReport(Call& call, const char* update) {
    if (IsRunning(call, call.Int("RankId"))) return Refusal(kNotOver);
    call.db.Run(update, {call.Int("RankId"), call.DeviceId()});
    return Success();
}

// ---- Which tournament the game is told of

bool HasUncollectedPrize(Call& call, std::int64_t id) {
    const auto rooms = call.db.Run("SELECT id FROM tournamentRooms WHERE tournament = ? AND NOT prizeTaken", {id});
    return std::ranges::any_of(rooms, [&](const Row& room) {
        const auto entrants = EntrantsOf(call, *call.db.First(kRoomQuery, {id, room.Int(0)}), EndOf(id));
        const auto isAhead = [&](const Entrant& other) { return other.stars > entrants.front().stars; };
        return CoinsFor(1 + static_cast<int>(std::ranges::count_if(entrants, isAhead))) > 0;
    });
}

/// A new id wipes the game's result. The request names no device, so the old id is kept for everybody, and only while
/// nobody has heard of the new one.
std::int64_t IdToAnnounce(Call& call) {
    const std::int64_t current = CurrentId(call);
    const auto last = call.db.First(
        "SELECT id, ifnull(lastCall, ?) FROM tournamentsAnnounced WHERE id <= ? ORDER BY id DESC", {call.now, current});
    if (last && last->Int(0) < current && call.now < last->Int(1) + kLastCall &&
        HasUncollectedPrize(call, last->Int(0))) {
        call.db.Run("UPDATE tournamentsAnnounced SET lastCall = ? WHERE id = ?", {last->Int(1), last->Int(0)});
        return last->Int(0);
    }
    call.db.Run("INSERT OR IGNORE INTO tournamentsAnnounced (id) VALUES (?)", {current});
    return current;
}

Reply Configuration(Call& call) {
    if (call.Int("Level") < kFirstLevel && call.Int("IsWeekendRankStart") == 0) return Success();
    const std::int64_t id = IdToAnnounce(call);
    const Json tournament{{"IsStart", IsRunning(call, id)}, {"RankId", id}, {"EndDateTime", EndOf(id)}};
    return JsonReply({{"code", 200}, {"WeekendRank", tournament}});
}

const Route configuration(Method::Put, "/activeGetInit", &Configuration);
const Route upload(Method::Put, "/activeUploadV2", &Upload);
const Route list(Method::Put, "/activeGetLists", &List);
const Route endReport(Method::Put, "/activeSetEnd", [](Call& call) {
    return NoteReport(call, "UPDATE tournamentRooms SET endSeen = 1 WHERE tournament = ? AND device = ?");
});
const Route awardReport(Method::Put, "/activeSetAward", [](Call& call) {
    return NoteReport(call, "UPDATE tournamentRooms SET prizeTaken = 1 WHERE tournament = ? AND device = ?");
});

}  // namespace

}  // namespace pemmle::backend
