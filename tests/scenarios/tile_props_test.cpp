// The tile game's props: each at work in its mode, and the ways to get more.
#include <set>

#include "support/tile_scenario.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;
using namespace tile_scenario;
using testing::ElementsAre;

// Starts a tile level with prepared prefs, taps props and tiles, and judges the outcome by the
// prefs, the saved tile lists and the tiles on screen. PlayWith stocks the props and launches the
// level, Use and TapTile act and then let a second pass, and Stock reads the remaining count back.
// TapSingles fills the bar without making a set, so that a prop has something to work on. Many
// tests then kill and resume the game, or win it, to show that the prop left a state that can be
// saved and played on. The tests share nothing but constants, as each launches its own game.
constexpr char kBar[] = "TileGameSelectDataList";
constexpr char kBoard[] = "TileGameCreateDataList";
constexpr char kRecallArea[] = "TileGameWithdrawDataList";

// Ties a prop to its mode, its button and the pref that holds its stock. The tests compare week as
// a pointer, not as text, so it must come from the shared week constants; a literal with the same
// letters need not compare equal.
struct Prop {
    const char* week;
    std::string button, stockKey;
};

const Prop kUndo{kPlayOnWeek, "Recall", "tileundopropcount"};
const Prop kMagnet{kPlayOnWeek, "Magnet", "tilemagnetitepropcount"};
const Prop kShuffle{kPlayOnWeek, "Shuffle", "tileshufflepropcount"};
const Prop kFlipHint{kFlipWeek, "FlipHint", "tilefliphintpropcount"};
const Prop kFreeze{kFlipWeek, "TimeFreeze", "tiletimefreezepropcount"};
const Prop kShowAll{kFlipWeek, "ShowAll", "tileflipshowblockpropcount"};
const Prop kRestore{kMahjongWeek, "Restore", "tilerestorepropcount"};
const Prop kPairMagnet{kMahjongWeek, "PairMagnet", "tilemagnetnewpropcount"};
const Prop kPairHint{kMahjongWeek, "PairHint", "tilehintnewpropcount"};
// Holds copies of the props above, so those must be defined first: objects in one source file are
// initialised in the order they are written.
const Prop kProps[] = {kUndo, kMagnet, kShuffle, kFlipHint, kFreeze, kShowAll, kRestore, kPairMagnet, kPairHint};

/// A level that is ready for taps, with that many of every prop.
RunningGame PlayWith(const char* week, int stock, int level = 4) {
    LaunchSetup setup = AtTileLevel(week, level);
    // Props of the other modes are stocked too, which lets one helper serve all three weeks. A
    // stock of 0 writes the keys as well, and Stock can then read them.
    for (const Prop& prop : kProps) setup.prefs[prop.stockKey] = stock;
    RunningGame game = Play(setup);
    game.WaitForButton("Back");
    return game;
}

// Reads fresh prefs at each call. The key must exist, because a missing one yields a json null,
// and converting that to int throws.
int Stock(RunningGame& game, const Prop& prop) {
    return game.Prefs()[prop.stockKey];
}

// The second of waiting lets the prop take effect before the next check. Tests that want to act
// while tiles are still moving call Tap on the button directly.
void Use(RunningGame& game, const Prop& prop) {
    game.Tap(prop.button);
    game.Wait(1);
}

void TapTile(RunningGame& game, const json& tile) {
    game.Tap(tile["x"], tile["y"]);
    game.Wait(1);
}

// Needs at least one free tile, since begin() of an empty map must not be dereferenced. The tile
// is returned as a copy, as the map is gone once the call ends.
json FirstFreeTile(RunningGame& game) {
    return FreeTilesByFace(game).begin()->second.front();
}

/// Takes tiles to the bar without completing a set.
void TapSingles(RunningGame& game, int count) {
    for (; count > 0; --count) {
        // The bar and the free tiles are read again in each round, because the previous tap
        // changed both.
        const json bar = Saved(game, kBar);
        const auto faces = FreeTilesByFace(game);
        auto held = [&](const auto& face) { return std::count(bar.begin(), bar.end(), face.first); };
        // Picks the free face that the bar holds least. With 4, 4, 7 in the bar and 4, 7 and 9
        // free, the counts are 2, 1 and 0, so a 9 is taken. A set could be completed only if all
        // free faces were already held twice.
        TapTile(game, std::ranges::min_element(faces, {}, held)->second.front());
    }
}

/// Whether a flip level's clock moves in the next two seconds.
bool ClockRuns(RunningGame& game) {
    // Compares the saved time, not the one on screen. The check itself uses up two seconds, which
    // callers have to count when they time a freeze.
    const json before = game.Prefs()["TileGameRemainingTime"];
    game.Wait(2);
    return game.Prefs()["TileGameRemainingTime"] != before;
}

/// Every different save that a kill between two frames would leave behind.
std::set<json> SavesDuring(RunningGame& game, double seconds) {
    constexpr double kFrame = 1.0 / 30;
    std::set<json> saves;
    // The first save is taken before any waiting, then one follows per thirtieth of a second: 1.2
    // seconds give about 36 samples. The set drops equal ones, so callers resume each different
    // save once.
    for (; seconds > 0; seconds -= kFrame, game.Wait(kFrame)) {
        json prefs = game.Prefs();
        json save;
        for (const char* key : {"TileGameJoinedActivityIds", "TileGameArchiveLevel", kBar, kBoard, kRecallArea}) {
            // Throws when a key is absent, so all five must already be in the prefs when sampling
            // starts.
            save[key] = prefs.at(key);
        }
        saves.insert(save);
    }
    return saves;
}

// The stock of 2 has to last for three uses: the first finds the bar empty and costs nothing, and
// the other two bring it to 0.
TEST(TileProps, UndoParksTheLastTilesWhereTheySurviveAKill) {
    auto game = PlayWith(kPlayOnWeek, 2);
    Use(game, kUndo);
    EXPECT_EQ(Stock(game, kUndo), 2) << "the bar was empty";

    TapSingles(game, 6);
    const json bar = Saved(game, kBar);
    // Tapped without the wait of Use, so the second undo arrives right behind the first.
    game.Tap(kUndo.button);
    Use(game, kUndo);
    std::vector<std::pair<int, int>> parked;
    for (const json& tile : Saved(game, kRecallArea)) parked.emplace_back(tile["col"], tile["card"]);
    // Each undo parks three tiles, the last one first, and the columns go round 0 to 4. The first
    // puts bar[5], bar[4], bar[3] in columns 0, 1, 2; the second puts bar[2], bar[1] in 3 and 4,
    // and bar[0] wraps round to column 0. The list is sorted by column, so bar[0] comes second.
    const std::vector<std::pair<int, int>> expected{{0, bar[5]}, {0, bar[0]}, {1, bar[4]},
                                                    {2, bar[3]}, {3, bar[2]}, {4, bar[1]}};
    EXPECT_EQ(parked, expected);
    EXPECT_EQ(Stock(game, kUndo), 0);

    const json tiles = Tiles(game);
    KillAndResume(game);
    EXPECT_THAT(Tiles(game), testing::UnorderedElementsAreArray(tiles));
    Win(game);
}

TEST(TileProps, TheMagnetTakesAWholeSetFromBarRecallAreaAndBoard) {
    auto game = PlayWith(kPlayOnWeek, 99);
    TapSingles(game, 4);
    Use(game, kUndo);
    // Arming the magnet costs nothing until a tile is picked. A second tap on the button disarms
    // it, which is why the stock is still 99 after two taps.
    Use(game, kMagnet);
    Use(game, kShuffle);
    Use(game, kMagnet);
    EXPECT_EQ(Stock(game, kShuffle), 99) << "refused while the magnet is armed";
    EXPECT_EQ(Stock(game, kMagnet), 99) << "put away again";

    const auto count = Tiles(game).size();
    // Undo parked three of the four tiles, so one is left in the bar. Picking it takes that tile
    // and two more of its face; Tiles does not count the bar, hence count - 2.
    Use(game, kMagnet);
    game.Tap(66, 730);  // the tile in the bar
    KillAndResume(game);
    EXPECT_EQ(Saved(game, kBar), json::array());
    EXPECT_EQ(Tiles(game).size(), count - 2);

    while (!Tiles(game).empty()) {
        game.Tap(kMagnet.button);
        TapTile(game, FirstFreeTile(game));
    }
    game.WaitForPage("UITileGameSuccess");
    // The count tiles and the one in the bar went in threes. With a count of 35, that is 36 / 3 =
    // 12 uses, leaving 87.
    EXPECT_EQ(Stock(game, kMagnet), 99 - static_cast<int>(count + 1) / 3);
}

TEST(TileProps, TheShuffleMovesTilesBetweenThePlacesAndSavesThem) {
    auto game = PlayWith(kPlayOnWeek, 2);
    TapSingles(game, 4);
    game.Tap(kUndo.button);  // its tiles are still in the air
    Use(game, kShuffle);
    game.Wait(1);
    // Taken after the first shuffle has settled, so the comparison below covers the second one
    // alone.
    const json before = Tiles(game);
    Use(game, kShuffle);
    game.Wait(1);
    const json after = Tiles(game);

    // Reduces the tiles to some of their keys. A multiset ignores order but keeps duplicates, so
    // the faces and the places can each be shown unchanged while their pairing, checked last, has
    // to differ.
    auto only = [](const json& tiles, std::vector<const char*> keys) {
        std::multiset<std::vector<json>> values;
        for (const json& tile : tiles) {
            std::vector<json> row;
            for (const char* key : keys) row.push_back(tile[key]);
            values.insert(row);
        }
        return values;
    };
    EXPECT_EQ(only(after, {"face"}), only(before, {"face"}));
    EXPECT_EQ(only(after, {"x", "y", "free"}), only(before, {"x", "y", "free"}));
    EXPECT_NE(only(after, {"x", "y", "face"}), only(before, {"x", "y", "face"}));
    // Two free tiles of the face in the bar are enough to complete its set of three, so a shuffle
    // must leave a move that can be made.
    EXPECT_GE(FreeTilesByFace(game)[Saved(game, kBar)[0]].size(), 2u);
    EXPECT_EQ(Stock(game, kShuffle), 0);

    KillAndResume(game);
    EXPECT_THAT(Tiles(game), testing::UnorderedElementsAreArray(after));
    Win(game);
}

TEST(TileProps, SlowALevelKilledAtAnyFrameOfAMoveResumesAndIsWon) {
    const std::pair<const char*, std::function<void(RunningGame&)>> moves[] = {
        {"a triple", [](RunningGame& game) { TapEquals(game, 3); }},
        {"undo", [](RunningGame& game) { game.Tap(kUndo.button); }},
        {"shuffle", [](RunningGame& game) { game.Tap(kShuffle.button); }},
        {"magnet",
         [](RunningGame& game) {
             game.Tap(kMagnet.button);
             const json tile = FirstFreeTile(game);
             // Taps without the wait of TapTile, so that sampling starts while the set is still on
             // its way.
             game.Tap(tile["x"], tile["y"]);
         }},
    };
    for (const auto& [name, move] : moves) {
        auto game = PlayWith(kPlayOnWeek, 99, /*level=*/2);
        TapSingles(game, 2);
        // Tiles leaves out the bar, so the two tiles just taken are added to get the total in
        // play.
        const std::size_t tiles = Tiles(game).size() + 2;
        move(game);
        for (const json& store : SavesDuring(game, 1.2)) {
            SCOPED_TRACE(name);
            LaunchSetup setup = AtTileLevel(kPlayOnWeek, 2);
            // Lays the five sampled keys over a fresh setup, as if the game had been killed at
            // that frame.
            setup.prefs.update(store);
            auto resumed = Play(setup);
            const std::size_t left = Tiles(resumed).size() + Saved(resumed, kBar).size();
            // A move is saved whole or not at all: either no tile is gone or a full set of three
            // is. A total such as tiles - 1 would mean a half-saved move.
            EXPECT_THAT(left, testing::AnyOf(tiles, tiles - 3));
            // Two tiles or more have left the board by now, while a new deal would have all of
            // them on it.
            EXPECT_LT(Saved(resumed, kBoard).size(), tiles) << "it began anew";
            Win(resumed);
        }
    }
}

TEST(TileProps, FlipPropsShowFacesAndHoldTheClock) {
    auto game = PlayWith(kFlipWeek, 2);
    Use(game, kFlipHint);
    const json board = Saved(game, kBoard);
    EXPECT_EQ(std::count_if(board.begin(), board.end(), [](const json& tile) { return tile["isPropShow"] == true; }),
              4);
    EXPECT_TRUE(ClockRuns(game));

    Use(game, kFreeze);
    EXPECT_FALSE(ClockRuns(game));
    for (const char* refused : {"ShowAll", "TimeFreeze", "PropShop", "Back"}) game.Tap(refused);
    EXPECT_THAT(game.Pages(), ElementsAre("UITileGameMain"));
    // Use and ClockRuns have already spent three seconds of the freeze, so this brings it to ten.
    game.Wait(7);
    EXPECT_TRUE(ClockRuns(game));

    Use(game, kShowAll);
    EXPECT_FALSE(ClockRuns(game));
    game.Wait(1);
    EXPECT_TRUE(ClockRuns(game));
    // One use of each from a stock of 2 leaves 1, which also proves that the taps refused during
    // the freeze cost nothing.
    for (const Prop& prop : {kFlipHint, kFreeze, kShowAll}) EXPECT_EQ(Stock(game, prop), 1) << prop.button;
    Win(game);
}

TEST(TileProps, MahjongPropsMarkRestoreAndPullPairs) {
    auto game = PlayWith(kMahjongWeek, 99, /*level=*/1);  // the one deal that is not left to chance
    const json dealt = Tiles(game);
    Use(game, kPairHint);
    EXPECT_EQ(Stock(game, kPairHint), 98);

    ASSERT_TRUE(TapEquals(game, 2));
    // Three taps on Restore cost one prop: the first comes too early, the second brings the pair
    // back, and the third finds nothing to restore.
    Use(game, kRestore);
    EXPECT_EQ(Tiles(game).size(), dealt.size() - 2) << "the pair was still in the air";
    Use(game, kRestore);
    Use(game, kRestore);
    EXPECT_THAT(Tiles(game), testing::UnorderedElementsAreArray(dealt));
    EXPECT_EQ(Stock(game, kRestore), 98);

    TapTile(game, FirstFreeTile(game));
    game.Tap(kPairMagnet.button);
    TapTile(game, FirstFreeTile(game));  // the selected one
    EXPECT_EQ(Tiles(game).size(), dealt.size() - 2);
    EXPECT_EQ(Stock(game, kPairMagnet), 98);

    while (!FreeTilesByFace(game).empty() && game.HasButton(kPairMagnet.button)) {
        game.Tap(kPairMagnet.button);
        TapTile(game, FirstFreeTile(game));
    }
    game.WaitForPage("UITileGameSuccess");
}

TEST(TileProps, TheMagnetLeavesNoSelectionForTheNextTileToPairWith) {
    auto game = PlayWith(kMahjongWeek, 1, /*level=*/2);
    const auto count = Tiles(game).size();
    const auto faces = FreeTilesByFace(game);
    // The face with the most free tiles is chosen because a third one must still be free after the
    // magnet has pulled a pair; otherwise at() below throws.
    const auto& [face, tiles] = *std::ranges::max_element(faces, {}, [](const auto& f) { return f.second.size(); });
    TapTile(game, tiles[0]);
    game.Tap(kPairMagnet.button);
    game.Tap(tiles[0]["x"], tiles[0]["y"]);

    // At once, while the tile that was selected is still on screen.
    const json next = FreeTilesByFace(game).at(face).front();
    TapTile(game, next);
    // Had the old selection survived, this tap would have matched it and removed more than the
    // magnet's two tiles.
    EXPECT_EQ(Tiles(game).size(), count - 2);
}

TEST(TileProps, EachModesGuideHandsOutTwoOfItsPropsOnce) {
    const std::pair<const char*, std::string> modes[] = {
        {kPlayOnWeek, "Props"}, {kFlipWeek, "FlipProps"}, {kMahjongWeek, "MajiangProps"}};
    for (const auto& [week, guide] : modes) {
        SCOPED_TRACE(guide);
        auto game = Play(AtTileLevel(week, 2).With("TileGameGuide" + guide, 1));
        FollowGuide(game);
        if (week == kFlipWeek) EXPECT_TRUE(ClockRuns(game));
        KillAndResume(game);
        game.WaitForButton("Back");
        // A second handout after the restart would show as 4. The default of 0 covers props whose
        // key was never written.
        for (const Prop& prop : kProps) EXPECT_EQ(game.Prefs().value(prop.stockKey, 0), prop.week == week ? 2 : 0);
    }
}

TEST(TileProps, SlowAnEmptyStockLeadsToThePackOfThatProp) {
    for (const char* week : {kPlayOnWeek, kFlipWeek, kMahjongWeek}) {
        auto game = PlayWith(week, 0);
        const json dealt = Tiles(game);
        for (const Prop& prop : kProps) {
            if (prop.week != week) continue;
            game.Tap(prop.button);
            game.Tap("$0.99");
            game.Tap("Confirm");
            game.Tap("Claim");
            game.WaitForButton("Back");
            EXPECT_EQ(Stock(game, prop), 3) << prop.button;
        }
        EXPECT_THAT(game.Pages(), ElementsAre("UITileGameMain"));
        EXPECT_THAT(Tiles(game), testing::UnorderedElementsAreArray(dealt));
        if (week == kFlipWeek) EXPECT_TRUE(ClockRuns(game));
    }
}

TEST(TileProps, TheShopSellsEachPackALimitedNumberOfTimesAnActivity) {
    constexpr char kPack[] = "pemmle.tile.normal_pack";
    const std::string card = std::string(kPack) + "/Panel";
    // One purchase is left and there are no coins, so a single pack uses up the limit and the 300
    // coins below come from it alone.
    auto game = Play(AtTileLevel(kPlayOnWeek, 2).WithCoins(0).With("TileActivityId", 4).With(kPack, 1));
    game.Tap("PropShop");
    game.SetNetwork(false);
    game.Tap(card);
    game.WaitForText("There is no networking.");
    game.SetNetwork(true);
    game.Tap(card);
    // Cancelling must not use up the last purchase, or the Confirm that follows could not succeed.
    game.Tap("Cancel");
    game.Tap(card);
    game.Tap("Confirm");
    game.Tap("Claim");
    game.Tap("PropShop");
    EXPECT_EQ(game.Coins(), 300);
    EXPECT_EQ(Stock(game, kMagnet), 4);
    EXPECT_EQ(game.Prefs()["TileGameTimeScaleRemaining"], 3);
    game.Tap(card);
    game.WaitForText("The purchase is not available.");

    game.Relaunch(7 * 24h);
    game.WaitForHome();
    game.Tap("TileEntrance");
    game.Tap("PropShop");
    game.WaitForPage("UITilePropShop");
    EXPECT_EQ(game.Prefs()[kPack], 99);
}

TEST(TileProps, APackBoughtIsCountedUnderItsIdAndSpentAtItsPrice) {
    constexpr char kPack[] = "pemmle.tile.normal_pack";
    auto game = Play(AtTileLevel(kPlayOnWeek, 2).With("TileActivityId", 4));
    game.Tap("PropShop");
    game.Tap(std::string(kPack) + "/Panel");
    game.Tap("Confirm");
    game.Tap("Claim");
    EXPECT_EQ(json::parse(game.Prefs().value("PurchasedItem", "null")), (json{{kPack, 1}}));

    // Clears the log so that the events below come from the relaunch, not from the purchase
    // itself.
    game.ClearLog();
    game.Relaunch();
    game.WaitForHome();
    const std::vector<json> spent = game.Events("Max_Pay");
    ASSERT_EQ(spent.size(), 1);
    EXPECT_EQ(spent[0]["value"], "3.99");
    EXPECT_THAT(game.Events("PlayerException"), testing::IsEmpty()) << "every product bought has a price";
}

TEST(TileProps, AVideoEarnsOneOfAPropADay) {
    // The last watch was on this day of the month before.
    const json record{{"tilePropDatas", {{{"id", 19007}, {"getTimes", 1}, {"getDateTime", "2023-12-09T12:00:00"}}}}};
    // The stored watch has today's day number but another month, so a comparison of day numbers
    // alone would wrongly refuse the video.
    auto game = Play(AtTileLevel(kFlipWeek, 4).With("ADVIDEOTILEGETPROP", record.dump()));
    auto turnDownThePack = [&] {
        game.Tap(kFreeze.button);
        game.Tap("CloseButton");
        game.Wait(1);
    };
    turnDownThePack();
    EXPECT_FALSE(ClockRuns(game));
    game.Tap("Watch");
    // A skipped video earns nothing and does not count as the day's watch, so the next offer can
    // still be accepted.
    game.Tap("SkipVideo");
    game.Wait(1);
    EXPECT_TRUE(ClockRuns(game));

    turnDownThePack();
    game.Tap("Watch");
    game.Tap("Claim");
    game.WaitForButton("Back");
    EXPECT_EQ(Stock(game, kFreeze), 1);

    Use(game, kFreeze);
    // Lets the freeze run out first, because the button is refused while the clock is held.
    game.Wait(10);
    turnDownThePack();
    EXPECT_THAT(game.Pages(), ElementsAre("UITileGameMain"));
    game.JumpClock(24h);
    turnDownThePack();
    game.WaitForPage("UITileWatchAds");
}

}  // namespace
}  // namespace pemmle
