/*
 * Checks two sets of event rules against small tables of numbers: where a player's own row lands
 * in a ranking read from JSON, and how an amount of silver maps to a crown tier and a slider
 * position. The ranking test builds its reply by hand and needs no engine. The crown test uses the
 * engine fixture, as it reads a config sheet and looks up sprites.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/config/sheets.h"
#include "events/rank/insight_rank_mgr.h"
#include "events/seasons/season_data_manager.h"
#include "framework/utils/json.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

TEST(OwnRow, GoesWhereItsScoreBelongs) {
    struct Case {
        std::vector<int> listed;
        int myRank, own;
        std::vector<int> expected;
        int expectedRank;
        bool sent = true;  ///< false: the reply held no list
    };
    // In the first row the old entry at place 3, with 500, goes out and 800 enters below 900, so
    // the rank becomes 2. A tie goes ahead of the listed row: 700 also gets rank 2.
    const Case cases[] = {
        {{900, 700, 500}, 3, 800, {900, 800, 700}, 2},
        {{900, 700, 500}, 250, 400, {900, 700, 500}, 250},
        {{900, 700, 500}, 0, 700, {900, 700, 700, 500}, 2},
        {{900, 700, 500}, 4, 950, {950, 900, 700, 500}, 1},  // a place beyond the list removes no one
        {{900, 700, 500}, -1, 600, {900, 700, 600, 500}, 3},
        {{}, 0, 10, {}, 0},           // nobody is ranked yet
        {{}, 0, 10, {10}, 0, false},  // or a null one
    };
    for (const Case& each : cases) {
        Json reply{{"myRank", each.myRank}, {"rankList", nullptr}};
        if (each.sent) {
            reply["rankList"] = Json::array();
            for (int score : each.listed) reply["rankList"].push_back({{"score", score}});
        }
        auto data = FromJson<InsightRankMgr::RankData>(reply.dump());
        InsightRankPlayer own;
        own.score = each.own;
        data.PlaceOwnRow(own);

        std::vector<int> scores;
        for (const InsightRankPlayer& row : data.Rows()) scores.push_back(row.score);
        EXPECT_EQ(scores, each.expected) << each.own;
        EXPECT_EQ(data.myRank, each.expectedRank) << each.own;
    }
}

using Crowns = EngineTest;

TEST_F(Crowns, RiseEvenlyThroughFifteenTiers) {
    using namespace SeasonDataManager;
    const auto& rows = Sheets::kCrowns->dataList;
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows.front().NeedSilver, 20);

    for (int tier = 1; tier <= 15; ++tier) {
        const int silver = rows[tier - 1].NeedSilver;
        // A threshold is inclusive: one silver less still counts as the tier below.
        EXPECT_EQ(GetCurrentIndex(silver - 1), tier - 1);
        EXPECT_EQ(GetCurrentIndex(silver), tier);
        EXPECT_FLOAT_EQ(GetCurrentSliderValue(silver), tier / 15.0f);
        for (int season = 1; season <= 4; ++season) {
            EXPECT_TRUE(Assets::Exists<Sprite>(fmt::format("crown_{}_{}", season, tier)));
        }
    }
    EXPECT_EQ(GetCurrentSliderValue(0), 0);
    // 5 of the first 20 silver is a quarter of one step, and the slider has 15 equal steps.
    EXPECT_FLOAT_EQ(GetCurrentSliderValue(5), 0.25f / 15);
    EXPECT_FLOAT_EQ(GetCurrentSliderValue(35), 1.5f / 15);
    EXPECT_EQ(GetCurrentSliderValue(1'000'000), 1);
}

}  // namespace
}  // namespace pemmle
