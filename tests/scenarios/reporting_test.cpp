// What a first start, a win, a hint and a purchase report, and what is never reported twice.
#include "support/report_rows.h"
#include "support/scenario.h"

namespace pemmle {
namespace {

TEST(Reporting, AFirstStartRegistersTheInstallOnce) {
    auto game = Launch(NewPlayer());
    game.WaitForLevel();
    game.Relaunch();
    game.Wait(6);

    for (const char* once : {"UserPool", "BaseData", "notificationPop"})
        EXPECT_EQ(PostedRows(game, once).size(), 1) << once;
    for (const char* each : {"UserActive", "UserActiveNEW"}) EXPECT_EQ(PostedRows(game, each).size(), 2) << each;
    EXPECT_EQ(PostedRows(game, "UserPool").at(0)["is_new"], "1");
    EXPECT_EQ(PostedRows(game, "BaseData").at(0)["ChannelType"], "0");
}

TEST(Reporting, APaidHintAndAWinGiveTheirRows) {
    auto game = Launch(AtLevel(7).WithCoins(100).With("normalhint_remain_count", 0));
    game.EnterLevel();
    game.Tap("NormalHint");
    game.Wait(2);
    game.WinLevel();
    game.Wait(2);

    ASSERT_EQ(PostedRows(game, "HintConsumeNew").size(), 1);
    auto hint = PostedRows(game, "Ddl_HintConsumeNew").at(0);
    EXPECT_EQ(hint["hintType"], "hint1");
    EXPECT_EQ(hint["spendCoin"], 25);
    EXPECT_EQ(hint["levelNum"], 7);
    EXPECT_EQ(PostedRows(game, "CoinConsumeNew").at(0)["leftCoin"], "75");

    ASSERT_EQ(PostedRows(game, "LevelPass").size(), 1);
    EXPECT_EQ(PostedRows(game, "LevelPass")[0]["CustomsState"], 1);
    EXPECT_EQ(PostedRows(game, "LevelPass")[0]["sceneName"], "normal");
}

TEST(Reporting, APurchaseGivesItsThreeRows) {
    auto game = Launch(AtLevel(3).WithCoins(100));
    game.WaitForHome();
    game.Tap("RubyBalance");
    game.Tap("pemmle.coins1/Buy");
    game.Tap("Confirm");
    game.WaitForWindow("ShopSuccessDialog.prefab");

    auto purchase = PostedRows(game, "UserBuyNew").at(0);
    EXPECT_EQ(purchase["leftCoin"], 100);
    EXPECT_EQ(purchase["buyLeftCoin"], 340);
    EXPECT_EQ(purchase["payTimes"], 1);
    EXPECT_EQ(PostedRows(game, "UserBuy").at(0)["item_price"], "0.99");
    EXPECT_EQ(PostedRows(game, "UserPayInfo").at(0)["money"], "0.99");
}

}  // namespace
}  // namespace pemmle
