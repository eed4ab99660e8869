// The program's wiring of the models to the reports that they raise.
#include "app/game_parts.h"

#include "analytics/reporting_test.h"
#include "data/config/ab_testing.h"
#include "data/models/business_data.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "data/storage/pref_keys.h"
#include "engine/scene/scenes.h"
#include "framework/engine/framework_const.h"
#include "game/tile/flow/tile_game_manager.h"
#include "monetization/store/purchase_data.h"

namespace pemmle {
namespace {

class GameParts : public ReportingTest {
protected:
    // The parts go in before the SDK starts, and StartSdk empties the record, so nothing sent
    // during the setup reaches a test.
    GameParts() {
        InstallGameParts();
        StartSdk();
    }
};

TEST_F(GameParts, AStoredCopyOfTheFurthestLevelThatDisagreesIsReported) {
    struct Case {
        // A pointer to the member, so that one loop can read and set each of the three values.
        PrefData<int> LevelData::*value;
        const char* copyKey;
        const char* report;
    };
    const Case cases[] = {{&LevelData::UnlockedWorld, PrefKeys::New_Unlocked_World, "unlockword_error"},
                          {&LevelData::UnlockedSubWorld, PrefKeys::New_Unlocked_Sub_World, "unlocksubword_error"},
                          {&LevelData::UnlockedLevel, PrefKeys::New_Unlocked_Level, "unlocklevel_error"}};
    for (auto [value, copyKey, report] : cases) {
        SCOPED_TRACE(copyKey);
        // Clears what the case before left, or its copy would be reported again beside the one
        // under test.
        Prefs::DeleteAll();
        // All three values are 1 and only one copy is stored, as 4. The two without a copy must
        // not be reported, so a single name is expected.
        for (const char* key : {PrefKeys::Unlocked_World, PrefKeys::Unlocked_Sub_World, PrefKeys::Unlocked_Level}) {
            Prefs::SetInt(key, 1);
        }
        Prefs::SetInt(copyKey, 4);
        ReloadModels();
        Sent();

        // The model is made on this first use after the reload, and reading its values is what
        // raises the report.
        LevelData& levels = DataManager::LevelData();
        // The first field carries the value itself and the second its copy.
        EXPECT_EQ(Last(report).params["unlock_cprefs"], "1");
        EXPECT_EQ(Last(report).params["unlock_uprefs"], "4");
        EXPECT_EQ(Sent(), Names{report});
        // Assigning through the model writes the copy too. Both are then 2, and the next reading
        // has nothing to report.
        levels.*value = 2;
        EXPECT_EQ(Prefs::GetInt(copyKey), 2) << "the copy follows the value from now on";

        ReloadModels();
        DataManager::LevelData();
        EXPECT_THAT(Sent(), testing::IsEmpty()) << "copies that agree are not reported";
    }
}

TEST_F(GameParts, TheTestGroupIsReportedOnceForAnInstall) {
    ABTestingCommand().Execute();
    EXPECT_EQ(Last("abtab").params["group"], DataManager::ABTestingData().GroupAB());
    EXPECT_EQ(Sent(), Names{"abtab"});
    // This stored flag is what keeps the second run silent.
    EXPECT_TRUE(DataManager::PlayerData().ReportBiAbtab());

    ABTestingCommand().Execute();
    EXPECT_THAT(Sent(), testing::IsEmpty());
}

TEST_F(GameParts, TheSpendingIsPricedByTheShopAndItsFaultsAreReported) {
    BusinessData& business = DataManager::BusinessData();
    EXPECT_EQ(business.GetStringPrice("pemmle.offer2"), "4.99");
    // Asking for the price as text gives "0" without a report. Only the number below reports the
    // unknown product, hence the single event.
    EXPECT_EQ(business.GetStringPrice("pemmle.nothing"), "0");
    EXPECT_FLOAT_EQ(business.GetPrice("pemmle.nothing"), 0);
    EXPECT_EQ(Last("PlayerException").params["info"], "GetPrice_IapItems_NUll");
    EXPECT_EQ(Sent(), Names{"PlayerException"});

    DataManager::ShopData().SetPurchasedItems({{"pemmle.offer1", 2}, {"pemmle.offer2", 1}});
    // The shop's prices give 2 x 1.99 + 4.99 = 8.97, which disagrees with the 10 set here. The sum
    // from the purchases wins, and the report carries both numbers.
    business.SetPlayerCostMoney(10);
    EXPECT_FLOAT_EQ(business.PlayerCostMoney(), 8.97f);
    EXPECT_EQ(Last("PlayerCostMoneyErrorReport").params["numb1"], "10");
    EXPECT_EQ(Last("PlayerCostMoneyErrorReport").params["numb2"], "8.97");
    EXPECT_EQ(Sent(), Names{"PlayerCostMoneyErrorReport"});
}

TEST_F(GameParts, TheTileGamesPacksArePricedByItsShopAndACountUnderNoProductIsNot) {
    BusinessData& business = DataManager::BusinessData();
    EXPECT_EQ(business.GetStringPrice("pemmle.tile.normal_pack"), "3.99");

    // Saves of the time when packs were not told apart hold them under the empty id.
    DataManager::ShopData().SetPurchasedItems({{"", 2}, {"pemmle.tile.normal_pack", 1}, {"pemmle.offer1", 1}});
    // 3.99 and 1.99 make 5.98. The two under the empty id add nothing and are not reported as an
    // unknown product either.
    EXPECT_FLOAT_EQ(business.PlayerCostMoney(), 5.98f);
    EXPECT_THAT(Sent(), testing::IsEmpty());
}

TEST_F(GameParts, InTheTileSceneTheLevelIsTheTileGamesOwn) {
    const LevelData& levels = DataManager::LevelData();
    EXPECT_EQ(levels.GetCurrentLevelNum(), -1) << "no scene, no level";
    Scenes::Load(SceneNames::kTile);
    // Gives the scene time to load and its objects time to start before the level is asked for.
    Frames(3);
    // Stops the test here if the scene did not come up, since the comparison below needs its game
    // manager.
    ASSERT_EQ(Scenes::ActiveName(), SceneNames::kTile);
    EXPECT_EQ(levels.GetCurrentLevelNum(), TileGameManager::Instance().PlayingLevelIndex());
}

}  // namespace
}  // namespace pemmle
