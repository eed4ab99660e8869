// The tournament's schedule and rooms.

#include <set>

#include "backend/backend_test.h"

namespace pemmle::backend {
namespace {

constexpr std::int64_t kHour = 3600;

class Tournaments : public BackendTest {
protected:
    Json Current(int level = 30) {
        return Put("/activeGetInit", {{"Level", level}, {"IsWeekendRankStart", 0}})["WeekendRank"];
    }

    Json Upload(const Json& id, int stars, const char* device = "me") {
        return Put("/activeUploadV2", {{"DeviceId", device}, {"RankId", id}, {"UserName", "Pat"}, {"Star", stars}});
    }

    static Json OwnRow(const Json& reply) {
        for (const Json& row : reply.at("RankingList")) {
            if (row["DeviceID"] == "me") return row;
        }
        return nullptr;
    }
};

TEST_F(Tournaments, RunOnMostDaysAndKeepTheirIdForTheResult) {
    EXPECT_TRUE(Current(/*level=*/3).is_null());

    int running = 0;
    Json before = Current();
    for (int step = 0; step < 60; ++step, now += 12 * kHour) {
        const Json current = Current();
        if (current["IsStart"]) {
            ++running;
            EXPECT_GT(current["EndDateTime"], now);
            EXPECT_LT(current["EndDateTime"], now + 100 * kHour);
        }
        if (current["RankId"] != before["RankId"]) EXPECT_FALSE(before["IsStart"]) << "no time to fetch the result";
        before = current;
    }
    EXPECT_GT(running, 40);
}

TEST_F(Tournaments, NeverStartAgainWhenTheClockIsSetBack) {
    const Json first = Current();
    const std::int64_t during = std::exchange(now, first["EndDateTime"]);
    EXPECT_FALSE(Current()["IsStart"]);
    now = during;
    EXPECT_EQ(Current()["RankId"], first["RankId"]);
    EXPECT_FALSE(Current()["IsStart"]);
}

TEST_F(Tournaments, RoomsHoldFiftySortedPlayersWhoGoOnScoring) {
    const Json id = Current()["RankId"];
    const Json early = Upload(id, 12);
    now += 20 * kHour;
    const Json later = Upload(id, 12);
    EXPECT_EQ(later["RoomId"], early["RoomId"]);
    EXPECT_NE(Upload(id, 1, "other")["RoomId"], early["RoomId"]);
    EXPECT_GT(OwnRow(later)["Rank"], OwnRow(early)["Rank"]);

    std::set<std::string> names;
    std::vector<int> stars;
    for (const Json& row : later["RankingList"]) {
        names.insert(row["UserName"].get<std::string>());
        stars.push_back(row["Star"]);
        EXPECT_EQ(row["RewardCoinV2"], 0);
    }
    EXPECT_EQ(stars.size(), 50u);
    EXPECT_GE(names.size(), 49u);
    EXPECT_TRUE(std::ranges::is_sorted(stars, std::greater()));
    EXPECT_EQ(OwnRow(Upload(id, 200))["Rank"], 1) << "a keen player can win";
}

TEST_F(Tournaments, AListIsGivenOnlyToItsOwnPlayer) {
    const Json id = Current()["RankId"];
    const Json mine = Upload(id, 12)["RoomId"];
    Upload(id, 3, "other");
    EXPECT_EQ(OwnRow(Put("/activeGetLists", {{"RankId", id}, {"RoomId", mine}, {"DeviceId", "me"}}))["Star"], 12);
    const Json asked = Put("/activeGetLists", {{"RankId", id}, {"RoomId", mine}, {"DeviceId", "other"}});
    EXPECT_EQ(asked["code"], -5);
    EXPECT_FALSE(asked.contains("RankingList"));
}

TEST_F(Tournaments, AnEndedRoomIsKeptAsItWas) {
    const Json current = Current();
    const Json id = current["RankId"];
    const Json room{{"RankId", id}, {"RoomId", Upload(id, 40)["RoomId"]}, {"DeviceId", "me"}};
    EXPECT_EQ(Put("/activeSetAward", room)["code"], -6);

    now = current["EndDateTime"];
    const Json result = Put("/activeGetLists", room);
    EXPECT_TRUE(result["IsEnd"]);
    EXPECT_EQ(Upload(id, 5, "latecomer")["code"], -5);

    now += 1000 * kHour;
    EXPECT_EQ(Upload(id, 999), result);
    for (const char* report : {"/activeSetEnd", "/activeSetEnd", "/activeSetAward", "/activeSetAward"}) {
        EXPECT_EQ(Put(report, room)["code"], 200) << report;
    }
}

// A game closed in the frame of a win sends its stars at its next start, which may come after the end.
TEST_F(Tournaments, AnEndedRoomTakesHeldStarsUntilItHasGivenItsResult) {
    const Json current = Current();
    const Json id = current["RankId"];
    Upload(id, 40);

    now = current["EndDateTime"].get<std::int64_t>() + 200 * kHour;
    const Json result = Upload(id, 60);
    EXPECT_TRUE(result["IsEnd"]);
    EXPECT_EQ(OwnRow(result)["Star"], 60);
    EXPECT_EQ(Upload(id, 80), result) << "once given, the result stays";
    EXPECT_EQ(Upload(id, 5, "latecomer")["code"], -5);
}

TEST_F(Tournaments, TheNextWaitsOnlyForAnUncollectedPrizeAndNotForLong) {
    const struct {
        const char* name;
        int stars;
        bool collects;
        std::int64_t later;
        bool waits;
    } cases[] = {{"no prize", 0, false, 0, false},
                 {"back just now", 500, false, kHour / 2, true},
                 {"collected", 500, true, 0, false},
                 {"left lying", 500, false, kHour, false}};
    for (const auto& each : cases) {
        const Json id = Current()["RankId"];
        Upload(id, each.stars);
        now += 3 * 96 * kHour;
        Current();
        if (each.collects) Put("/activeSetAward", {{"RankId", id}, {"DeviceId", "me"}});
        now += each.later;
        EXPECT_EQ(Current()["RankId"] == id, each.waits) << each.name;
        EXPECT_EQ(Current()["IsStart"], !each.waits) << each.name;
        now += kHour;
    }
}

}  // namespace
}  // namespace pemmle::backend
