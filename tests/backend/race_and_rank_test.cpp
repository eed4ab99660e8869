#include "backend_test.h"

namespace pemmle::backend {
namespace {

constexpr int kHour = 3600;

class RaceTest : public BackendTest {
protected:
    Json Post(const char* path) { return Ask(Method::Post, path, request); }
    void Enter() {
        request["Id"] = Post("/fastInit")["data"]["Id"];
        request["RoomId"] = Post("/fastRoom")["data"]["RoomId"];
    }
    Json Upload(int score) {
        request["Score"] = score;
        return Post("/fastUpdate")["data"];
    }

    Json request{{"Id", "0"}, {"DeviceId", "me"}, {"Level", 30}};
};

TEST_F(RaceTest, GrantsOnlyAWinnersClaimForTheirCurrentRoom) {
    Enter();
    Upload(8);
    EXPECT_NE(Post("/fastReward")["code"], 200);
    Upload(9);
    now += 11 * kHour;
    EXPECT_EQ(Upload(9)["IsEnd"], false) << "a winner keeps their place";
    EXPECT_EQ(Post("/fastReward")["code"], 200);

    Post("/fastRoom");
    EXPECT_NE(Post("/fastReward")["code"], 200);
    EXPECT_EQ(Upload(9)["IsEnd"], true);
}

TEST_F(RaceTest, OpensNoRoomThatCouldNotBeWon) {
    Enter();
    now += 12 * kHour - 60;
    Enter();
    EXPECT_EQ(request["RoomId"], "0");
    now += 60;
    Enter();
    EXPECT_NE(request["RoomId"], "0");
}

TEST_F(BackendTest, RanksAnUploadInItsOwnMonthOnly) {
    auto ranking = [&](int operation) {
        return Ask(Method::Post, "/rank/api", {{"mId", operation}, {"deviceId", "me"}})["data"];
    };
    Ask(Method::Post, "/rank/api", Json::parse(R"({"mId": 102, "acId": 202403, "deviceId": "me", "name": "Quill",
        "headIndex": 3, "url": "", "scoreM": 9000, "scoreA": 90000, "level": 30, "sliverCoin": 0})"));
    EXPECT_EQ(ranking(103)["myRank"], 1);
    EXPECT_EQ(ranking(103)["rankList"].size(), 200u);
    const int rival = ranking(104)["rankList"][1]["score"];

    now += 30 * 24 * kHour;
    EXPECT_EQ(ranking(101)["acId"], 202404);
    EXPECT_GT(ranking(103)["myRank"], 200);
    EXPECT_EQ(ranking(104)["rankList"][0]["name"], "Quill");
    EXPECT_GT(ranking(104)["rankList"][1]["score"], rival);
}

TEST_F(BackendTest, ARankingNamesTheDeviceOfTheCallersOwnRowAlone) {
    for (const char* device : {"me", "rival"}) {
        Ask(Method::Post, "/rank/api",
            {{"mId", 102},
             {"acId", 202403},
             {"deviceId", device},
             {"name", device},
             {"headIndex", 1},
             {"url", ""},
             {"scoreM", 9000},
             {"scoreA", 90000},
             {"level", 30},
             {"sliverCoin", 0}});
    }
    for (int operation : {103, 104}) {
        const Json ranking = Ask(Method::Post, "/rank/api", {{"mId", operation}, {"deviceId", "me"}})["data"];
        for (const Json& row : ranking["rankList"]) {
            EXPECT_EQ(row.value("deviceId", ""), row["name"] == "me" ? "me" : "") << operation << ": " << row["name"];
        }
    }
}

}  // namespace
}  // namespace pemmle::backend
