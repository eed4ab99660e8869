// What the tile game's pages do in cases that playing the shipped game does not bring about.
#include <set>

#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "data/storage/u_player_prefs.h"
#include "engine/motion/particles.h"
#include "events/activity/activity_manager.h"
#include "framework/events/event_key.h"
#include "game/tile/flow/tile_keys.h"
#include "game/tile/pages/tile_page_params.h"
#include "game/tile/pages/ui_tile_game_guide.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/store/currency_data.h"
#include "online/time_heart.h"
#include "ui/pages/page_manager.h"
#include "ui/ui_test.h"

namespace pemmle {
namespace {

class TilePage : public UiTest {
protected:
    // The tests open pages and load layouts by name, so the assets must be mounted before a test
    // body runs.
    TilePage() { Assets::Mount("assets"); }
};

TEST_F(TilePage, PlayGoesOnOnceWhenThereIsNoVideo) {
    int resumed = 0;
    EventDispatcher::AddEventListener(EventKey::E_TileGameContinue, {this, [&] { ++resumed; }});
    PageManager::Instance().OpenUI(TilePages::Fail);
    PageManager::Instance().OpenUI(TilePages::WatchAds);
    Pass(1);
    // Opening the offer must not resume play by itself; that waits for the tap.
    EXPECT_EQ(resumed, 0);

    Tap("Panel/Watch");
    EXPECT_EQ(resumed, 1);
    // The end of a video is reported by hand here. If the page were still waiting for one after it
    // had gone on without it, the count would rise to 2.
    AdManager::onRewardedVideoEnded();
    EXPECT_EQ(resumed, 1) << "a later video is not this page's";
}

/// The win has stored the rewards already; the page's claim only shows the coins arriving.
TEST_F(TilePage, ASuccessPageThatIsKeptShowsItsCoinsOnceAtEachOpeningAndStoresNothing) {
    // Keeping the page makes the second opening reuse the same object, where a claim or a listener
    // left over from the first would show up.
    Sheets::kPages->Find(&UISystemConfig_Data::Name, TilePages::Success)->NeedCache = true;
    UPlayerPrefs::SetBool("TileGameGuideLevelPass", false);
    TimeHeart clock;
    AppEngine::STimeHeart = clock;
    ActivityManager::Instance().Init();
    // The time arrives after Init, so that what Init sets up can react to it.
    EventDispatcher::TriggerEvent(EventKey::E_GetServerTimeSuccess);

    std::vector<int> told;
    // The listener notes the amount of each announcement, which is separate from the stored
    // balance read below.
    DataManager::CurrencyData().OnBalanceChanged.Add({this, [&](int amount, RubyAniType) { told.push_back(amount); }});
    std::set<PageBase*> pages;
    // The first round creates the page and the second reopens it. The balance is read and the
    // notes are cleared anew each time, so neither round can hide a fault of the other.
    for (int win = 1; win <= 2; ++win) {
        const int coins = DataManager::CurrencyData().CurrentBalance();
        told.clear();
        pages.insert(PageManager::Instance().OpenUI(TilePages::Success, UITileGameSuccessParam{{{10, 7}}}).Get());
        Pass(2);
        Tap("Claim");
        // The second tap must do nothing: a repeated claim would announce 7 twice and break the
        // match below.
        Tap("Claim");
        Pass(3);
        EXPECT_EQ(DataManager::CurrencyData().CurrentBalance(), coins) << win;
        EXPECT_THAT(told, testing::ElementsAre(7)) << win;
    }
    // The set holds the address of the page from each opening, so one entry means that both used
    // the same object.
    EXPECT_EQ(pages.size(), 1u);
}

TEST_F(TilePage, AClearEffectGoesOnceItHasPlayedForAsLongAsItsParticlesCountingOnlyWhileItShows) {
    Ref<SceneObject> effect = Instantiate(Assets::Load<Layout>("TileClearEffect"));
    // The length is read up front, since the effect is gone by the end of the test.
    const float lifetime = effect->Get<Particles>()->TotalTime();
    Pass(lifetime / 2);
    effect->SetActive(false);
    // If hidden time counted, the effect would have played for one and a half lifetimes by now and
    // be gone.
    Pass(lifetime);
    effect->SetActive(true);
    // This brings the time on show to 0.1 s short of the lifetime; the next 0.2 s carry it 0.1 s
    // past the end, and the reference then reads as empty.
    Pass(lifetime / 2 - 0.1f);
    EXPECT_TRUE(effect);
    Pass(0.2f);
    EXPECT_FALSE(effect);
}

TEST(TileGuide, PutsItsHandAndMessageWhereTheyHideNothingThatWasPointedAtBefore) {
    const Rect screen{{-540, -960}, {540, 960}};
    const Vec2 message{900, 300};
    const Rect low{{-50, -400}, {50, -300}}, high{{-50, 300}, {50, 400}};
    const struct {
        const char* what;
        Rect hole;
        std::vector<Rect> keepClear;
        // 1 puts hand and message above the hole, -1 below it. Without anything to keep clear, the
        // roomier side wins: the low hole has 1260 above it and 560 below.
        float side;
    } cases[] = {
        {"a hole low on the screen points from above", low, {}, 1},
        {"a hole high on the screen points from below", high, {}, -1},
        {"a tile turned just above the low hole", low, {{{-50, -290}, {50, -190}}}, -1},
        {"a tile turned beside it changes nothing", low, {{{-200, -400}, {-100, -300}}}, 1},
        {"a tile turned just below the high hole", high, {{{-50, 190}, {50, 290}}}, 1},
        {"with both sides taken it keeps to the roomier",
         low,
         {{{-50, -290}, {50, -190}}, {{-50, -520}, {50, -420}}},
         1},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(UITileGameGuide::SideFor(each.hole, screen, message, each.keepClear), each.side) << each.what;
    }
    // Below a hole at the bottom there is no room for the message, whatever lies above.
    const Rect bottom{{-50, -900}, {50, -800}};
    // Just 60 are left under this hole and the message is 300 high, so fitting on the screen
    // outranks keeping the tile above clear.
    EXPECT_EQ(UITileGameGuide::SideFor(bottom, screen, message, std::vector{Rect{{-50, -790}, {50, -690}}}), 1);
}

TEST(TileGuide, TurnsItsHandAsideFromTheTilesThatItAsksForNext) {
    const Rect screen{{-540, -960}, {540, 960}};
    // The rectangle is relative to the hand's own origin, around which it turns; unturned it hangs
    // below that point.
    const Rect hand{{-60, -146}, {80, -6}};  // as the layout has it
    // Holes of tile size, left and right of the middle, and at the screen's left edge; a row of tiles is 180 high.
    const Rect left{{-300, -100}, {-100, 100}}, right{{100, -100}, {300, 100}}, edge{{-540, -100}, {-340, 100}};
    // Moves a hole without resizing it. Steps of 180 give the neighbouring tiles, which overlap
    // the hole by 20 because it is 200 wide and high.
    auto offset = [](const Rect& hole, float x, float y) { return Rect{hole.min + Vec2{x, y}, hole.max + Vec2{x, y}}; };
    const struct {
        const char* what;
        Rect hole;
        float side;
        std::vector<Rect> keepClear;
        // Degrees, counter-clockwise when positive. From below, 90 swings the hand to the right
        // and -90 to the left; from above it is the other way round, which is why -90 still leads
        // towards the middle for the left hole with side 1.
        float turn;
    } cases[] = {
        {"nothing in the way: straight", left, -1, {}, 0},
        {"a tile two rows down is out of reach", left, -1, {offset(left, 0, -360)}, 0},
        {"a small thing just below: aslant, towards the middle", left, -1, {{{-240, -250}, {-200, -200}}}, 45},
        {"the next tile down: from beside, towards the middle", left, -1, {offset(left, 0, -180)}, 90},
        {"right of the middle it comes from the left", right, -1, {offset(right, 0, -180)}, -90},
        {"the tiles below and beside it towards the middle: from the other side",
         left,
         -1,
         {offset(left, 0, -180), offset(left, 180, 0)},
         -90},
        {"seen from above, the next tile up", left, 1, {offset(left, 0, 180)}, -90},
        {"at the screen's edge with the way in taken it stays straight",
         edge,
         -1,
         {offset(edge, 0, -180), offset(edge, 180, 0)},
         0},
    };
    // Straight is preferred, then aslant, then from beside, with the middle of the screen tried
    // before the outer side. A tile two rows down starts 160 below the hole, beyond the 146 that
    // the hand reaches. At the left edge the outer side is off the screen, so with the inner one
    // taken the hand stays at 0.
    for (const auto& each : cases) {
        EXPECT_EQ(UITileGameGuide::TurnFor(each.hole, each.side, hand, screen, each.keepClear), each.turn) << each.what;
    }
}

}  // namespace
}  // namespace pemmle
