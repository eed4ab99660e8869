// The rank service: the devices that have sent a score, among a field of simulated players, by month and for all time.
#include <algorithm>
#include <chrono>

#include "backend/routes/opponents.h"

namespace pemmle::backend {
namespace {

enum Operation { kConfig = 101, kUpload = 102, kMonthRank = 103, kAllRank = 104 };

constexpr std::size_t kMostRows = 200;
constexpr int kField = 240;
constexpr std::uint64_t kFieldSeed = 7;
constexpr std::int64_t kDay = 24 * 3600;
/// The points that the keenest simulated player makes in a day: those of some eight levels.
constexpr int kBestDay = 150;
/// The field had played for so long when the service was first asked.
constexpr std::int64_t kHeadStart = 35 * kDay;

const Schema tables(R"(
    CREATE TABLE IF NOT EXISTS rank_scores (device TEXT PRIMARY KEY, name TEXT, head INTEGER, url TEXT,
        month INTEGER, monthScore INTEGER, allScore INTEGER, level INTEGER, silver INTEGER);
    CREATE TABLE IF NOT EXISTS rank_founding (id INTEGER PRIMARY KEY, time INTEGER))");

struct Month {
    int id = 0;  ///< such as 202403
    std::int64_t start = 0;
    std::int64_t end = 0;
};

Month MonthOf(std::int64_t time) {
    using namespace std::chrono;
    const year_month_day today{floor<days>(sys_seconds(seconds(time)))};
    const year_month month = today.year() / today.month();
    auto startOf = [](year_month each) { return sys_seconds(sys_days(each / 1)).time_since_epoch().count(); };
    return {static_cast<int>(month.year()) * 100 + static_cast<int>(static_cast<unsigned>(month.month())),
            startOf(month), startOf(month + months(1))};
}

Reply Answer(Call& call, Json data) {
    return JsonReply({{"mId", call.Int("mId")}, {"code", 200}, {"data", std::move(data)}});
}

Reply Configuration(Call& call) {
    const Month month = MonthOf(call.now);
    return Answer(call, {{"acId", month.id}, {"endTime", month.end}});
}

/// The month's score is kept with the month that the device names, so last month's does not count in this one.
Reply Upload(Call& call) {
    const std::string device = call.OptionalId("deviceId");
    if (device.empty()) throw BadRequest("deviceId is missing");
    auto number = [&](const char* name) {
        return std::clamp<std::int64_t>(call.Int(name), 0, std::numeric_limits<int>::max());
    };
    call.db.Run("REPLACE INTO rank_scores VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {device, call.OptionalId("name"), number("headIndex"), call.Text("url"), number("acId"),
                 number("scoreM"), number("scoreA"), number("level"), number("sliverCoin")});
    return Configuration(call);
}

struct Entry {
    std::string device;
    std::string name;
    std::int64_t head = 0;
    std::string url{};
    std::int64_t score = 0;
    std::int64_t level = 0;
    std::int64_t silver = 0;
};

std::vector<Entry> RealPlayers(Call& call, bool allTime) {
    const int month = MonthOf(call.now).id;
    std::vector<Entry> entries;
    for (const Row& row :
         call.db.Run("SELECT device, name, head, url, month, monthScore, allScore, level, silver FROM rank_scores")) {
        const std::int64_t monthScore = row.Int(4) == month ? row.Int(5) : 0;
        entries.push_back({row.Text(0), row.Text(1), row.Int(2), row.Text(3), allTime ? row.Int(6) : monthScore,
                           row.Int(7), row.Int(8)});
    }
    return entries;
}

std::vector<Entry> SimulatedPlayers(Call& call, bool allTime) {
    call.db.Run("INSERT OR IGNORE INTO rank_founding VALUES (1, ?)", {call.now - kHeadStart});
    const Month month = MonthOf(call.now);
    const std::int64_t daysBefore =
        allTime
            ? std::max<std::int64_t>(month.start - call.db.First("SELECT time FROM rank_founding")->Int(0), 0) / kDay
            : 0;
    const std::int64_t length = month.end - month.start;

    std::vector<Entry> entries;
    for (Opponent opponent : Opponents(call, kFieldSeed, kField)) {
        opponent.habit += month.id;  // the same people, playing on other days
        const auto before = static_cast<std::int64_t>(opponent.keenness * static_cast<double>(kBestDay * daysBefore));
        const int thisMonth =
            opponent.Score(call.now - month.start, length, static_cast<int>(kBestDay * length / kDay));
        entries.push_back(
            {.device = opponent.id, .name = opponent.name, .head = opponent.head, .score = before + thisMonth});
    }
    return entries;
}

/// A device that has sent no score comes last.
Reply Ranking(Call& call, bool allTime) {
    std::vector<Entry> entries = RealPlayers(call, allTime);
    std::ranges::move(SimulatedPlayers(call, allTime), std::back_inserter(entries));
    std::ranges::stable_sort(entries, std::greater(), &Entry::score);
    const std::string caller = call.OptionalId("deviceId");
    const auto myRank = std::ranges::find(entries, caller, &Entry::device) - entries.begin() + 1;

    Json list = Json::array();
    for (const Entry& entry : entries) {
        if (list.size() == kMostRows) break;
        Json& row = list.emplace_back(Json{{"name", entry.name},
                                           {"headIndex", entry.head},
                                           {"url", entry.url},
                                           {"score", entry.score},
                                           {"sliverCoin", entry.silver},
                                           {"level", entry.level}});
        // Only the caller's own row names its device: the game finds itself by `myRank`, and another's id would let
        // anyone speak for that device.
        if (entry.device == caller) row["deviceId"] = entry.device;
    }
    return Answer(call, {{"myRank", myRank}, {"rankList", list}});
}

const Route api(Method::Post, "/rank/api", [](Call& call) {
    switch (call.Int("mId")) {
        case kConfig: return Configuration(call);
        case kUpload: return Upload(call);
        case kMonthRank: return Ranking(call, false);
        case kAllRank: return Ranking(call, true);
        default: throw BadRequest("there is no such operation");
    }
});

}  // namespace
}  // namespace pemmle::backend
