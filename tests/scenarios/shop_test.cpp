// Buying in the shop: what is granted, what the player is told, and what a kill in the middle leaves.
#include "support/scenario.h"

namespace pemmle {
namespace {

using nlohmann::json;

// Buys through the shop of a running game and checks the balance, the windows and the stored
// purchase records. Most tests begin with Shopper's 100 coins, open the shop with InShop or
// OpenShop, and pay with Buy, which ends at the tap on "Confirm". What follows is up to the test:
// wait for the success window, or kill the game to see that the purchase is still granted once.
// Expected balances are the starting coins plus what each product brings.
constexpr int kStartCoins = 100;
constexpr char kShop[] = "EStoreDialog.prefab";
constexpr char kSuccess[] = "ShopSuccessDialog.prefab";
constexpr char kSmallPack[] = "pemmle.coins1/Buy";
constexpr int kSmallPackCoins = 240;

/// Too early in the game for the video that is offered on leaving the shop.
LaunchSetup Shopper() {
    return AtLevel(3).WithCoins(kStartCoins);
}

// Works from the home screen only, so a test that is in a level has to go back first. The short
// wait lets the window settle before a button in it is tapped.
void OpenShop(RunningGame& game) {
    game.WaitForHome();
    game.Tap("RubyBalance");
    game.WaitForWindow(kShop);
    game.Wait(0.5);
}

RunningGame InShop(LaunchSetup setup = Shopper()) {
    auto game = Launch(std::move(setup));
    OpenShop(game);
    return game;
}

// Returns right after confirming, without waiting for the grant, so that callers can kill the game
// or close the shop in between. It needs the store's sheet to appear: where a purchase fails
// before that, tap the button directly.
void Buy(RunningGame& game, const std::string& button) {
    game.Tap(button);
    game.WaitForText("No money is charged");
    game.Wait(0.4);
    game.Tap("Confirm");
}

// The preference holds JSON as text. A key that was never stored reads as null, which is not equal
// to an empty array, so a check against json::array() also proves that the list was written.
json Stored(RunningGame& game, const char* key) {
    return json::parse(game.Prefs().value(key, "null"));
}

TEST(Shop, CoinsAPackAndAdRemovalAreBoughtAndKept) {
    auto game = InShop();
    Buy(game, kSmallPack);
    game.WaitForWindow(kSuccess);
    EXPECT_FALSE(game.HasWindow(kShop));
    EXPECT_TRUE(game.HasText("240"));
    game.Tap("OK");

    OpenShop(game);
    // Read before the pack is bought, so that the check after the relaunch counts only the pack's
    // 5 hints.
    int hints = game.Prefs().value("normalhint_remain_count", 0);
    Buy(game, "pemmle.starter/Buy");
    game.Tap("OK");

    game.Tap("NoAdsButton");
    game.Wait(0.5);
    Buy(game, "pemmle.noads/Buy");
    game.WaitForWindow("RemoveAdSuccessDialog.prefab");

    game.Relaunch();
    game.WaitForHome();
    EXPECT_FALSE(game.HasButton("NoAdsButton"));
    // 100 at the start, 240 from the small pack, 900 from the starter pack and 300 with the ad
    // removal make 1540.
    EXPECT_EQ(game.Coins(), kStartCoins + kSmallPackCoins + 900 + 300);
    EXPECT_EQ(game.Prefs()["normalhint_remain_count"], hints + 5);
    EXPECT_EQ(Stored(game, "PurchasedItem"), (json{{"pemmle.coins1", 1}, {"pemmle.starter", 1}, {"pemmle.noads", 1}}));
    OpenShop(game);
    // The starter pack and the ad removal are sold once and leave the shop after that.
    EXPECT_FALSE(game.HasText("Starter pack"));
    EXPECT_FALSE(game.HasText("No ads"));
}

TEST(Shop, APacksCoinsAreCountedAsTheyLand) {
    auto game = InShop();
    Buy(game, kSmallPack);
    game.ExpectTheCoinCounterToFollowItsCoins();
    EXPECT_EQ(game.Coins(), kStartCoins + kSmallPackCoins);
}

TEST(Shop, TheCoinButtonOpensItAsTheMapsShopAndCountsThePressInALevel) {
    auto sources = [](RunningGame& game) {
        std::vector<std::string> names;
        for (const json& visit : game.Events("shop_popup")) {
            // Events without a source are skipped, because a constant json object must not be
            // indexed with a key it lacks.
            if (visit.contains("source")) names.push_back(visit["source"]);
        }
        return names;
    };
    // With no coins the hint cannot be paid for, so its button leads to the shop.
    auto game = Launch(AtLevel(3).WithCoins(0));
    game.EnterLevel();
    game.Tap("NormalHint");
    game.WaitForWindow(kShop);
    game.Back();
    game.WaitForWindowToClose(kShop);
    // Opening the shop by way of the hint is not a press of the coin button.
    EXPECT_THAT(game.Events("gameplay_btn_shop"), testing::IsEmpty());

    game.Tap("RubyBalance");
    game.WaitForWindow(kShop);
    // The coin button reports "Map" as its source even inside a level. Only the separate event
    // tells the two places apart.
    EXPECT_THAT(sources(game), testing::ElementsAre("NormalHint", "Map"));
    EXPECT_EQ(game.Events("gameplay_btn_shop").size(), 1);
    game.Back();
    game.WaitForWindowToClose(kShop);

    game.Back();
    game.WaitForHome();
    OpenShop(game);
    EXPECT_EQ(sources(game).back(), "Map");
    EXPECT_EQ(game.Events("gameplay_btn_shop").size(), 1) << "the home screen's button is not counted";
}

TEST(Shop, CancellingAndBeingOfflineChangeNothing) {
    auto game = InShop();
    // Buy would confirm the purchase, so the button is tapped directly and the back key answers
    // the store's sheet.
    game.Tap(kSmallPack);
    game.Back();
    game.WaitForText("The purchase was cancelled.");
    EXPECT_TRUE(game.HasWindow(kShop)) << "the back key was for the store's sheet alone";

    game.SetNetwork(false);
    game.Tap(kSmallPack);
    game.WaitForText("Please check your connection and try again later");
    // Without a network the purchase stops before the store's sheet, so there is nothing to
    // confirm.
    EXPECT_FALSE(game.HasButton("Confirm"));

    game.Tap("CloseButton");
    game.WaitForWindowToClose(kShop);
    EXPECT_EQ(game.Coins(), kStartCoins);
    // Neither attempt may leave a pending row behind.
    EXPECT_EQ(Stored(game, "ShopBuyPendingListItem"), json::array());
}

TEST(Shop, EachFailureOfTheStoreHasItsText) {
    // Here asks tells whether the failure comes only after the store's sheet. The first two cases
    // fail before it, and Buy would wait in vain for the sheet's text.
    struct Case {
        const char *setting, *value, *text;
        bool asks;
    };
    const Case cases[] = {
        {"store.failStart", "AppNotKnown", "The store is not ready.", false},
        {"store.unavailable", "pemmle.coins1", "did not go through", false},
        {"store.failPurchase", "PaymentDeclined", "did not go through", true},
        {"store.failPurchase", "DuplicateTransaction", "already been made", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.value);
        auto game = InShop(Shopper().WithSetting(each.setting, each.value));
        each.asks ? Buy(game, kSmallPack) : game.Tap(kSmallPack);
        game.WaitForText(each.text);
        EXPECT_EQ(game.Coins(), kStartCoins);
        // The shop is still open and the pack can be tried again.
        EXPECT_TRUE(game.HasButton(kSmallPack));
    }
}

TEST(Shop, AKillAtAnyFrameGrantsAConfirmedPurchaseOnce) {
    auto game = InShop();
    game.Tap(kSmallPack);
    // Killed while the sheet is still open, before any confirmation, so nothing may be granted
    // later.
    game.Kill();
    game.Relaunch();
    OpenShop(game);
    EXPECT_EQ(game.Coins(), kStartCoins) << "it was never confirmed";

    int killsBeforeTheGrant = 0;
    for (int frames = 0; frames < 3; ++frames) {
        // Each round starts from the balance the last one left: 100, 340, 580, and 820 after the
        // third.
        const int before = game.Coins();
        Buy(game, kSmallPack);
        if (frames > 0) game.Wait(frames / 30.0);
        // Adds 1 when the coins have not arrived by the time of the kill.
        killsBeforeTheGrant += game.Coins() == before;
        game.Kill();
        game.Relaunch();
        OpenShop(game);
        EXPECT_EQ(game.Coins(), before + kSmallPackCoins) << "killed " << frames << " frames after confirming";
    }
    // At least one kill has to fall before the grant. Otherwise the rounds would never show that a
    // relaunch completes a purchase.
    EXPECT_GT(killsBeforeTheGrant, 0);
    // Three confirmed purchases are booked, and the one abandoned at the sheet is not among them.
    EXPECT_EQ(Stored(game, "PurchasedItem"), (json{{"pemmle.coins1", 3}}));
}

TEST(Shop, AnOldPendingRowDoesNotDecideWhatALaterPurchaseGrants) {
    // The row names the same product but 5 coins. The purchase must bring the pack's own 240, so
    // the balance is 340, and neither 105 nor 345.
    auto game = InShop(Shopper().With("ShopBuyPendingListItem", R"([{"ProductID":"pemmle.coins1","ProductCoins":5}])"));
    Buy(game, kSmallPack);
    game.WaitForWindow(kSuccess);
    EXPECT_EQ(game.Coins(), kStartCoins + kSmallPackCoins);
}

TEST(Shop, PurchasesThatWereStartedElsewhereAreDeliveredAndBooked) {
    auto game =
        Launch(Shopper().With("store.unfinished.pemmle.coins1", "a").With("store.unfinished.pemmle.noads", "b"));
    game.WaitForText("Your purchase has been restored.");
    game.WaitForHome();
    // Only the pack adds to the balance, giving 340. The 300 coins that come with buying the ad
    // removal would make it 640.
    EXPECT_EQ(game.Coins(), kStartCoins + kSmallPackCoins) << "restored ad removal brings no coins";
    EXPECT_EQ(Stored(game, "ShopPendingReceiptList"), json::array());

    // A fresh game with the coin pack alone, so that the count of 1 below belongs to that one
    // purchase.
    auto coinsOnly = Launch(Shopper().With("store.unfinished.pemmle.coins1", "a"));
    coinsOnly.WaitForHome();
    EXPECT_EQ(coinsOnly.Prefs()["buy_item"], 1) << "the books are kept without a pay type too";
}

TEST(Shop, TheSuccessWindowSparesAWindowThatWasOpenedMeanwhile) {
    auto game = InShop();
    Buy(game, kSmallPack);
    // Leaves the shop before the success window has come up. The shop is then opened anew, and the
    // success window must appear without closing it: the pack's button is there after "OK".
    game.Wait(0.1);
    game.Back();
    game.WaitForWindowToClose(kShop);
    game.Tap("RubyBalance");
    game.WaitForWindow(kSuccess);
    game.Tap("OK");
    game.WaitForButton(kSmallPack);
}

TEST(Shop, AnOfferCountsDownAndIsSoldOnce) {
    auto game = Launch(Shopper());
    game.WaitForText("Sale");
    OpenShop(game);
    // Waiting for an exact reading shows that the clock runs, starting from close to 48 hours.
    game.WaitForText("47:59:40");
    Buy(game, "Offer2/Buy");
    // Longer than a second, so the countdown has moved on at least once, and the sold offer's
    // button must not be back.
    game.Wait(1.1);
    EXPECT_FALSE(game.HasButton("Offer2/Buy"));
    game.WaitForWindow(kSuccess);
    EXPECT_TRUE(game.HasText("1,900"));
    game.Tap("OK");
    OpenShop(game);
    EXPECT_TRUE(game.HasText("Bought"));
    EXPECT_FALSE(game.HasButton("Offer2/Buy"));

    game.Relaunch();
    OpenShop(game);
    // The grant is checked after the relaunch, so 2000 coins also means that it was stored and not
    // repeated at the start.
    EXPECT_EQ(game.Coins(), kStartCoins + 1900);
    EXPECT_TRUE(game.HasText("Bought"));
    EXPECT_FALSE(game.HasButton("Offer2/Buy"));
    // Buying one offer leaves the other for sale.
    EXPECT_TRUE(game.HasButton("Offer1/Buy"));
}

TEST(Shop, AnOfferBoughtJustBeforeAKillIsGrantedOnceAndThenListedAsSold) {
    for (int frames : {0, 2}) {
        SCOPED_TRACE(frames);
        auto game = Launch(Shopper());
        game.WaitForText("Sale");
        OpenShop(game);
        game.WaitForButton("Offer2/Buy");
        Buy(game, "Offer2/Buy");
        game.Wait(frames / 30.0);
        game.Kill();
        game.Relaunch();
        game.WaitForHome();
        // The grant is completed on the way to the home screen, without the shop being opened.
        EXPECT_EQ(game.Coins(), kStartCoins + 1900);
        // The server hears of it when the progress is next synchronised, and lists it as sold from then on.
        game.Wait(2);
        game.Relaunch();
        OpenShop(game);
        game.WaitForText("Bought");
        EXPECT_FALSE(game.HasButton("Offer2/Buy"));
        EXPECT_EQ(game.Coins(), kStartCoins + 1900);
        // A count of 1 after two relaunches shows that the purchase was not booked again.
        EXPECT_EQ(Stored(game, "PurchasedItem"), (json{{"pemmle.offer2", 1}}));
    }
}

/// Back in the offer's last hour and on the way to a level, which the offer pops up in front of.
RunningGame AtAnOffersLastHour() {
    auto game = Launch(AtLevel(55).WithCoins(kStartCoins));
    // The offer has to be running before time moves on. The relaunch then comes 47 and a half
    // hours later, which leaves about 30 minutes of its 48 hours.
    game.WaitForText("Sale");
    game.Relaunch(std::chrono::hours(47) + std::chrono::minutes(30));
    game.WaitForHome();
    game.Tap("Canvas/PlayButton");
    game.WaitForWindow("Promotion_Normal_Dialog.prefab");
    return game;
}

TEST(Shop, AnOfferPopsUpInItsLastHourAndCanBeBoughtThere) {
    auto game = AtAnOffersLastHour();
    game.Wait(0.5);
    Buy(game, "Item/Buy");
    game.Tap("OK");
    // The tap on "PlayButton" was held up by the offer, and closing the success window lets it go
    // on to the level.
    game.WaitForLevel();
    EXPECT_EQ(game.Coins(), kStartCoins + 700);
    EXPECT_EQ(game.Prefs()["P_PopupTimesPerDay"], 1);
}

TEST(Shop, AClosedOfferFliesIntoTheCoinDisplay) {
    auto game = AtAnOffersLastHour();
    game.Wait(1);
    // Takes the first line of the object's tree, reads its left, top, width and height, and
    // returns the middle. A box at [100,200 40x20] gives 120, 210.
    auto middleOf = [&](const std::string& name) {
        const std::string line = game.Send("tree " + name)["tree"].at(0);
        int left = 0, top = 0, width = 0, height = 0;
        std::sscanf(line.c_str() + line.find(" ["), " [%d,%d %dx%d]", &left, &top, &width, &height);
        return std::pair{left + width / 2.0, top + height / 2.0};
    };
    // The coin display is the fixed target. Every distance below is measured to this one point.
    const auto coins = middleOf("RubyBalance");
    auto distance = [&](std::pair<double, double> point) {
        return std::hypot(point.first - coins.first, point.second - coins.second);
    };
    const double before = distance(middleOf("Promotion_Normal_Dialog.prefab/Panel"));

    game.Tap("Promotion_Normal_Dialog.prefab/Panel/CloseButton");
    game.Wait(0.1);
    const nlohmann::json window = game.Send("tree Promotion_Normal_Dialog.prefab")["tree"];
    EXPECT_TRUE(std::ranges::any_of(window, [](const nlohmann::json& line) {
        // Two leading spaces mark a direct child of the window, and an object that is switched off
        // has "(inactive)" at the end of its line.
        const std::string text = line;
        return text.starts_with("  Dim [") && text.ends_with("(inactive)");
    })) << "the dimming goes at once";
    const double early = distance(middleOf("Promotion_Normal_Dialog.prefab/Panel"));
    game.Wait(0.3);
    const double late = distance(middleOf("Promotion_Normal_Dialog.prefab/Panel"));
    EXPECT_LT(late, early);
    EXPECT_LT(before - early, early - late) << "slow at first, then faster";
    game.WaitForWindowToClose("Promotion_Normal_Dialog.prefab");
    // Closing the offer buys nothing, although the window flies to the coins.
    EXPECT_EQ(game.Coins(), kStartCoins);
}

TEST(Shop, EachTestGroupStartsWithTheCoinsOfItsSheet) {
    // The balance is stored once it first changes, so the coin display shows the sheet's number.
    for (const auto& [randId, coins, otherCoins] : {std::tuple{10, "200", "300"}, std::tuple{70, "300", "200"}}) {
        // No coins are set here, unlike in the other tests, so that the balance comes from the
        // group: 10 falls in A with 200 coins, 70 in B with 300.
        auto game = Launch(AtLevel(3).With("ABTestingRandId_New", randId));
        game.WaitForHome();
        EXPECT_TRUE(game.HasText(coins)) << "group " << (randId < 50 ? "A" : "B");
        EXPECT_FALSE(game.HasText(otherCoins));
        game.Tap("PlayButton");
        game.WaitForLevel();
        EXPECT_TRUE(game.HasText(coins)) << "in a level";

        // Stored at once, so that a new player whose group is drawn again at the next start keeps them.
        EXPECT_EQ(game.Coins(), std::stoi(coins));
    }
}

TEST(Shop, TheRemoveAdsWindowNamesItsCoins) {
    auto game = InShop();
    Buy(game, "pemmle.noads/Buy");
    game.WaitForWindow("RemoveAdSuccessDialog.prefab");
    // The whole sentence is compared, so a change of its wording or of the 300 coins has to be
    // made here too.
    EXPECT_TRUE(
        game.HasText("The ads are gone for good, and 300 coins are yours. You can still choose to watch a video "
                     "for a reward."));
}

TEST(Shop, TheSettingPicksTheLayoutThatSellsTheCurrentOfferAlone) {
    // A null layout leaves the setting out, and older says which of the two layouts must come up.
    // An unknown name has to fall back to the newer one, like no setting at all.
    struct Case {
        const char* layout;
        bool older;
    };
    for (auto [layout, older] : {Case{nullptr, false}, Case{"EStoreDialog", false}, Case{"EStoreDialogAToD", true},
                                 Case{"NoSuchShop", false}}) {
        SCOPED_TRACE(layout ? layout : "the default");
        auto setup = Shopper();
        if (layout) setup = setup.WithSetting("shop.layout", layout);
        auto game = Launch(setup);
        game.WaitForText("Sale");
        OpenShop(game);
        EXPECT_EQ(game.HasText("LIMITED  TIME:      47:59"), older);
        EXPECT_EQ(game.HasButton("pemmle.offer1/Buy"), older);
        EXPECT_EQ(game.HasButton("Offer1/Buy"), !older);
        EXPECT_EQ(game.HasText("Limited offers"), !older);
        // Both report the opening, but the data SDK, whose event names the visit's test group, hears only of the newer.
        auto opened = game.Events("shop_popup");
        // The bool serves as the expected count: one such event for the newer layout, none for the
        // older.
        EXPECT_EQ(std::ranges::count_if(opened, [](const json& params) { return params.contains("ABtest"); }), !older);
        EXPECT_EQ(std::ranges::count_if(opened, [](const json& params) { return params.contains("source"); }), 1);
        // The purchase below goes through the older layout's single offer, so the rounds with the
        // newer one end here.
        if (!older) continue;

        // The one offer is the current one, and it is sold as an offer of the shop.
        EXPECT_FALSE(game.HasButton("pemmle.offer2/Buy"));
        Buy(game, "pemmle.offer1/Buy");
        game.WaitForWindow(kSuccess);
        EXPECT_EQ(game.Coins(), kStartCoins + 700);
        EXPECT_EQ(Stored(game, "PurchasedItem"), (json{{"pemmle.offer1", 1}}));
        game.Tap("OK");
        OpenShop(game);
        // The sold offer gives up its place, so the older layout moves from the first offer to the
        // second without a relaunch.
        EXPECT_FALSE(game.HasButton("pemmle.offer1/Buy"));
        EXPECT_TRUE(game.HasButton("pemmle.offer2/Buy")) << "the next offer of the list is the current one";
    }
}

}  // namespace
}  // namespace pemmle
