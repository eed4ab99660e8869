// Logging in, the cloud progress, offers and advert settings.
#include "backend/backend_test.h"

namespace pemmle::backend {
namespace {

constexpr const char* kSync = "/ZellUpdateAData";
constexpr const char* kUpload = "/ZellWriteAdata";
constexpr const char* kOffers = "/ZellABusinessV2";
constexpr int kDay = 24 * 3600;

Json Progress(const char* device, const char* account, int world, int level, const Json& more = Json::object()) {
    Json record{{"DeviceId", device},
                {"FbUserId", account},
                {"UnLockedWorld", world},
                {"UnlockedSubWorld", 0},
                {"UnlockedLevel", level}};
    record.update(more);
    return record;
}

using PlayerRoutes = BackendTest;

TEST_F(PlayerRoutes, ADeviceKeepsItsFirstGroups) {
    EXPECT_EQ(Put("/ZellRegister", {{"DeviceId", "a"}, {"ShopRandId", 3}, {"AcRandId", 7}}),
              (Json{{"code", 200}, {"storeId", "3"}, {"acRandId", "7"}}));
    EXPECT_EQ(Put("/ZellRegister", {{"DeviceId", "a"}, {"ShopRandId", 4}, {"AcRandId", 8}}),
              (Json{{"code", 201}, {"storeId", "3"}, {"acRandId", "7"}}));
}

TEST_F(PlayerRoutes, OnlyAStrictlyHigherCopyIsAnswered) {
    EXPECT_EQ(Put(kSync, Progress("a", "ann", 1, 0, {{"Coin", 50}}))["fb"], true);
    now += kDay;

    for (int again = 0; again < 2; ++again) {
        Json behind = Put(kSync, Progress("b", "ann", 0, 11, {{"Coin", 999}}));
        EXPECT_EQ(behind["fb"], false);
        EXPECT_EQ(behind["data"]["Coin"], 50);
        EXPECT_FALSE(behind["data"].contains("DeviceId")) << "a copy that names the device that stored it";
        EXPECT_EQ(behind["data"]["SyncDateTime"], now - kDay);
    }
    EXPECT_FALSE(Put(kSync, Progress("b", "", 0, 11)).contains("data")) << "without the account, a device has its own";
    EXPECT_FALSE(Put(kSync, Progress("ann", "", 0, 0)).contains("data")) << "a device is not the account of its name";

    EXPECT_FALSE(Put(kSync, Progress("b", "ann", 1, 0, {{"Coin", 60}})).contains("data"));
    EXPECT_EQ(Put(kSync, Progress("a", "ann", 0, 0))["data"]["Coin"], 60);
}

TEST_F(PlayerRoutes, AnAccountIsNewToTheDeviceThatFirstNamedItAlone) {
    // The device that named the account first is told so again, as when its first answer was lost; others are not.
    Put(kUpload, Progress("a", "ann", 0, 0));
    for (int again = 0; again < 2; ++again) EXPECT_EQ(Put(kSync, Progress("a", "ann", 0, 0))["fb"], true) << again;
    EXPECT_EQ(Put(kSync, Progress("b", "ann", 0, 0))["fb"], false);
    EXPECT_EQ(Put(kSync, Progress("", "ann", 0, 0))["fb"], false) << "a call that names no device";
    EXPECT_EQ(Put(kSync, Progress("b", "", 0, 0))["fb"], false) << "a call that names no account";
}

TEST_F(PlayerRoutes, AnAccountIsNewOnlyUntilItsFirstDeviceSaysThatTheGiftIsSettled) {
    const Json settled{{"LoginGiftSettled", true}};
    for (auto [route, account] : {std::pair{kSync, "ann"}, {kUpload, "bob"}}) {
        Put(kSync, Progress("a", account, 0, 0));
        Put(route, Progress("b", account, 0, 0, settled));
        EXPECT_EQ(Put(kSync, Progress("a", account, 0, 0))["fb"], true)
            << route << ": another device, which was never granted the gift, does not settle it";

        Put(route, Progress("a", account, 0, 0, settled));
        // As a copy of the first device's data folder from before the claim says, and as the device itself did then.
        for (const Json& unsettled : {Json::object(), Json{{"LoginGiftSettled", false}}}) {
            EXPECT_EQ(Put(kSync, Progress("a", account, 0, 0, unsettled))["fb"], false) << route;
        }
    }

    // An install that settled the gift before it named the account.
    EXPECT_EQ(Put(kSync, Progress("c", "cy", 0, 0, settled))["fb"], false);
    EXPECT_EQ(Put(kSync, Progress("c", "cy", 0, 0))["fb"], false);
}

TEST_F(PlayerRoutes, TheFirstClaimOfAnAccountsGiftIsPaidAndNoOther) {
    const auto claim = [&](const char* device, const char* account, const char* id) {
        return Put("/ZellClaimLoginGift", {{"DeviceId", device}, {"FbUserId", account}, {"ClaimId", id}})["paid"];
    };
    const Json first = Put(kSync, Progress("a", "ann", 0, 0));
    EXPECT_EQ(first["fb"], true);
    EXPECT_EQ(first["giftSettled"], false);

    EXPECT_EQ(claim("b", "ann", "zero"), false) << "a device that the account was never due to, first or not";
    EXPECT_EQ(claim("a", "ann", "one"), true);
    EXPECT_EQ(claim("a", "ann", "one"), true) << "the same claim again, as when its answer was lost";
    EXPECT_EQ(claim("a", "ann", "two"), false) << "a copy of the same install";
    EXPECT_EQ(claim("b", "ann", "three"), false) << "another device";
    for (const char* device : {"a", "b"}) {
        const Json later = Put(kSync, Progress(device, "ann", 0, 0));
        EXPECT_EQ(later["fb"], false) << device;
        EXPECT_EQ(later["giftSettled"], true) << device;
    }
    EXPECT_FALSE(Put(kSync, Progress("a", "", 0, 0)).contains("giftSettled")) << "a call that names no account";

    // An account whose first device said that the gift is settled, having paid it without an answer.
    Put(kSync, Progress("c", "cy", 0, 0));
    Put(kSync, Progress("c", "cy", 0, 0, {{"LoginGiftSettled", true}}));
    EXPECT_EQ(claim("c", "cy", "four"), false);

    for (const Json& wrong :
         {Json{{"DeviceId", "d"}, {"ClaimId", "x"}}, Json{{"DeviceId", "d"}, {"FbUserId", "dee"}}}) {
        EXPECT_EQ(service.Answer(JsonRequest(Method::Put, "/ZellClaimLoginGift", wrong.dump())).status,
                  Status::kBadRequest)
            << wrong;
    }
    EXPECT_EQ(claim("d", "dee", "five"), true) << "the first to name the account, and nothing stored by the malformed";
    EXPECT_EQ(Put(kSync, Progress("e", "dee", 0, 0))["giftSettled"], true);
}

TEST_F(PlayerRoutes, AnUploadReplacesBothCopies) {
    Put(kSync, Progress("a", "", 3, 0));
    Put(kSync, Progress("a", "ann", 3, 0));
    Put(kUpload, Progress("a", "ann", 0, 5));
    for (const char* account : {"", "ann"}) {
        EXPECT_EQ(Put(kSync, Progress("a", account, 0, 0))["data"]["UnlockedLevel"], 5) << account;
    }
}

TEST_F(PlayerRoutes, AMalformedRequestChangesNothing) {
    const char* device = "a'); DROP TABLE progress; --";
    Put(kSync, Progress(device, "", 1, 0, {{"Coin", 50}}));

    std::vector<std::string> bodies{"", "null", "[]", "{}", "{\"DeviceId\":", std::string(100'000, '[')};
    for (const Json& wrong :
         {Json{{"Coin", "many"}}, Json{{"Coin", 1LL << 40}}, Json{{"UnlockedLevel", -1}},
          Json{{"PurchaseRecord", {{"x", true}}}}, Json{{"ScoreDic", {{"2024", 5}}}}, Json{{"LoginGiftSettled", 1}}}) {
        bodies.push_back(Progress(device, "bob", 2, 0, wrong).dump());
    }
    for (const char* path : {kSync, kUpload}) {
        for (const std::string& body : bodies) {
            EXPECT_EQ(service.Answer(JsonRequest(Method::Put, path, body)).status, Status::kBadRequest)
                << body.substr(0, 200);
        }
    }
    EXPECT_EQ(Put(kSync, Progress(device, "", 0, 0))["data"]["Coin"], 50);
    EXPECT_EQ(Put(kSync, Progress(device, "bob", 0, 0))["fb"], true);
}

TEST_F(PlayerRoutes, OffersRunForEachDeviceAndStartAgain) {
    const Json first = Put(kOffers, {{"DeviceId", "a"}})["data"];
    ASSERT_EQ(first.size(), 3u);
    const int life = first[0]["Time"];

    now += kDay;
    EXPECT_EQ(Put(kOffers, {{"DeviceId", "b"}})["data"][0]["Time"], life);
    Put(kSync, Progress("a", "ann", 0, 0, {{"PurchaseRecord", {{first[0]["Config"]["Id"], 1}}}}));
    Json later = Put(kOffers, {{"DeviceId", "a"}});
    EXPECT_EQ(later["data"][0]["Time"], -1) << "bought";
    EXPECT_EQ(later["data"][1]["Time"], life - kDay);
    EXPECT_EQ(later["info"], (Json{{"novice", false}, {"comBrellocIosenOffer1", true}}));

    now += life - kDay;
    EXPECT_EQ(Put(kOffers, {{"DeviceId", "a"}})["data"], first);
}

TEST_F(PlayerRoutes, AdvertSettingsAreForATagThatHasARow) {
    for (auto [reported, given] : {std::pair{"pay_high", "pay_high"}, {"nonsense", "campaign"}}) {
        Put(kSync, Progress("a", "", 0, 0, {{"PlayerTag", reported}}));
        const Json settings = Put("/ZellAAds", {{"DeviceId", "a"}})["data"];
        EXPECT_EQ(settings["Belong"], given);
        EXPECT_EQ(settings.size(), 37u);
    }
}

}  // namespace
}  // namespace pemmle::backend
