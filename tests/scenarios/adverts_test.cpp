// Videos pay once and only when watched; interstitials and the banner keep their limits.
#include "support/report_rows.h"
#include "support/scenario.h"
#include "support/tile_scenario.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;

constexpr int kStartCoins = 100;
constexpr int kVideoCoins = 25;
// The tests stay clear of the limit itself: they start two levels below it or one above.
constexpr int kFirstInterstitialLevel = 30;
constexpr char kBanner[] = "A banner advert";

LaunchSetup Player(int level) {
    return AtLevel(level).WithCoins(kStartCoins);
}

RunningGame InLevel(LaunchSetup setup) {
    auto game = Launch(std::move(setup));
    game.EnterLevel();
    return game;
}

/// The button comes up after a minute in the level.
RunningGame WithVideoOnOffer(LaunchSetup setup) {
    auto game = InLevel(std::move(setup));
    game.Wait(61);
    return game;
}

void ClaimGift(RunningGame& game) {
    // The window is awaited at both ends, so on return the claim is finished and the next tap
    // cannot land on the gift.
    game.WaitForWindow("GiftDialog.prefab");
    game.Tap("Claim");
    game.WaitForWindowToClose("GiftDialog.prefab");
}

/// Wins the level and goes on to the next. Answers whether an interstitial came between.
bool WinShowsInterstitial(RunningGame& game) {
    // Expects the game to be in a level and leaves it in the next one, with any advert closed, so
    // calls can follow one another. The button is looked for 1.5 seconds after the claim.
    game.WinLevel();
    game.Tap("ClaimButton");
    game.Wait(1.5);
    bool shown = game.HasButton("CloseAdvert");
    if (shown) game.Tap("CloseAdvert");
    game.WaitForLevel();
    return shown;
}

TEST(Adverts, TheVideoInALevelPaysOnceAndIsReported) {
    auto game = WithVideoOnOffer(Player(9));
    game.Tap("GameTV");
    ClaimGift(game);
    // Leaves time for a second payment or a second offer to turn up before the checks.
    game.Wait(5);
    EXPECT_EQ(game.Coins(), kStartCoins + kVideoCoins);
    EXPECT_FALSE(game.HasButton("GameTV"));

    auto rows = PostedRows(game, "ad_video_complete");
    // Asserted and not just expected, since the lines below index the first row.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["address"], "main_game_video");
    EXPECT_EQ(rows[0]["adcount"], "1");
    EXPECT_EQ(PostedRows(game, "RewardAD").at(0)["ecpm"], 12.5);
}

TEST(Adverts, TheVideosCoinsAreCountedAsTheyLand) {
    auto game = WithVideoOnOffer(Player(9));
    game.Tap("GameTV");
    game.WaitForWindow("GiftDialog.prefab");
    // ClaimGift is not used here, as it would wait for the window to close and miss the counter
    // while the coins are still landing.
    game.Tap("Claim");
    game.ExpectTheCoinCounterToFollowItsCoins();
    EXPECT_EQ(game.Coins(), kStartCoins + kVideoCoins);
}

TEST(Adverts, ASkippedOrFailedVideoPaysNothing) {
    auto skipped = WithVideoOnOffer(Player(9));
    skipped.Tap("GameTV");
    skipped.Tap("SkipVideo");
    skipped.Wait(5);
    // Not even the gift window may be left open after a skip, nor a notice.
    EXPECT_THAT(skipped.Windows(), testing::IsEmpty());
    EXPECT_EQ(skipped.Coins(), kStartCoins);

    auto failed = WithVideoOnOffer(Player(9).WithSetting("adverts.failToShow", true));
    failed.Tap("GameTV");
    failed.WaitForText("Play failed. Please try again.");
    EXPECT_EQ(failed.Coins(), kStartCoins);
    EXPECT_EQ(PostedRows(failed, "ad_video_fail").size(), 1);
}

// A player who says that videos never play can send the log of a release.
TEST(Adverts, AVideoThatFailsToPlayIsLoggedInARelease) {
    auto game = WithVideoOnOffer(Player(9).WithSetting("adverts.failToShow", true));
    game.Tap("GameTV");
    game.WaitForText("Play failed. Please try again.");
    // The log is read after the game has ended. The matcher takes exactly one line, so a failure
    // logged twice would fail the test as well.
    game.Quit();
    EXPECT_THAT(game.LogLines("OnRewardVideoAdShowFail"),
                testing::ElementsAre(testing::HasSubstr("[info] OnRewardVideoAdShowFail ")));
}

TEST(Adverts, WithNoVideoLoadedNoneIsOffered) {
    // The minute in the level has passed as usual; with no fill, time alone must not bring the
    // button up.
    auto game = WithVideoOnOffer(Player(9).WithSetting("adverts.fill", false));
    EXPECT_FALSE(game.HasButton("GameTV"));
}

TEST(Adverts, LeavingTheShopOffersAVideoThatThenCoolsDown) {
    auto game = Launch(Player(9));
    game.WaitForHome();
    // Opens and leaves the shop, and answers whether a video was offered on the way out.
    auto visitShop = [&] {
        game.Tap("RubyBalance");
        game.Tap("CloseButton");
        game.Wait(1.5);
        return game.HasWindow("RewardVideoDialog.prefab");
    };
    ASSERT_TRUE(visitShop());
    game.Tap("WatchButton");
    ClaimGift(game);
    EXPECT_EQ(game.Coins(), kStartCoins + kVideoCoins);
    EXPECT_FALSE(visitShop());
    // The visit just before was refused, so it is the 61 seconds that bring the offer back.
    game.JumpClock(61s);
    EXPECT_TRUE(visitShop());
}

TEST(Adverts, AfterTheGameHasRestartedAVideoStillPaysOnce) {
    using namespace std::chrono_literals;
    auto game = Launch(Player(9));
    game.WaitForHome();
    // Each round leaves the game in the background for just over two hours, after which it goes
    // through the Init scene again. Two rounds are played so that a listener left behind by each
    // start would show: the coins would come to more than 125, or the video would be reported more
    // than once.
    for (int restart = 0; restart < 2; ++restart) {
        game.SetFocus(false);
        game.JumpClock(2h + 1s);
        game.SetFocus(true);
        game.WaitForScene("Init");
        game.WaitForHome();
    }
    game.Tap("RubyBalance");
    game.Tap("CloseButton");
    game.Tap("WatchButton");
    ClaimGift(game);
    game.Wait(2);
    EXPECT_EQ(game.Coins(), kStartCoins + kVideoCoins);
    EXPECT_EQ(PostedRows(game, "ad_video_complete").size(), 1);
}

TEST(Adverts, AVideosCoinsAreKeptFromItsEndWhateverBecomesOfItsWindow) {
    // Each entry launches its own game, so the two halves of the loop below begin with the same
    // 100 coins.
    const struct {
        const char* where;
        std::function<RunningGame()> watch;  ///< up to the gift window
    } videos[] = {
        {"in a level",
         [] {
             auto game = WithVideoOnOffer(Player(9));
             game.Tap("GameTV");
             return game;
         }},
        {"after the shop",
         [] {
             auto game = Launch(Player(9));
             game.WaitForHome();
             game.Tap("RubyBalance");
             game.Tap("CloseButton");
             game.Tap("WatchButton");
             return game;
         }},
    };
    for (const auto& [where, watch] : videos) {
        SCOPED_TRACE(where);
        auto game = watch();
        game.WaitForWindow("GiftDialog.prefab");
        // 100 and 25 make 125 as soon as the video has ended, while the gift still waits to be
        // claimed.
        EXPECT_EQ(game.Coins(), kStartCoins + kVideoCoins) << "before the claim";
        // The game is killed with the gift unclaimed. The coins must already be in the save, and
        // the window must not come back, or they could be claimed again.
        game.Kill();
        game.Relaunch();
        game.WaitForHome();
        game.Wait(2);
        EXPECT_FALSE(game.HasWindow("GiftDialog.prefab"));
        EXPECT_EQ(game.Coins(), kStartCoins + kVideoCoins);

        auto claimed = watch();
        ClaimGift(claimed);
        claimed.Wait(2);
        EXPECT_EQ(claimed.Coins(), kStartCoins + kVideoCoins) << "the claim shows the coins and pays nothing more";
    }
}

TEST(Adverts, InterstitialsKeepTheirLevelAndCoolDown) {
    // Winning level 28 leads to 29, still below the first level with interstitials.
    auto game = InLevel(Player(kFirstInterstitialLevel - 2));
    EXPECT_FALSE(WinShowsInterstitial(game));

    auto later = InLevel(Player(kFirstInterstitialLevel + 1));
    EXPECT_TRUE(WinShowsInterstitial(later));
    // The next win comes straight after the first advert, within the cool-down; the jump of 301
    // seconds then takes the clock past it.
    EXPECT_FALSE(WinShowsInterstitial(later));
    later.JumpClock(301s);
    EXPECT_TRUE(WinShowsInterstitial(later));
    // Three wins but two adverts: the win within the cool-down must not be reported.
    EXPECT_EQ(PostedRows(later, "ad_interstitial_complete").size(), 2);
}

TEST(Adverts, ABeginnerGoesHomeWithoutAnInterstitial) {
    auto game = Launch(Player(3));
    // Goes home twice, so that neither the first return nor a later one brings an advert.
    for (int visit = 0; visit < 2; ++visit) {
        game.EnterLevel();
        game.Back();
        game.Wait(1);
        ASSERT_FALSE(game.HasButton("CloseAdvert"));
    }
}

TEST(Adverts, InterstitialsKeepTheirDailyLimit) {
    constexpr int kDailyLimit = 10;
    auto game = InLevel(Player(kFirstInterstitialLevel + 1));
    for (int shown = 0; shown < kDailyLimit; ++shown) {
        ASSERT_TRUE(WinShowsInterstitial(game)) << shown;
        // Without this jump the cool-down would refuse the next advert and hide the daily limit.
        // Ten jumps make 3010 seconds, far less than a day; the 24 hours further down are what
        // open a new one.
        game.JumpClock(301s);
    }
    EXPECT_FALSE(WinShowsInterstitial(game));
    game.JumpClock(24h);
    EXPECT_TRUE(WinShowsInterstitial(game));
}

TEST(Adverts, TheTileGameWaitsBehindAnInterstitialThatOneTapCloses) {
    using namespace tile_scenario;
    auto game = Play(AtTileLevel(kPlayOnWeek, 8).With("remove_ads", 0).With("TileGameInterCount", 5));
    game.Solve();
    game.WaitForButton("CloseAdvert");
    // Gives the success page time to open too early, if it were not held back by the advert.
    game.Wait(3);
    EXPECT_NE(game.Pages().back(), "UITileGameSuccess") << "the success page opened behind the advert";
    game.Tap("CloseAdvert");
    EXPECT_FALSE(game.HasButton("CloseAdvert"));
    game.WaitForPage("UITileGameSuccess");
}

TEST(Adverts, LeavingTheWindowBehindAnAdvertIsOneTripToTheBackground) {
    auto game = InLevel(Player(kFirstInterstitialLevel + 1));
    game.WinLevel();
    game.Tap("ClaimButton");
    game.WaitForButton("CloseAdvert");
    // Events from the launch and the level are dropped, so the counts below cover only the trip
    // made here.
    game.ClearLog();
    game.SetFocus(false);
    game.Wait(1);
    game.SetFocus(true);
    game.Wait(1);
    EXPECT_THAT(game.Events("Backtogame"), testing::IsEmpty()) << "the game came back while the advert was up";
    game.Tap("CloseAdvert");
    game.WaitForLevel();
    // The return is reported once, after the advert has gone, although both the change of focus
    // and the advert took the player away.
    EXPECT_EQ(game.Events("Backtogame").size(), 1);
}

TEST(Adverts, TheBannerShowsOnlyInLevelsAndNothingShowsAfterAdRemoval) {
    auto game = InLevel(Player(61));
    EXPECT_TRUE(game.HasText(kBanner));
    game.Back();
    game.WaitForHome();
    EXPECT_FALSE(game.HasText(kBanner));

    // The same level as above, where the banner does show, so the purchase is the only difference.
    auto paid = InLevel(Player(61).With("remove_ads", 1));
    EXPECT_FALSE(paid.HasText(kBanner));
    EXPECT_FALSE(WinShowsInterstitial(paid));
}

TEST(Adverts, TheTileGameShowsTheBannerToo) {
    using namespace tile_scenario;
    LaunchSetup setup = AtTileLevel(kPlayOnWeek, 4).With("remove_ads", 0);
    // Lays the main game's progress at level 61 over the tile setup, as the banner is shown to a
    // player that far along.
    setup.prefs.update(AtLevel(61).prefs);
    auto game = Play(setup);
    EXPECT_TRUE(game.HasText(kBanner));
}

}  // namespace
}  // namespace pemmle
