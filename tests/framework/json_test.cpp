/*
 * Fixes how types that list their members in Describe are turned into JSON text and back. One
 * Describe serves both directions, so its order is the order of the text. The tests cover the
 * round trip, the tolerance for case, gaps and unknown members, and the input that must be
 * refused.
 */
#include "framework/utils/json.h"

#include <gmock/gmock.h>

namespace pemmle {
namespace {

// Enums travel as numbers, so the order matters: Hint is 1.
enum class Kind { Coins, Hint };

struct Reward {
    Kind kind = Kind::Coins;
    int count = 1;

    void Describe(JsonFields& fields) {
        fields("Kind", kind);
        fields("Count", count);
    }
};

struct Gift {
    std::string title = "gift";
    float price = 0;
    std::vector<Reward> rewards;
    std::map<int, bool> claimed;
    std::shared_ptr<Reward> bonus;
    std::optional<std::int64_t> end;

    void Describe(JsonFields& fields) {
        fields("title", title);
        fields("price", price);
        fields("rewards", rewards);
        fields("claimed", claimed);
        fields("bonus", bonus);
        // An empty end is left out of the text, while an empty bonus is written as null.
        fields.IfPresent("end", end);
    }
};

TEST(Json, WritesMembersInTheOrderListedAndReadsThemBack) {
    // The end value does not fit in 32 bits, and the integer map key becomes a string.
    std::string text = R"({"title":"é","price":0.99,"rewards":[{"Kind":1,"Count":3}],"claimed":{"7":true},)"
                       R"("bonus":{"Kind":0,"Count":2},"end":99999999999})";
    EXPECT_EQ(ToJson(FromJson<Gift>(text)), text);
    EXPECT_EQ(ToJson(Gift{}), R"({"title":"gift","price":0.0,"rewards":[],"claimed":{},"bonus":null})");
}

TEST(Json, IgnoresCaseAndUnknownMembersAndKeepsDefaults) {
    // A null title keeps its default, and 2.0 passes as the whole number 2.
    Gift gift = FromJson<Gift>(R"({"TITLE":null,"other":[1],"Rewards":[{"kind":1},{"count":9,"Count":2.0}]})");
    EXPECT_EQ(gift.title, "gift");
    ASSERT_EQ(gift.rewards.size(), 2u);
    EXPECT_EQ(gift.rewards[0].kind, Kind::Hint);
    EXPECT_EQ(gift.rewards[0].count, 1);
    EXPECT_EQ(gift.rewards[1].count, 2);
}

TEST(Json, RefusesWhatDoesNotFit) {
    // 2147483648 is one more than a 32-bit int can hold.
    for (std::string text : {"", " \n", "null", "{", "[]", R"({"Count":"3"})", R"({"Count":1.5})", R"({"Count":null})",
                             R"({"Count":2147483648})", R"({"Count":18446744073709551615})", R"({"Count":1e300})"}) {
        EXPECT_FALSE(TryFromJson<Reward>(text)) << text;
    }
    // Extreme nesting must come back as a refusal instead of exhausting the stack.
    EXPECT_FALSE(TryFromJson<Gift>(R"({"deep":)" + std::string(100000, '[') + std::string(100000, ']') + "}"));
    EXPECT_THAT([] { FromJson<Gift>(R"({"rewards":[{},{"Count":true}]})"); },
                testing::ThrowsMessage<JsonError>("rewards: 1: Count: expected a whole number, found boolean"));
}

}  // namespace
}  // namespace pemmle
