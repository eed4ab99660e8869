// Paged views, long lists and the small widgets.
#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "engine/input/pointer.h"
#include "engine/loop.h"
#include "framework/engine/app_engine.h"
#include "framework/events/global_events.h"
#include "game/flow/currency_balance.h"
#include "game/word/skill_data.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/ads/rep_ads_data.h"
#include "monetization/store/currency_data.h"
#include "online/time_heart.h"
#include "ui/dialogs/dialog_data.h"
#include "ui/dialogs/win_share_dialog.h"
#include "ui/scroll/page_view.h"
#include "ui/scroll/recycling_lists.h"
#include "ui/scroll/scroll_tools.h"
#include "ui/widgets/animated_values.h"
#include "ui/widgets/animation_toggle.h"
#include "ui/widgets/button_cd.h"
#include "ui/widgets/destroy_after_time.h"
#include "ui/widgets/polygons.h"
#include "ui/widgets/screen_fit.h"
#include "ui/widgets/ugui_utility.h"
#include "ui/widgets/ui_count_down.h"
#include "ui_test.h"

namespace pemmle {
namespace {

using testing::ElementsAre;

class Widgets : public UiTest {
protected:
    // The pager's markup goes on the same object as the scroll view. Three pages of 600 make a
    // strip of 1800 held at its left edge, so page n rests at x = -600 * n.
    static SceneObject& ShowPages(const std::string& pager) {
        return Show(R"(<object size="600"><ScrollView content="Pages" horizontal="true" vertical="false"/>)" + pager +
                    R"(<object name="Pages" anchor="left" pivot="left" size="1800 600">
                         <object repeat="3" size="600"/></object></object>)");
    }

    /// Sideways from the object's middle. A slow drag rests before it lets go.
    static void Drag(const SceneObject& object, float distance, bool slowly) {
        // The distance is in the object's own units and is worked out before the pointer goes
        // down. A negative one pulls the content left, towards later pages.
        Vec2 end = Screen::WorldToScreen(object.ToWorld({distance, 0}));
        Input::FeedPointerDown(Screen::WorldToScreen(object.WorldPosition()));
        Frames(2);
        Input::FeedPointerMove(end);
        // Thirty frames at rest let the speed of the move die away, so the release is no fling;
        // one frame keeps it.
        Frames(slowly ? 30 : 1);
        Input::FeedPointerUp(end);
        Pass(0.5f);
    }
};

TEST_F(Widgets, APageViewTurnsOnAFlingAndOtherwiseSettlesOnTheNearestPage) {
    SceneObject& view = ShowPages("<PageView/>");
    const struct {
        float distance;
        bool slowly;
        int page;
    } drags[] = {{-100, true, 0}, {-100, false, 1}, {-400, true, 2}, {-100, false, 2}, {100, false, 1}};
    // Each drag starts from the page the last one left. A slow -100 falls back to page 0, and the
    // same distance flung turns to 1. A slow -400 is more than half a page and lands on 2, and a
    // fling beyond the last page changes nothing.
    for (auto [distance, slowly, page] : drags) {
        Drag(view, distance, slowly);
        EXPECT_EQ(view.Get<PageView>()->CurPageIndex(), page);
        EXPECT_NEAR(view.Child(0).AnchoredPosition().x, -600 * page, 0.5);
    }
    // Pages count from 0, so 3 is outside the strip and is ignored.
    view.Get<PageView>()->pageTo(3);
    EXPECT_EQ(view.Get<PageView>()->CurPageIndex(), 1);
}

TEST_F(Widgets, APageViewTellsTestersTheSpeedAndThePageThatADragEndsWith) {
    SceneObject& view = ShowPages("<PageView/>");
    std::vector<std::string> lines;
    Log::Written().Add({this, [&](const LogEntry& entry) {
                            if (entry.level == LogLevel::Debug) lines.push_back(entry.message);
                        }});
    Log::WriteDebugLines(true);
    // The fling turns from page 0 to 1 and has to report a negative speed. The slow drag settles
    // back on page 1, and its speed may have either sign.
    Drag(view, -100, false);
    Drag(view, -100, true);
    // Switched off before the check, as the switch is static and would outlast the test.
    Log::WriteDebugLines(false);
    EXPECT_THAT(lines, ElementsAre(testing::MatchesRegex(R"(velocity \(-[0-9]+\.[0-9], 0\.0\))"), ">>>> index1",
                                   testing::MatchesRegex(R"(velocity \(-?[0-9]+\.[0-9], 0\.0\))"), ">>>> index1"));
}

TEST_F(Widgets, APageScrollViewTurnsOnAShortDragAndTellsOfItsEdges) {
    SceneObject& view = ShowPages("<PageScrollView/>");
    auto& pages = *view.Get<PageScrollView>();
    std::vector<bool> edges;
    pages.OnReachedEdge = {this, [&](bool last) { edges.push_back(last); }};
    // Pulling right on the first page has nowhere to go and reports false, the near edge. After
    // that -40 is too short to turn and -80 is enough, far less than the half page that PageView
    // wants of a slow drag. Neither of these reports an edge.
    Drag(view, 300, true);
    Drag(view, -40, true);
    EXPECT_EQ(pages.CurPageIndex(), 0);
    Drag(view, -80, true);
    EXPECT_EQ(pages.CurPageIndex(), 1);
    EXPECT_THAT(edges, ElementsAre(false));
}

TEST_F(Widgets, AGridKeepsOnlyItsVisibleLinesAndRenumbersThem) {
    SceneObject& view = Show(R"(<object size="600"><ScrollView content="Items" onValueChanged="OnValueChange"/>
        <UIMultiScroller movement="Vertical" content="Items" itemPrefab="TestGridItem"/>
        <object name="Items" anchor="top-left" pivot="top-left"/></object>)");
    SceneObject& items = view.Child(0);
    auto shown = [&] {
        std::vector<int> indices;
        for (const auto& item : items.GetAllInChildren<UIMultiScrollIndex>()) indices.push_back(item->Index());
        std::ranges::sort(indices);
        return indices;
    };
    EXPECT_EQ(items.Size().y, 4195);

    // Moving the content up by 210 takes items 0 to 9 out of view, and only items 10 to 39 exist
    // as objects.
    items.SetAnchoredPosition({0, 210});
    Frames(2);
    std::vector<int> window;
    for (int index = 10; index < 40; ++index) window.push_back(index);
    EXPECT_EQ(shown(), window);
    EXPECT_EQ(items.ChildCount(), 30);

    // One deleted item lies in view and one beyond it. Either way the same thirty numbers must be
    // there: after 12 goes, the later items move down by one and another fills the place at 39.
    for (int index : {12, 150}) {
        view.Get<UIMultiScroller>()->DelItem(index);
        Frames();
        EXPECT_EQ(shown(), window) << index;
    }
}

TEST_F(Widgets, ALoopListKeepsUpWithAJump) {
    SceneObject& view = Show(R"(<object size="600"><ScrollView content="Content"/>
        <LoopList scrollRect="." elementParent="Rows"/>
        <object name="Content" anchor="top" pivot="top"><object name="Rows"><object repeat="10"><Text/></object>
        </object></object></object>)");
    // Jumps over many rows at once. At 100 a row, row 28 starts at 2800, two rows above the view's
    // top edge at 3000, and the ten rows from there reach 3800, past its bottom edge at 3600.
    view.Child(0).SetAnchoredPosition({0, 3000});
    Frames(2);
    EXPECT_EQ(view.Find("Rows")->Child(0).Get<Text>()->GetText(), "Index = 28");
    EXPECT_EQ(view.Find("Rows")->AnchoredPosition().y, -2800);
}

TEST_F(Widgets, AChosenRowIsPinnedWhileItIsScrolledAway) {
    SceneObject& view = Show(R"(<object use="ScrollList" size="600" spacing="10"><HoverCell/>
        <ScrollViewTool scrollRect="." itemSize="100" spacing="10"/><object repeat="20" size="600 100"/></object>)");
    // Row 3 starts at 3 * (100 + 10) = 330, so the rows before it are out of view.
    view.Get<ScrollViewTool>()->MoveToIndex(3);
    Frames(2);
    EXPECT_NEAR(view.Child(0).AnchoredPosition().y, 330, 0.1);
    // The pinned row appears as a second child of the view. At the top edge its centre is 300 - 50
    // = 250 above the middle of the view.
    ASSERT_EQ(view.ChildCount(), 2);
    EXPECT_NEAR(view.Child(1).LocalPosition().y, 250, 0.1);

    view.Get<ScrollViewTool>()->MoveToIndex(0);
    Frames(2);
    EXPECT_EQ(view.ChildCount(), 1);
}

TEST_F(Widgets, ScreensAreSortedByShapeAndABannerMovesAnElementOnce) {
    EXPECT_EQ(ScreenTypeOf({1080, 1728}, ""), ScreenType::Pad);
    EXPECT_EQ(ScreenTypeOf({1080, 1998}, ""), ScreenType::Normal);
    EXPECT_EQ(ScreenTypeOf({1080, 2340}, ""), ScreenType::FullScree);
    // 2688 / 1242 is about 2.16, almost the 2.17 of the screen before it, so the ratio cannot be
    // what sets this one apart.
    EXPECT_EQ(ScreenTypeOf({1242, 2688}, ""), ScreenType::SomeiOSDevice);

    SceneObject& element = Show(R"(<object pos="0 10"><UIFit hasBannerConfig="true">
        <normalBanner><change what="localposition" by="0 150"/></normalBanner></UIFit></object>)");
    // The second appearance must start from the original place: 10 + 150 = 160, where a change
    // that piled up would give 310.
    for (auto event : {GlobalEvents::BannerAppeared, GlobalEvents::BannerDisappeared, GlobalEvents::BannerAppeared}) {
        EventDispatcher::TriggerEvent(event);
    }
    EXPECT_EQ(element.LocalPosition().y, 160);
}

TEST_F(Widgets, AFitKeepsAnElementByItsAnchorWhenItsParentHasGrownSinceItWasMade) {
    SceneObject& screen =
        Show(R"(<object stretch="all"><object anchor="bottom" pos="0 420"><UIFit hasBannerConfig="true">
        <normalBanner><change what="localposition" by="0 20"/></normalBanner></UIFit></object></object>)");
    // The growth moves the element relative to its parent's middle but not to its anchor at the
    // bottom. A change applied to a local position remembered from the start would miss 420 + 20 =
    // 440 by that difference.
    Screen::SetSize({540, 990});  // a little taller, and still of the usual shape
    Frames(2);
    EventDispatcher::TriggerEvent(GlobalEvents::BannerAppeared);
    EXPECT_EQ(screen.Child(0).AnchoredPosition(), Vec2(0, 440));
}

TEST_F(Widgets, ACountdownRunsOnWhileHiddenAndEndsOnce) {
    SceneObject& label = Show("<object><Text/><UICountDown/></object>");
    int ends = 0;
    // A frame later slightly less than 3600 seconds are left, so rounding down would show 59:59 at
    // once.
    label.Get<UICountDown>()->Show(3600.0, "Over", {});
    Frames();
    EXPECT_EQ(label.Get<Text>()->GetText(), "1:00:00") << "a part of a second counts as a whole one";
    Pass(1);
    EXPECT_EQ(label.Get<Text>()->GetText(), "59:59");

    label.Get<UICountDown>()->Show(2.0, "Over", {this, [&] { ++ends; }});
    // The time runs out while the label is hidden. Text and callback are checked once it is shown
    // again, after a few more frames that would expose a second call.
    label.SetActive(false);
    Pass(3);
    label.SetActive(true);
    Frames(3);
    EXPECT_EQ(label.Get<Text>()->GetText(), "Over");
    EXPECT_EQ(ends, 1);
}

TEST_F(Widgets, CountdownsAskForAFrameOnlyWhenTheirTextIsDueToChangeAndTickTogether) {
    SceneObject& first = Show("<object><Text/><UICountDown/></object>");
    SceneObject& second = Show("<object><Text/><UICountDown/></object>");
    auto& countdown = *first.Get<UICountDown>();
    const Text& text = *first.Get<Text>();
    countdown.Show(90.0, "Over", {});
    // Starts the second countdown 0.4 s into a second of the first. Were each to count from its
    // own start, their texts would change at different moments, and the window would have to wake
    // for both.
    Pass(0.4f);
    second.Get<UICountDown>()->Show(30.0, "Over", {});
    Frames();
    EXPECT_LT(countdown.StillFor(), 1);
    EXPECT_NEAR(second.Get<UICountDown>()->StillFor(), countdown.StillFor(), 1e-6);

    // The window rests for as long as it is told, in one frame.
    const std::string before = text.GetText();
    // A single step of the time it asked for must be enough to change the text, and a full second
    // of rest follows.
    Loop::Step(static_cast<float>(countdown.StillFor()));
    EXPECT_NE(text.GetText(), before);
    EXPECT_NEAR(countdown.StillFor(), 1, 0.01);

    // The plain clock counts the hours on past a day, and changes each second.
    countdown.Show(2 * 86400.0 + 600, "Over", {});
    Frames();
    EXPECT_EQ(text.GetText(), "48:10:00");
    EXPECT_LT(countdown.StillFor(), 1);

    // While it shows days, the text changes once an hour.
    TimeHeart clock;
    AppEngine::STimeHeart = clock;
    countdown.Show(clock.ServerTime() + std::chrono::seconds(2 * 86400 + 600), {}, true, "Over");
    Frames();
    EXPECT_EQ(text.GetText(), "2d 0h");
    const double still = countdown.StillFor();
    // After 600 s the time left drops below two whole days and the text no longer holds, so it may
    // rest until then; 0.1 s earlier it must still read the same.
    EXPECT_NEAR(still, 600, 1.5);
    Loop::Step(static_cast<float>(still - 0.1));
    EXPECT_EQ(text.GetText(), "2d 0h");
}

TEST_F(Widgets, ASixDigitClockWritesADigitALabel) {
    SceneObject& clock = Show(R"(<object>
        <TimeText hour1Text="H1" hour2Text="H2" minute1Text="M1" minute2Text="M2" second1Text="S1" second2Text="S2"/>
        <object name="H1"><Text/></object><object name="H2"><Text/></object><object name="M1"><Text/></object>
        <object name="M2"><Text/></object><object name="S1"><Text/></object><object name="S2"><Text/></object>
        </object>)");
    std::string digits;
    // Parts of one digit are filled up with a zero, and the 71 further down shows that the hours
    // may pass 24.
    clock.Get<TimeText>()->SetTime(7, 5, 9);
    for (const char* name : {"H1", "H2", "M1", "M2", "S1", "S2"}) digits += clock.Find(name)->Get<Text>()->GetText();
    EXPECT_EQ(digits, "070509");
    digits.clear();
    clock.Get<TimeText>()->SetTime(71, 59, 30);
    for (const char* name : {"H1", "H2", "M1", "M2", "S1", "S2"}) digits += clock.Find(name)->Get<Text>()->GetText();
    EXPECT_EQ(digits, "715930");
}

TEST_F(Widgets, ABarRunsUpAndThenShowsItsMark) {
    SceneObject& object = Show(R"(<object><Image/><Text/><object name="Done"/>
        <AnimatedSlider imageSlider="." text="." completedText="Done" sliderRangeMin="0.2" sliderRangeMax="0.7"/></object>)");
    auto& bar = *object.Get<AnimatedSlider>();
    bar.SetProgress(5, 10);
    // Half way through the range from 0.2 to 0.7: 0.2 + 0.5 * 0.5 = 0.45.
    EXPECT_FLOAT_EQ(object.Get<Image>()->fillAmount, 0.45f);

    // 12 of 10 is shown as 10/10. The mark is still hidden at 0.7 s and there at 1.2 s, so it
    // waits for the bar to finish.
    bar.StartRoutine(bar.SetProgressWithAni(12, 10, ""));
    Pass(0.7f);
    EXPECT_EQ(object.Get<Text>()->GetText(), "10/10");
    EXPECT_FALSE(object.Child(0).ActiveSelf());
    Pass(0.5f);
    EXPECT_TRUE(object.Child(0).ActiveSelf());
}

TEST_F(Widgets, AButtonHiddenDuringItsCoolDownWorksAgain) {
    SceneObject& button = Show(R"(<object name="Go" size="200"><ButtonCD/></object>)");
    Tap("Go");
    EXPECT_FALSE(button.Get<Button>()->interactable);
    // Hidden right after the tap, so the cool-down has to end without the object being active.
    button.SetActive(false);
    Pass(1.1f);
    EXPECT_TRUE(button.Get<Button>()->interactable);
}

TEST_F(Widgets, AGroupKeepsOneSwitchOn) {
    SceneObject& group = Show(R"(<object><SwitchButtonGroup/>
        <object name="A" size="200" pos="-200 0"><SwitchButton group=".." isOn="true"/></object>
        <object name="B" size="200" pos="200 0"><SwitchButton group=".."/></object></object>)");
    Tap("B");
    // The first tap moved the choice from A to B; this one must not switch B off, which would
    // leave the group with none on.
    Tap("B");
    EXPECT_FALSE(group.Child(0).Get<SwitchButton>()->IsOn());
    EXPECT_TRUE(group.Child(1).Get<SwitchButton>()->IsOn());
}

TEST_F(Widgets, AnAnimatedSwitchShowsItsStateAndSlides) {
    SceneObject& toggle = Show(R"(<object use="AnimatedSwitch"><AnimationToggle isOn="true"/></object>)");
    EXPECT_EQ(toggle.Find("Knob")->LocalPosition().x, 40);
    toggle.Get<AnimationToggle>()->SetIsOn(false);
    Pass(0.3f);
    EXPECT_EQ(toggle.Find("Knob")->LocalPosition().x, -40);
}

TEST_F(Widgets, AMaskCutsPolygonsAndTouches) {
    Polygon square{{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    EXPECT_EQ(ImageUtil::PolygonClip(square, {{50, 50}, {50, 150}, {150, 150}, {150, 50}}),
              (Polygon{{50, 50}, {50, 100}, {100, 100}, {100, 50}}));
    // The triangle only shares the edge at x = 100 with the square, and an overlap without area
    // counts as none.
    EXPECT_TRUE(ImageUtil::PolygonClip(square, {{100, 0}, {100, 100}, {200, 50}}).empty());

    SceneObject& mask = Show(R"(<object><MeshMask vertices="0 100, 100 -100, -100 -100" triangles="0, 1, 2"/>
        <object size="200"><MeshImage sprite="coin"/><Button/><MeshButton/></object></object>)");
    auto isHit = [&](Vec2 point) { return bool(HitMap().ObjectAt(Screen::WorldToScreen(mask.ToWorld(point)))); };
    EXPECT_TRUE(isHit({0, 0}));
    // This point is inside the button, which is 200 wide, but at that height the mask's triangle
    // reaches only 10 to either side.
    EXPECT_FALSE(isHit({80, 80}));
}

TEST_F(Widgets, TheHelpArrowsFollowThePageAndASinglePageStillOffersNext) {
    const struct {
        int pages;
        int turns;  ///< taps on "next"
        bool previous, next;
    } cases[] = {
        {1, 0, false, true}, {1, 1, false, true}, {3, 0, false, true}, {3, 1, true, true}, {3, 2, true, false}};
    for (auto [pages, turns, previous, next] : cases) {
        SceneObject& help = Show(fmt::format(
            R"(<object size="600">
                 <HowToPlayNavigation pageView="View" dots="Dots/*" previous="Previous" next="Next"
                                      disableColor="slate" enableColor="blue"/>
                 <object name="View" size="600"><ScrollView content="Pages" horizontal="true" vertical="false"/>
                   <PageView/><object name="Pages" anchor="left" pivot="left" size="{0} 600">
                     <object repeat="{1}" size="600"/></object></object>
                 <object name="Dots"><object repeat="{1}" size="20"><Image/></object></object>
                 <object name="Previous" size="80"><Button onClick="PreviousPage"/></object>
                 <object name="Next" size="80"><Button onClick="NextPage"/></object></object>)",
            600 * pages, pages));
        // The wait lets the page settle before the next tap. On a single page the tap changes
        // nothing, so the lit dot is number min(1, 0) = 0.
        for (int i = 0; i < turns; ++i) {
            Tap("Next");
            Pass(0.5f);
        }
        const std::string seen = fmt::format("{} pages after {} turns", pages, turns);
        EXPECT_EQ(help.Find("Previous")->ActiveSelf(), previous) << seen;
        EXPECT_EQ(help.Find("Next")->ActiveSelf(), next) << seen;
        const int page = std::min(turns, pages - 1);
        EXPECT_EQ(help.Find("Dots")->Child(page).Get<Image>()->color, Colors::kBlue) << seen;
        // Takes the whole canvas away, so that the next round's taps and lookups find their own
        // objects and not these.
        Destroy(*help.Parent());
        Frames(1);
    }
}

TEST_F(Widgets, TheSettingsPanelSaysThatItHasGoneWhenItIsReplaced) {
    std::vector<bool> said;
    EventDispatcher::AddEventListener(GlobalEvents::OnSettingSlideShow, {this, [&](bool on) { said.push_back(on); }});
    UIManager::OpenUIAsync(UIKeys::NewSettingPanel);
    Pass(1);
    // The panel is replaced here, not closed by hand, and listeners must still hear false after
    // the true of the opening.
    UIManager::OpenUIAsync("TestDialog.prefab", {.type = OpenType::Replace});
    Pass(1);
    EXPECT_THAT(said, ElementsAre(true, false));
}

TEST_F(Widgets, WithoutARatingRowTheSettingsStillAskForOneButOfferNoGift) {
    // Takes the rows out of the shared sheet for one test. The reference is declared first because
    // kept is filled through it, and the destructor puts the rows back even when an ASSERT leaves
    // the test early.
    struct EmptySheet {
        std::vector<RateConfig_Data>& rows = Sheets::kRate->dataList;
        std::vector<RateConfig_Data> kept = std::exchange(rows, {});
        ~EmptySheet() { rows = std::move(kept); }
    } emptied;
    UIManager::OpenUIAsync(UIKeys::NewSettingPanel);
    Pass(1);
    Tap("Links/Rate");
    Pass(1);
    EXPECT_THAT(Visible(), ElementsAre(UIKeys::OldRateDialog));
    Tap("Star5");
    SceneObject& prompt = UIManager::GetUI(UIKeys::OldRateDialog)->Object();
    EXPECT_TRUE(prompt.Find("Star5/Lit")->ActiveInScene());
    // Stops here if the object is missing, as the next line dereferences it: the gift must exist
    // but stay hidden.
    ASSERT_TRUE(prompt.Find("Reward"));
    EXPECT_FALSE(prompt.Find("Reward")->ActiveInScene());
}

TEST_F(Widgets, TheBackKeyTakesTheHelpBackToTheSettingsThatOpenedIt) {
    // The fixture copies only some folders of assets; this mounts the whole of it.
    Assets::Mount("assets");
    UIManager::OpenUIAsync(UIKeys::NewSettingPanel);
    Pass(1);
    Tap("Links/Help");
    Pass(1);
    EXPECT_THAT(Visible(), ElementsAre(UIKeys::SelectHowToPlayDialog));
    keys.HandleBackPress();
    Pass(1);
    EXPECT_THAT(Visible(), ElementsAre(UIKeys::NewSettingPanel));

    // Opened from elsewhere, it only closes.
    UIManager::CloseAllUI(false);
    UIManager::OpenUIAsync(UIKeys::SelectHowToPlayDialog);
    Pass(1);
    keys.HandleBackPress();
    Pass(1);
    EXPECT_TRUE(Visible().empty());
}

TEST_F(Widgets, AGiftIsPaidOnceWhetherItIsClaimedOrAChangeOfSceneClosesIt) {
    Assets::Mount("assets");
    // Each row is one gift taken through opening, claim and close. One is closed at 0.2 s with two
    // coins under way, another is left for 5 s until all five have arrived, and the sum paid must
    // be the same.
    const struct {
        const char* window;
        int coins;
        bool banked;  ///< stored by the opener, so that the window only shows them
        bool claims;
        float closedAt;  ///< when a change of scene closes every window, from the claim or the opening
        float toldAt;    ///< when the counters hear of the coins, from the claim, if that comes before the close
        int mostCoinsFlying;
    } gifts[] = {
        {"GiftDialog.prefab", 25, false, true, 5, 1.2f, 0},      // after it has closed by itself
        {"GiftDialog.prefab", 25, false, true, 0.5f, 0, 0},      // while the heap flies
        {"GiftDialog.prefab", 25, false, false, 0.5f, 0, 0},     // unclaimed
        {"BackDialog.prefab", 100, false, true, 0.2f, 0, 2},     // while the coins leave
        {"BackDialog.prefab", 100, false, true, 5, 1, 5},        // once the last coin has left, and a moment
        {"RateGiftDialog.prefab", 75, false, true, 0.7f, 0, 5},  // with the coins on their way
        {"BackDialog.prefab", 100, false, false, 0.5f, 0, 0},    // unclaimed
        {"GiftDialog.prefab", 25, true, true, 5, 1.2f, 0},       // a video's, stored as it ended
        {"GiftDialog.prefab", 25, true, false, 0.5f, 0, 0},      // a video's, unclaimed
        {"RateGiftDialog.prefab", 75, true, true, 5, 1, 5},      // stored with the rating
        {"RateGiftDialog.prefab", 75, true, true, 0.2f, 0, 2},   // stored with the rating, closed early
    };
    int told = 0;
    float sinceClaim = 0;
    std::optional<float> firstTold;
    // Added once for all rows, so told and firstTold are cleared at the start of each. The first
    // notice is stamped with the time since the claim.
    DataManager::CurrencyData().OnBalanceChanged.Add({this, [&](int, RubyAniType) {
                                                          ++told;
                                                          if (!firstTold) firstTold = sinceClaim;
                                                      }});
    for (auto [window, coins, banked, claims, closedAt, toldAt, mostCoinsFlying] : gifts) {
        SCOPED_TRACE(fmt::format("{}, banked {}, claimed {}, closed at {} s", window, banked, claims, closedAt));
        CurrencyData& currency = DataManager::CurrencyData();
        // Both lambdas keep the balance from before the gift, so they have to be made before Bank
        // runs. The first follows what is stored, the second what the counters show, which lags
        // until the coins arrive.
        auto paid = [&, before = currency.CurrentBalance()] { return currency.CurrentBalance() - before; };
        auto shown = [&, before = currency.ShownBalance()] { return currency.ShownBalance() - before; };
        auto flying = [] {
            // Coins in flight are children of the TopBar layer and are told from its other
            // children by their name.
            auto coins = UIManager::Layer(UIType::TopBar).Children();
            return static_cast<int>(
                std::ranges::count_if(coins, [](const auto& coin) { return coin->Name() == "Coin"; }));
        };
        told = 0;
        firstTold.reset();
        if (banked) currency.Bank(coins);  // as the opener does
        UIManager::OpenUIAsync(window, {.args = {DialogData{.coin = coins, .banked = banked}}});
        Pass(1);
        if (claims) {
            Tap("Confirm");
            EXPECT_EQ(paid(), coins) << "stored by the tap that claims, or before";
        }
        int mostFlying = 0;
        // The tap has already run three frames, so the clock starts there. Coins are counted
        // before each frame, to catch the largest number in the air at once.
        for (sinceClaim = 3 * Time::kFrameTime; sinceClaim < closedAt; sinceClaim += Time::kFrameTime) {
            mostFlying = std::max(mostFlying, flying());
            if (!firstTold) EXPECT_EQ(shown(), 0) << "the counters leave the coins out until they arrive";
            Frames(1);
        }
        if (toldAt > 0) {
            ASSERT_TRUE(firstTold);
            // Each gap between coins lasts whole frames.
            EXPECT_NEAR(*firstTold, toldAt, 0.15f);
        }
        EXPECT_EQ(mostFlying, mostCoinsFlying);
        // For an unclaimed gift that was not banked, this is what pays it. For the others it must
        // store nothing more and at most let the counters catch up.
        UIManager::CloseAllUI(false);
        Pass(2);
        EXPECT_EQ(paid(), coins);
        EXPECT_EQ(shown(), coins);
        EXPECT_EQ(told, 1) << "the counters count up once, whoever stored the coins";
        EXPECT_TRUE(Visible().empty());
        EXPECT_EQ(flying(), 0) << "every coin arrives, or goes with the scene";
    }
}

TEST_F(Widgets, AVideosCoinsOrHintAreStoredWhenItEndsBeforeTheirWindowOpens) {
    Assets::Mount("assets");
    AdManager adverts;
    adverts.Init();
    bool ended = false;
    EventDispatcher::AddEventListener(GlobalEvents::RewardVideoSuccess, {this, [&] { ended = true; }});
    for (auto [hint, window] : {std::pair{false, "GiftDialog.prefab"}, std::pair{true, "HintRewardDialog.prefab"}}) {
        SCOPED_TRACE(window);
        DataManager::AdsData().GP_RV_RewardHint = hint;
        CurrencyData& currency = DataManager::CurrencyData();
        const int coins = currency.CurrentBalance(), shown = currency.ShownBalance();
        const int hints = DataManager::SkillData().NormalHintRemainCount();
        ended = false;
        ASSERT_TRUE(AdManager::ShowRewardVideo(AdManager::REWARD_GAME));
        // Stops as soon as the video has ended, before the window opens, with 300 frames as a
        // limit so that a failure cannot hang the test.
        for (int frame = 0; frame < 300 && !ended; ++frame) Frames(1);
        ASSERT_TRUE(ended);
        EXPECT_THAT(Visible(), testing::IsEmpty());
        EXPECT_EQ(DataManager::SkillData().NormalHintRemainCount(), hints + (hint ? 1 : 0));
        const int paid = hint ? 0 : DataManager::AdsData().GP_RV_RewardCoin;
        EXPECT_EQ(currency.CurrentBalance(), coins + paid);
        EXPECT_EQ(currency.ShownBalance(), shown) << "the window shows the coins arriving";

        Pass(1);
        EXPECT_THAT(Visible(), ElementsAre(window));
        // Closed without a claim: the reward was stored when the video ended, so only the shown
        // balance may still change.
        UIManager::CloseAllUI(false);
        Pass(2);
        EXPECT_EQ(DataManager::SkillData().NormalHintRemainCount(), hints + (hint ? 1 : 0)) << "once";
        EXPECT_EQ(currency.CurrentBalance(), coins + paid);
        EXPECT_EQ(currency.ShownBalance(), shown + paid);
    }
}

TEST_F(Widgets, AGiftStaysUntilItIsClaimedAndThenClosesByItself) {
    Assets::Mount("assets");
    for (const char* window : {"GiftDialog.prefab", "BackDialog.prefab", "RateGiftDialog.prefab"}) {
        SCOPED_TRACE(window);
        UIManager::OpenUIAsync(window);
        Pass(1);
        // Neither the back key nor a direct Close may take an unclaimed gift away.
        keys.HandleBackPress();
        UIManager::GetUI(window)->Close();
        Pass(1);
        EXPECT_THAT(Visible(), ElementsAre(window));
        Tap("Confirm");
        Pass(2);
        EXPECT_TRUE(Visible().empty());
    }
}

TEST_F(Widgets, AGiftsCoinsFlyAtThePaceOfTheCoinButton) {
    Assets::Mount("assets");
    // How far along its way the first coin is 0.3 s after it set off, for each pace of the newest coin button.
    for (auto [pace, least, most] : {std::tuple{"Linear", 0.2f, 0.45f}, std::tuple{"InCubic", 0.f, 0.03f}}) {
        SCOPED_TRACE(pace);
        UIManager::OpenUIAsync("BackDialog.prefab");
        Pass(1);
        // The button sets both the goal and the pace of the flight. With 0.3 of the time gone,
        // Linear stands at 0.3 of the way and InCubic at 0.3 cubed, or 0.027, and the two ranges
        // tell these apart.
        SceneObject& button = Show(fmt::format(R"(<object anchor="top-right" pos="-60 -60" size="80">
                                                    <AdsOnSaleIconCtrl CoinAnimCurve="{}"/></object>)",
                                               pace));
        const Vec2 from = Scenes::Find("Picture")->WorldPosition();
        Tap("Confirm");
        Ref<SceneObject> coin = UIManager::Layer(UIType::TopBar).Find("Coin");
        ASSERT_TRUE(coin);
        Pass(0.3f - 3 * Time::kFrameTime);  // the tap took three frames
        ASSERT_TRUE(coin);
        const float along = Distance(from, coin->WorldPosition()) / Distance(from, button.WorldPosition());
        EXPECT_GT(along, least);
        EXPECT_LT(along, most);
        Pass(2);
        EXPECT_TRUE(Visible().empty());
        // Removes the button with its canvas, so that the next pace is tried with its own button
        // alone.
        Destroy(button.Parent());
        Frames(1);
    }
}

TEST_F(Widgets, TheSharedCoinDisplayComesInForAPaymentAndGoesAwayAfterIt) {
    Frames(1);
    SceneObject& slide = Scenes::Find("Together")->Child(0);
    // Both must hold: the slide is active, and a balance can be found in the scene for coins to
    // fly to.
    auto shown = [&] { return slide.ActiveInScene() && Scenes::FindOfType<CurrencyBalance>(); };
    EXPECT_FALSE(shown()) << "nothing for coins to aim at while it is away";

    // With both flags true the display stands in place a frame later; below, with the second one
    // false, it slides out and in over time.
    EventDispatcher::TriggerEvent(GlobalEvents::RubyBalanceSet, true, true);
    Frames(1);
    EXPECT_TRUE(shown());
    EXPECT_EQ(slide.LocalPosition().x, 0);

    EventDispatcher::TriggerEvent(GlobalEvents::RubyBalanceSet, false, false);
    Pass(0.15f);
    EXPECT_GT(slide.LocalPosition().x, 0) << "on its way off the right edge";
    EXPECT_TRUE(slide.ActiveInScene());
    Pass(0.3f);
    EXPECT_FALSE(shown());

    EventDispatcher::TriggerEvent(GlobalEvents::RubyBalanceSet, true, false);
    Pass(0.6f);
    EXPECT_TRUE(shown());
    EXPECT_NEAR(slide.LocalPosition().x, 0, 0.01f);
    EventDispatcher::TriggerEvent(GlobalEvents::OnHideScoreSlide);
    Frames(1);
}

TEST_F(Widgets, TheShareCardPicturesTheUpperScreen) {
    Assets::Mount("assets");
    UIManager::OpenUIAsync("WinShareDialog.prefab");
    Pass(2);
    // The bytes are static, so the picture can be read after its window has closed.
    Asset<Sprite> picture = Sprite::FromBytes(WinShareDialog::bytes);
    ASSERT_TRUE(picture);
    EXPECT_NEAR(picture->Size().y, Screen::Size().y * 0.6, 1);
    EXPECT_TRUE(Visible().empty());
}

TEST_F(Widgets, AnObjectTakesItsPoseAndItsPlaceAmongItsNewSiblings) {
    using namespace UGUIUtility;
    SceneObject& list = Show(R"(<object size="600"><object repeat="3"/></object>)");
    SceneObject& item = AddChild<ScrollView>(nullptr).Object();
    // The first round brings the item in beside three others, and the later rounds only move it,
    // so the last of the four places is 3.
    for (auto [sibling, index] : {std::pair{kFirstSibling, 0}, {kLastSibling, 3}, {1, 1}}) {
        SetCusParent(item, list, {.position = {10, 20}, .sibling = sibling});
        EXPECT_EQ(item.SiblingIndex(), index);
    }
    EXPECT_EQ(item.LocalPosition(), Vec2(10, 20));
}

TEST(CoinTumble, LooksFromTheFrontAsAFlatCoinTurnedInThreeDimensions) {
    const struct {
        std::array<float, 3> axis;
        float degrees;
        float rotation;
        Vec2 flattening;
    } cases[] = {
        {{0, 0, 1}, 30, 30, {1, 1}},        // in the plane
        {{0, 0, -2}, 30, -30, {1, 1}},      // the axis's length does not count
        {{1, 0, 0}, 60, 0, {1, 0.5f}},      // tipped forwards
        {{0, 1, 0}, 60, 0, {0.5f, 1}},      // turned sideways
        {{0, 1, 0}, 80, 0, {0.17365f, 1}},  // nearly edge on
        {{0, 0, 0}, 45, 0, {1, 1}},         // no axis, no turn
    };
    // Seen from the front, a turn about the x or y axis narrows the coin by the cosine of the
    // angle: 0.5 at 60 degrees and 0.17365 at 80. In these cases only a turn about z shows as
    // rotation.
    for (const auto& each : cases) {
        CoinTumble tumble;
        tumble.Turn(each.axis, each.degrees);
        EXPECT_NEAR(tumble.Rotation(), each.rotation, 1e-3) << each.degrees;
        EXPECT_NEAR(tumble.Flattening().x, each.flattening.x, 1e-4) << each.degrees;
        EXPECT_NEAR(tumble.Flattening().y, each.flattening.y, 1e-4) << each.degrees;
    }
    CoinTumble turns;
    for (int i = 0; i < 9; ++i) turns.Turn({0, 0, 1}, 10);
    EXPECT_NEAR(turns.Rotation(), 90, 1e-3) << "turns add up";
    turns.Reset();
    EXPECT_EQ(turns.Rotation(), 0);
}

TEST_F(Widgets, ASingleCoinPopsUpTumblingInFrontThenSettlesFlatAndGoes) {
    SceneObject& coin = Show(R"(<object><DestroyAfterTime time="1"/><object name="root"/></object>)");
    SceneObject& face = *coin.Find("root");
    EXPECT_EQ(face.Place().depth, -300) << "nearer than what it flies over";
    // The larger side is taken because a tilted coin is flattened along the other.
    EXPECT_GT(std::max(face.Scale().x, face.Scale().y), 1.1f) << "it appears swollen";
    Pass(0.15f);
    EXPECT_TRUE(face.Rotation() != 0 || face.Scale().x != face.Scale().y) << "it tumbles while it pops";
    EXPECT_LT(std::max(face.Scale().x, face.Scale().y), 500 / 400.0f);
    Pass(0.2f);
    // From here, 0.35 s in, the coin lies flat and shrinks evenly, down to 300 / 400 = 0.75 at
    // 0.65 s.
    EXPECT_EQ(face.Rotation(), 0) << "flat again once popped";
    EXPECT_LT(face.Scale().x, 500 / 400.0f);
    EXPECT_FLOAT_EQ(face.Scale().x, face.Scale().y);
    Pass(0.3f);
    EXPECT_FLOAT_EQ(face.Scale().x, 300 / 400.0f);
    // A Ref turns empty when its object is destroyed, which the plain reference above cannot show.
    const Ref<SceneObject> held = coin;
    Pass(0.5f);
    EXPECT_FALSE(held) << "gone after its time";
}

}  // namespace
}  // namespace pemmle
