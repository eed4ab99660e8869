// No guide, bubble, toast or button lies over a square of the board, a letter of the wheel, a tile or a control beside
// them, at any of the window's shapes, but for what a guide asks the player to tap or frames. The driver's `covers`
// says what lies over what.
#include <algorithm>
#include <cstdio>
#include <functional>

#include "support/tile_scenario.h"

namespace pemmle {
namespace {

using nlohmann::json;
using namespace tile_scenario;

/// A seed whose level start brings the bees' offer.
constexpr int kBeesSeed = 2;

constexpr std::pair<int, int> kShapes[] = {{540, 960}, {540, 1200}, {720, 960}, {1080, 1920}};

/// A covering that a guide means: what lies over the thing that it asks the player to tap. `over` and `under` are
/// parts of the paths; with `beneath`, only a thing whose middle lies inside that object counts as the target.
struct Target {
    std::string over;
    const char* under;
    const char* beneath = nullptr;
};

struct Pixels {
    int left = 0, top = 0, width = 0, height = 0;
    bool shown = true;

    bool Contains(double x, double y) const { return x >= left && x <= left + width && y >= top && y <= top + height; }
};

Pixels BoxOf(RunningGame& game, const std::string& path) {
    const std::size_t last = path.rfind('/');
    const json tree = game.Send("tree " + path.substr(0, last))["tree"];
    const std::string name = path.substr(last + 1);
    for (const json& line : tree) {
        const std::string text = line;
        const std::size_t begin = text.find_first_not_of(' '), open = text.find(" [");
        if (open == std::string::npos || text.substr(begin, open - begin) != name) continue;
        Pixels box;
        std::sscanf(text.c_str() + open, " [%d,%d %dx%d]", &box.left, &box.top, &box.width, &box.height);
        box.shown = !text.ends_with("(inactive)");
        return box;
    }
    ADD_FAILURE() << "no " << path;
    return {};
}

bool IsMeant(RunningGame& game, const json& covering, const std::vector<Target>& targets) {
    const std::string over = covering["over"], under = covering["under"];
    return std::ranges::any_of(targets, [&](const Target& target) {
        if (over.find(target.over) == std::string::npos || under.find(target.under) == std::string::npos) return false;
        if (!target.beneath) return true;
        const json box = covering["underBox"];
        return BoxOf(game, target.beneath)
            .Contains(box[0].get<double>() + box[2].get<double>() / 2, box[1].get<double>() + box[3].get<double>() / 2);
    });
}

/// What lies over what the player must see, in the words of a failure.
std::vector<std::string> Coverings(RunningGame& game, const std::vector<Target>& targets) {
    std::vector<std::string> found;
    const json coverings = game.Send("covers")["covers"];
    for (const json& covering : coverings) {
        if (IsMeant(game, covering, targets)) continue;
        found.push_back(covering["over"].get<std::string>() + " " + covering["overBox"].dump() + " over " +
                        covering["under"].get<std::string>() + " " + covering["underBox"].dump());
    }
    return found;
}

/// Looks at the screen at a moment of the row's play.
using Look = std::function<void(const std::string& moment)>;

/// A guide's tail, and what it names, by their paths. A card that cannot come near enough for its tail to reach, as
/// when the thing is in the top bar and the board fills the room below it, points at it with its arrow instead, the
/// tail's sibling "Arrow".
struct Pointer {
    std::string tail;
    const char* named;
};

struct Screen {
    const char* name;
    std::function<LaunchSetup()> player;
    std::function<void(RunningGame&, const Look&)> play;
    std::vector<Target> targets;
    std::vector<Pointer> pointers;
};

/// The hand that points in a tail's stead, its sibling.
std::string ArrowOf(const Pointer& pointer) {
    return pointer.tail.substr(0, pointer.tail.rfind('/')) + "/Arrow";
}

/// How far one box lies from another across and up or down, or 0 each way where they overlap.
std::pair<int, int> Apart(const Pixels& one, const Pixels& other) {
    return {std::max({0, other.left - (one.left + one.width), one.left - (other.left + other.width)}),
            std::max({0, other.top - (one.top + one.height), one.top - (other.top + other.height)})};
}

/// The tails that do not end at what they name, in the words of a failure: a tail or an arrow ends there when it comes
/// as near to it as its own width.
std::vector<std::string> Astray(RunningGame& game, const std::vector<Pointer>& pointers) {
    std::vector<std::string> astray;
    for (const Pointer& pointer : pointers) {
        const Pixels tail = BoxOf(game, pointer.tail), named = BoxOf(game, pointer.named);
        std::string pointing = pointer.tail;
        Pixels end = tail;
        if (!tail.shown) {
            pointing = ArrowOf(pointer);
            end = BoxOf(game, pointing);
        }
        if (!end.shown) {
            astray.push_back(pointer.tail + " is put away, and its arrow too");
            continue;
        }
        const auto [across, upright] = Apart(end, named);
        if (std::max(across, upright) > std::min(end.width, end.height)) {
            astray.push_back(pointing + " ends " + std::to_string(across) + " px across and " +
                             std::to_string(upright) + " px up or down from " + pointer.named);
        }
    }
    return astray;
}

void WaitAndLook(RunningGame& game, const Look& look, const std::string& text) {
    game.WaitForText(text);
    game.Wait(1);
    look(text);
}

/// Into the level on the home screen's button, past the pop-ups, until `text` shows.
std::function<void(RunningGame&, const Look&)> IntoLevelUntil(std::string text) {
    return [text](RunningGame& game, const Look& look) {
        game.WaitForHome();
        game.Tap("Canvas/PlayButton");
        WaitAndLook(game, look, text);
    };
}

void PlayALevel(RunningGame& game, const Look& look) {
    game.EnterLevel();
    game.Wait(2);
    look("at rest");
    game.Tap("SpecificHint");
    WaitAndLook(game, look, "Tap a space to reveal the letter");
}

void IntoDaily(RunningGame& game) {
    game.WaitForHome();
    game.Tap("LeftEntries/Daily");
    game.Tap("Btn_Play_Daily");
    game.WaitForScene("DailyGameScene1080P");
}

void FollowTheTileGuide(RunningGame& game, const Look& look) {
    OpenLevel(game);
    game.WaitForButton("Guide/Shade");
    for (int step = 1; game.HasButton("Guide/Shade"); ++step) {
        game.Wait(1);
        look("step " + std::to_string(step));
        game.Tap(game.HasButton("Guide/Hole") ? "Guide/Hole" : "Guide/Shade");
        game.Wait(1);
    }
}

LaunchSetup TileGuide(const char* week, std::initializer_list<const char*> guides, int level = 1) {
    LaunchSetup setup = AtTileLevel(week, level);
    for (const char* guide : guides) setup.prefs.erase(guide);
    return setup;
}

/// The bees are offered at the start of a level by chance, and this seed brings them. Their guide follows the bees once
/// the video has played out, and stays until its button is tapped.
void WatchTheBees(RunningGame& game, const Look& look) {
    game.WaitForHome();
    game.Tap("Canvas/PlayButton");
    game.WaitForWindow("BeeRewardVideoDialog.prefab");
    game.Tap("WatchButton");
    WaitAndLook(game, look, "reveal first letters");
}

/// Three words in a row that miss the butterfly bring its tip, which lifts the next word to find.
void MissTheButterfly(RunningGame& game, const Look& look) {
    IntoDaily(game);
    game.WaitForLevel();
    for (const char* word : {"PAT", "TAP", "PLAN"}) game.Swipe(word);
    game.WaitForWindow("DailyThreeWrong.prefab");
    game.Wait(1);
    look("the tip");
}

/// A player at that level whose first tournament level shows the guide to its stars.
LaunchSetup TheTournamentsFirstLevel(int level) {
    return AtLevel(level)
        .At("2024-03-06T23:00:00Z")
        .With("weekrank_guide_changename", 1)
        .With("weekrank_guide_collect_star", 0);
}

void IntoTheTournament(RunningGame& game, const Look& look) {
    game.WaitForHome();
    game.Tap("WeekRankButton");
    game.Tap("Panel/Play");
    game.WaitForScene("WeekRankGameScene1080P");
    game.WaitForLevel();
    look("its guide");
}

/// The tile guide asks for the tile or the prop under its hole, or shows the clock there, and its hand and rim lie on
/// what it frames.
const std::vector<Target> kTileGuideTargets = {{"Guide/Hole", "UITileGameMain/", "UITileGameMain/Guide/Hole"},
                                               {"Guide/Arrow", "UITileGameMain/", "UITileGameMain/Guide/Hole"}};

const Screen kScreens[] = {
    {"ALevelWithTheRace", [] { return AtLevel(37); }, PlayALevel},
    {"ALevelUnderABanner", [] { return AtLevel(175); }, PlayALevel},
    {"ARaceBegins", [] { return AtLevel(37); }, IntoLevelUntil("A new race is on")},
    {"AnExtraWordTwice", [] { return AtLevel(37); },
     [](RunningGame& game, const Look& look) {
         game.EnterLevel();
         game.Swipe("NOG");
         game.Wait(1);
         game.Swipe("NOG");
         game.WaitForText("You have that extra word already");
         look("its note");
     }},
    // Home tells a player who has been on the tile journey why its way in is gone.
    {"HomesNoteOffline", [] { return AtTileLevel(kPlayOnWeek, 4).With("TileGameJoinedActivityIds", "[10]").Offline(); },
     [](RunningGame& game, const Look& look) {
         game.WaitForText("no tile game");
         game.Wait(1);
         look("its note");
     }},
    {"TheRacesNoteOffline", [] { return AtLevel(37).With("FRACID", "1709640000").Offline(); },
     IntoLevelUntil("no race for now")},
    {"Level1sFirstWord",
     [] { return NewPlayer(); },
     [](RunningGame& game, const Look& look) {
         WaitAndLook(game, look, "spell CAT");
         game.Swipe("CAT");
         WaitAndLook(game, look, "spell ACT");
     },
     // The hand swipes through the letters that it asks for.
     {{"WordSliceGuide/Hand", "PanLetter"}}},
    {"Level3sShuffleAndHint", [] { return AtLevel(3).With("noviceguidance_shuffleandhint", 0); },
     IntoLevelUntil("always free")},
    {"Level3sFirstExtraWord",
     [] { return AtLevel(3).With("Unlock_ExtraWord", 0); },
     [](RunningGame& game, const Look& look) {
         game.EnterLevel();
         game.Swipe("ETA");
         WaitAndLook(game, look, "extra word");
     },
     {},
     {{"PlayScreen/UserGuide/Boards/BonusGuide/Card/Tail",
       "PlayScreen/BaseUIGroup/Skills/LeftPanel/ExtraWordArea/ExtraWords"}}},
    // By level 8 the dictionary's button stands over the jar, and the card finds no room beside it.
    {"Level8sFirstExtraWord",
     [] { return AtLevel(8).With("Unlock_ExtraWord", 0); },
     [](RunningGame& game, const Look& look) {
         game.EnterLevel();
         game.Swipe("TAME");
         WaitAndLook(game, look, "extra word");
     },
     {},
     {{"PlayScreen/UserGuide/Boards/BonusGuide/Card/Tail",
       "PlayScreen/BaseUIGroup/Skills/LeftPanel/ExtraWordArea/ExtraWords"}}},
    {"Level4sFreeTry",
     [] { return AtLevel(4).With("noviceguidance_specifichint", 0); },
     [](RunningGame& game, const Look& look) {
         IntoLevelUntil("free try")(game, look);
         game.Tap("GuideButton");
         WaitAndLook(game, look, "Pick any empty square");
     },
     // Its copy of the hint, which says that the try is free, is the button that it asks for.
     {{"GuideSpecificHint/GuideButton", "SpecificHint"}}},
    {"Level10sShop",
     [] { return AtLevel(10).With("noviceguidance_removeads", 0); },
     IntoLevelUntil("remove the adverts"),
     {},
     {{"PlayScreen/UserGuide/Boards/RemoveAdsGuide/Card/Tail", "PlayScreen/BaseUIGroup/RubyBalance"}}},
    {"Level17sCoinWord", [] { return AtLevel(17).With("noviceguidance_challengeword", 0); },
     IntoLevelUntil("they are yours")},
    {"Level42sShortWords",
     [] { return AtLevel(42).With("NoviceGuidance_BonusDisableLength", 0); },
     IntoLevelUntil("3 letters or fewer"),
     {},
     {{"PlayScreen/UserGuide/Boards/DisableWordGuide/Card/Tail",
       "PlayScreen/BaseUIGroup/Skills/LeftPanel/ExtraWordArea/ExtraWords"}}},
    {"Level50sRocket",
     [] { return AtLevel(50).With("NoviceGuidance_MultiHint", 0); },
     [](RunningGame& game, const Look& look) {
         game.WaitForHome();
         game.Tap("Canvas/PlayButton");
         game.WaitForText("The rocket is yours");
         game.Tap("OK");
         WaitAndLook(game, look, "Try it");
     },
     {},
     {{"PlayScreen/UserGuide/Boards/MultiHintGuid/Card/Tail", "PlayScreen/UserGuide/Boards/MultiHintGuid/FakeHint"}}},
    {"TheTournamentsStars",
     [] { return TheTournamentsFirstLevel(30); },
     IntoTheTournament,
     {},
     {{"PlayScreen/UserGuide/Boards/WeekRankGetStarGuide/Card/Tail", "PlayScreen/BaseUIGroup/StarCounter"}}},
    // The board's top row lies close under the counter, and leaves no room beside it.
    {"TheTournamentsStarsOverAFullRow",
     [] { return TheTournamentsFirstLevel(21); },
     IntoTheTournament,
     {},
     {{"PlayScreen/UserGuide/Boards/WeekRankGetStarGuide/Card/Tail", "PlayScreen/BaseUIGroup/StarCounter"}}},
    {"TheDailysFirstLevel",
     [] { return AtLevel(30).With("DailyGuidStep", 0); },
     [](RunningGame& game, const Look& look) {
         game.WaitForHome();
         game.Tap("LeftEntries/Daily");
         game.Tap("Play");
         WaitAndLook(game, look, "to catch the butterfly");
         game.Swipe("ONE");
         WaitAndLook(game, look, "Catch butterflies");
     },
     {{"WordSliceGuide/Hand", "PanLetter"}}},
    // The card on the stars of the bar above the board, after the first word.
    {"TheDailysStars",
     [] { return AtLevel(30).With("DailyGuidStep", 0); },
     [](RunningGame& game, const Look& look) {
         game.WaitForHome();
         game.Tap("LeftEntries/Daily");
         game.Tap("Play");
         game.WaitForText("to catch the butterfly");
         game.Wait(1);
         game.Swipe("ONE");
         WaitAndLook(game, look, "Catch butterflies");
     },
     {},
     {{"StarGuid/Content/Bubble/Tail", "DailyProgressComp"}}},
    {"ADailyLevel", [] { return AtLevel(60).With("DailyGuidStep", 6).With("DailyGuidLevelIndex", 5); },
     [](RunningGame& game, const Look& look) {
         IntoDaily(game);
         game.WaitForLevel();
         game.Wait(2);
         look("at rest");
     }},
    {"TheDailysTipForTheButterfly", [] { return AtLevel(20).With("DailyGuidStep", 6).With("DailyGuidLevelIndex", 1); },
     MissTheButterfly},
    {"TheBeesGuide", [] { return AtLevel(31).With("noviceguidance_beereward", 0).WithSeed(kBeesSeed); }, WatchTheBees},
    {"TheTileGamesRules", [] { return TileGuide(kPlayOnWeek, {"TileGameGuideRules"}); }, FollowTheTileGuide,
     kTileGuideTargets},
    {"TheTileGamesFlips",
     [] {
         return TileGuide(kFlipWeek, {"TileGameGuideFlipRules", "TileGameGuideFlipProps"});
     },
     FollowTheTileGuide, kTileGuideTargets},
    {"TheTileGamesMahjong", [] { return TileGuide(kMahjongWeek, {"TileGameGuideMajiangRules"}); }, FollowTheTileGuide,
     kTileGuideTargets},
    {"TheTileGamesProps", [] { return TileGuide(kPlayOnWeek, {"TileGameGuideProps"}, 2); }, FollowTheTileGuide,
     kTileGuideTargets},
    {"TheTileGamesMahjongProps", [] { return TileGuide(kMahjongWeek, {"TileGameGuideMajiangProps"}, 2); },
     FollowTheTileGuide, kTileGuideTargets},
    {"TheTileGamesMagnet",
     [] { return AtTileLevel(kPlayOnWeek, 4).With("tilemagnetitepropcount", 5); },
     [](RunningGame& game, const Look& look) {
         OpenLevel(game);
         game.WaitForButton("Back");
         look("at rest");
         game.Tap("Magnet");
         WaitAndLook(game, look, "Pick a tile");
     },
     // The magnet marks each tile that it can take.
     {{"Aiming/Targets", "Board/"}}},
    {"ALargeTileBoard", [] { return AtTileLevel(kPlayOnWeek, 30); },
     [](RunningGame& game, const Look& look) {
         OpenLevel(game);
         game.WaitForButton("Back");
         look("at rest");
     }},
};

/// What the screen's guides ask for, and the rim of what a card's arrow names, on which its tip may lie.
std::vector<Target> Meant(const Screen& screen) {
    std::vector<Target> meant = screen.targets;
    for (const Pointer& pointer : screen.pointers) meant.push_back({ArrowOf(pointer), pointer.named});
    return meant;
}

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

class InSight : public testing::TestWithParam<Screen> {};

TEST_P(InSight, NothingLiesOverTheBoardTheWheelTheTilesOrTheControls) {
    const Screen& screen = GetParam();
    for (auto [width, height] : kShapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        auto game = Launch(screen.player().WithSize(width, height));
        int looks = 0;
        screen.play(game, [&](const std::string& moment) {
            SCOPED_TRACE(moment);
            ++looks;
            EXPECT_THAT(Coverings(game, Meant(screen)), testing::IsEmpty());
            EXPECT_THAT(Astray(game, screen.pointers), testing::IsEmpty());
            EXPECT_THAT(game.Send("cramped")["cramped"], testing::IsEmpty());
        });
        EXPECT_GT(looks, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, InSight, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pemmle
