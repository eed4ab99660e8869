// One sign-in gift for each device and day.
#include "backend/backend_test.h"

namespace pemmle::backend {
namespace {

constexpr int kDay = 24 * 3600;

class SignInGift : public BackendTest {
protected:
    Json Offer(const char* device = "one", int round = 0, int id = 0) {
        return Put("/giftDailyInit", {{"DeviceId", device}, {"Rid", round}, {"Id", id}})["data"];
    }
    void Claim(const char* device = "one") { Put("/giftDailyWrite", {{"DeviceId", device}}); }
};

TEST_F(SignInGift, ComesOnceADayAndOnlyAClaimMovesItOn) {
    EXPECT_EQ(Offer()["Id"], 1);
    now += kDay;
    EXPECT_EQ(Offer()["Id"], 1);
    Claim();
    Claim();
    EXPECT_EQ(Offer()["Id"], -1);
    EXPECT_EQ(Offer("two")["Id"], 1);
    now -= kDay;
    EXPECT_EQ(Offer()["Id"], -1);
    now += 2 * kDay;
    EXPECT_EQ(Offer()["Id"], 2);
}

TEST_F(SignInGift, AClaimAfterMidnightLeavesTheNewDaysGiftWhichMayStartARound) {
    EXPECT_EQ(Offer("one", 3, 7)["Id"], 7);
    now += kDay;
    Claim();
    const Json next = Offer();
    EXPECT_EQ(next["Rid"], 4);
    EXPECT_EQ(next["Id"], 1);
}

}  // namespace
}  // namespace pemmle::backend
