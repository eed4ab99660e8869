// What a client of a shared server can learn of the players on it. A device's id is all that the server knows it by,
// so no reply may carry another's.
#include "support/scenario.h"
#include "support/shared_server.h"

namespace pemmle {
namespace {

using nlohmann::json;

constexpr char kStranger[] = "a-strangers-phone";
/// More rooms than the owner's tournament has, since rooms are counted from 1.
constexpr int kRoomsTried = 8;

/// As the list says a place, such as "13th".
std::string Ordinal(int place) {
    constexpr const char* kEndings[] = {"th", "st", "nd", "rd"};
    const int last = place % 10;
    return std::to_string(place) + (last <= 3 && place % 100 / 10 != 1 ? kEndings[last] : "th");
}

/// A player in the server's current tournament, with a room of their own.
RunningGame Owner(const SharedServer& server) {
    const json tournament = server.Put("/activeGetInit", {{"Level", 30}, {"IsWeekendRankStart", 0}})["WeekendRank"];
    auto owner = Launch(AtLevel(30)
                            .With("weekrank_id", tournament["RankId"])
                            .With("weekrank_is_start", 1)
                            .With("weekrank_is_done", 0)
                            .With("weekrank_guide_changename", 1)
                            .With("weekrank_star", 12)
                            .WithServer(server));
    owner.WaitForHome();
    owner.WaitUntil("a room", [&] { return owner.Prefs().value("weekrank_room", 0) != 0; });
    return owner;
}

TEST(Strangers, LearnNoOtherDeviceFromAnyReply) {
    // On the scenarios' date, which is in a tournament.
    SharedServer server(AtLevel(1).now);
    auto owner = Owner(server);
    const std::string device = owner.Prefs()["DeviceId"];
    const json rankId = owner.Prefs()["weekrank_id"];
    server.Post("/rank/api", {{"mId", 102},
                              {"deviceId", device},
                              {"name", "Owner"},
                              {"headIndex", 1},
                              {"url", ""},
                              {"acId", 1},
                              {"scoreM", 900},
                              {"scoreA", 900},
                              {"level", 30},
                              {"sliverCoin", 0}});

    std::vector<std::pair<std::string, json>> replies;
    auto ask = [&](const std::string& path, json body) {
        const bool posted = path.starts_with("/fast") || path == "/rank/api";
        replies.emplace_back(path + " " + body.dump(), posted ? server.Post(path, body) : server.Put(path, body));
    };
    ask("/activeUploadV2", {{"DeviceId", kStranger}, {"RankId", rankId}, {"UserName", "Eve"}, {"Star", 1}});
    for (int room = 0; room <= kRoomsTried; ++room) {
        ask("/activeGetLists", {{"DeviceId", kStranger}, {"RankId", rankId}, {"RoomId", room}});
    }
    for (int ranking : {103, 104}) ask("/rank/api", {{"mId", ranking}, {"deviceId", kStranger}});
    // The owner's race room, named as the owner's game names it.
    ASSERT_NE(owner.Prefs().value("FRRoomID", "0"), "0");
    for (const char* path : {"/fastUpdate", "/fastReward"}) {
        ask(path, {{"DeviceId", kStranger},
                   {"Id", owner.Prefs()["FRACID"]},
                   {"RoomId", owner.Prefs()["FRRoomID"]},
                   {"Score", 9},
                   {"HeadImg", "head_1"}});
    }
    for (const char* account : {"", "eve"}) {
        ask("/ZellUpdateAData", {{"DeviceId", kStranger},
                                 {"FbUserId", account},
                                 {"UnLockedWorld", 0},
                                 {"UnlockedSubWorld", 0},
                                 {"UnlockedLevel", 0}});
    }

    const json ranks = server.Post("/rank/api", {{"mId", 104}, {"deviceId", kStranger}})["data"]["rankList"];
    EXPECT_TRUE(std::ranges::any_of(ranks, [](const json& row) { return row["name"] == "Owner"; }))
        << "the owner is ranked, only without a device";

    bool sawOwnersRoom = false;
    for (const auto& [request, reply] : replies) {
        EXPECT_EQ(reply.dump().find(device), std::string::npos) << request << " names the owner's device";
        sawOwnersRoom = sawOwnersRoom || reply.value("RoomId", 0) == owner.Prefs()["weekrank_room"];
    }
    EXPECT_FALSE(sawOwnersRoom) << "the list of a room that is not the caller's";

    // The owner's own game still finds its row in the list that it asks for.
    owner.ClearLog();
    owner.Wait(2);
    owner.Tap("WeekRankButton");
    owner.WaitForWindow("WeekRankListDialog.prefab");
    owner.Wait(1.5);
    EXPECT_EQ(owner.Requests("/activeGetLists").size(), 1u);
    EXPECT_FALSE(owner.HasText("Please check your connection"));
    const json list = server.Put(
        "/activeGetLists", {{"DeviceId", device}, {"RankId", rankId}, {"RoomId", owner.Prefs()["weekrank_room"]}});
    const auto own =
        std::ranges::find(list["RankingList"], json(device), [](const json& row) { return row["DeviceID"]; });
    ASSERT_NE(own, list["RankingList"].end());
    const int place = (*own)["Rank"];
    EXPECT_TRUE(owner.HasText(Ordinal(place))) << place;
}

/// Another device that names the owner's account, as anyone may who knows its name, is not the one it was granted to.
TEST(Strangers, CannotTakeOrSettleAnotherDevicesGift) {
    SharedServer server;
    auto owner = Launch(AtLevel(20).WithCoins(200).WithServer(server));
    owner.WaitForHome();
    owner.Tap("SignInButton");
    owner.Tap("Panel/Login");
    owner.WaitForText("Practice sign-in");
    owner.Type("Ann");
    owner.Tap("Continue");
    owner.WaitForWindow("FBLoginGiftDialog.prefab");
    const std::string account = owner.Prefs()["FaceBookID"];

    const json record{{"DeviceId", kStranger}, {"FbUserId", account},   {"LoginGiftSettled", true},
                      {"UnLockedWorld", 0},    {"UnlockedSubWorld", 0}, {"UnlockedLevel", 0}};
    EXPECT_EQ(server.Put("/ZellUpdateAData", record)["fb"], false);
    server.Put("/ZellWriteAdata", record);
    EXPECT_EQ(server.Put("/ZellClaimLoginGift",
                         {{"DeviceId", kStranger}, {"FbUserId", account}, {"ClaimId", "mine"}})["paid"],
              false);

    owner.Tap("Panel/Claim");
    owner.WaitForWindowToClose("FBLoginGiftDialog.prefab");
    EXPECT_EQ(owner.Coins(), 400);
}

}  // namespace
}  // namespace pemmle
