/*
 * Opens windows by prefab name through UIManager, lets frames or seconds pass, and checks which
 * windows are visible, what their callbacks counted and what was logged. The fixture records the
 * name carried by each CloseUI event, so tests can check the order of closing as well as the
 * result. SpyWindow stands in as the window's component and can be made to throw from its hooks.
 * Opening is asynchronous: a window exists only after frames have run, and many checks depend on
 * where in an entrance or exit the clock has been stopped. Later tests cover toasts, notices,
 * tips, pop-up turns, and messages for the player, all of which use the same manager.
 */
#include "engine/draw/text.h"
#include "engine/input/pointer.h"
#include "framework/events/global_events.h"
#include "ui/dialogs/dialog_absolute.h"
#include "ui/dialogs/generic_dialogs.h"
#include "ui/dialogs/popup_checker.h"
#include "ui/guides/guide_queue.h"
#include "ui/guides/tutorials.h"
#include "ui_test.h"

namespace pemmle {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kFirst[] = "TestDialog.prefab";
constexpr char kSecond[] = "OtherDialog.prefab";
// Unlike kFirst, whose object is gone once its exit ends, this one survives closing, and the next
// open returns the same object.
constexpr char kKept[] = "KeptDialog.prefab";

// A window that fails on demand: an argument that is not an int breaks OnOpen, a negative number
// breaks OnShow, and failOnExit breaks the exit animation. Tests use it to show that a throwing
// hook does not stop the manager.
class SpyWindow : public UIWindowBase {
public:
    int number = 0;
    bool failOnExit = false;

private:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        // With an argument of the wrong type the exception leaves before the assignment, so number
        // keeps its earlier value and OnShow does not throw as well.
        number = ArgOr<int>(0);
    }
    void OnShow() override {
        // Throws at each showing while number is negative, so one window can fail both while it
        // opens and when it is shown again later.
        if (number < 0) throw std::runtime_error("bad show");
    }
    Routine ExitAnim() override {
        // The co_await below makes this a coroutine, so the exception is raised inside its body
        // and reaches the coroutine's promise first, not the caller directly.
        if (failOnExit) throw std::runtime_error("bad exit");
        co_await UIWindowBase::ExitAnim();
    }
};
PEMMLE_COMPONENT(SpyWindow);

class Windows : public UiTest {
protected:
    Windows() {
        EventDispatcher::AddEventListener(GlobalEvents::CloseUI,
                                          {this, [this](const std::string& name) { closed.push_back(name); }});
    }

    // Asks for the window, then runs frames so that the load can finish before the lookup. When
    // several windows share a name the lookup gives the newest, and the returned reference turns
    // false once its window is destroyed.
    static Ref<SpyWindow> Open(const char* name, OpenOptions options = {}) {
        UIManager::OpenUIAsync(name, std::move(options));
        Frames();
        return UIManager::GetUI<SpyWindow>(name);
    }
    // The callback holds the counter by reference, so the counter has to live for as long as the
    // window may still call it.
    UICallBack Counting(int& count) {
        return {this, [&count](UIWindowBase&) { ++count; }};
    }

    // Names in the order the close events arrived, repeats included. Tests that close something
    // during their setup clear it first.
    std::vector<std::string> closed;
};

TEST_F(Windows, TakeClicksAtOnceAndTellTheOpenerAfterTheEntrance) {
    int opened = 0, ended = 0;
    auto window = Open(kFirst, {.args = {7}, .onOpened = Counting(opened), .onClosed = Counting(ended)});
    EXPECT_EQ(window->number, 7);
    EXPECT_TRUE(window->ResponseClick());
    Pass(0.5f);
    // Clicks are already taken while the entrance plays, but onOpened waits for its end, which
    // falls between 0.5 and 1.5 seconds here.
    EXPECT_EQ(opened, 0);
    Pass(1);
    EXPECT_EQ(opened, 1);

    Tap("CloseButton");
    EXPECT_EQ(window->windowStatus, WindowStatus::Closing);
    // A second Close during the exit must change nothing: ended is still 1 afterwards, not 2.
    window->Close();
    Pass(0.5f);
    EXPECT_FALSE(window);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(UIManager::IsShowingUI());
}

TEST_F(Windows, StackReplaceOrLieOverEachOther) {
    // Count includes covered windows. Stack hides the first but keeps it, giving 2 with one
    // visible; Over shows both, also 2; Replace removes the first, giving 1 and leaving nothing to
    // come back when the second closes.
    struct Case {
        OpenType type;
        std::vector<std::string> visible, afterClosing;
        int count;
    };
    for (const Case& each :
         {Case{OpenType::Stack, {kSecond}, {kFirst}, 2}, Case{OpenType::Over, {kFirst, kSecond}, {kFirst}, 2},
          Case{OpenType::Replace, {kSecond}, {}, 1}}) {
        SCOPED_TRACE(EnumName(each.type));
        Open(kFirst);
        auto second = Open(kSecond, {.type = each.type});
        EXPECT_EQ(Visible(), each.visible);
        EXPECT_EQ(UIManager::GetNormalUICount(), each.count);
        second->Close();
        Pass(0.5f);
        EXPECT_EQ(Visible(), each.afterClosing);
        // Empties the stack without animation, so that the next case does not start on top of the
        // kFirst left by this one.
        UIManager::CloseAllUI(false);
    }
}

TEST_F(Windows, AnswerTheBackKeyFromTheTopDown) {
    auto first = Open(kFirst);
    Open(kSecond);
    EXPECT_TRUE(keys.HandleBackPress());
    EXPECT_TRUE(keys.HandleBackPress());  // swallowed by the one that is closing
    Pass(0.5f);
    EXPECT_THAT(Visible(), ElementsAre(kFirst));

    // A window that may not close leaves the key unhandled, so the press returns false and the
    // window stays. This differs from a closing window, which reports the key as handled.
    first->canClose = false;
    EXPECT_FALSE(keys.HandleBackPress());
    first->canClose = true;
    EXPECT_TRUE(keys.HandleBackPress());
    Pass(0.5f);
    EXPECT_THAT(closed, ElementsAre(kSecond, kFirst));
    EXPECT_FALSE(keys.HandleBackPress());
}

// The requests are made before any frame has run, so they all meet windows that are still loading.
// The repeated kFirst is dropped and the first request's argument wins, so number is 1 and not 2;
// closing kSecond cancels its load; the unknown name opens nothing.
TEST_F(Windows, OnTheirWayAreOpenedOnceOrCancelledOrMissing) {
    UIManager::OpenUIAsync(kFirst, {.args = {1}});
    UIManager::OpenUIAsync(kFirst, {.args = {2}});
    UIManager::OpenUIAsync(kSecond);
    UIManager::CloseUIWindow(kSecond);
    UIManager::OpenUIAsync("NoSuchDialog.prefab");
    EXPECT_TRUE(UIManager::IsShowingUI());
    // The blocking dialog is up while loads are under way and has to go once they are settled,
    // even though one was cancelled and another failed.
    EXPECT_TRUE(Scenes::Find(UIKeys::BlockDialog));
    Frames();
    EXPECT_THAT(Visible(), ElementsAre(kFirst));
    EXPECT_EQ(UIManager::GetUI<SpyWindow>(kFirst)->number, 1);
    EXPECT_FALSE(Scenes::Find(UIKeys::BlockDialog));

    UIManager::CloseAllUI(false);
    EXPECT_FALSE(UIManager::IsShowingUI());
    UIManager::OpenUIAsync(kFirst, {.delay = 0.5f});
    Pass(0.3f);
    // A delayed request does not count as showing until its time comes: after 0.3 seconds of 0.5
    // there is nothing, after 0.6 the window is visible.
    EXPECT_FALSE(UIManager::IsShowingUI());
    Pass(0.3f);
    EXPECT_THAT(Visible(), ElementsAre(kFirst));
}

TEST_F(Windows, AllCloseWhetherCoveredOrClosing) {
    Open(kFirst);
    Open(kSecond);
    // By now the first kFirst is open rather than loading, so this makes a second window of that
    // name, which is in the middle of its exit when everything is closed.
    Open(kFirst)->Close();
    UIManager::CloseAllUI(false);
    // Closing runs from the top down: the kFirst already on its way out, then kSecond, then the
    // covered kFirst, with one event for each.
    EXPECT_THAT(closed, ElementsAre(kFirst, kSecond, kFirst));
    EXPECT_EQ(UIManager::GetNormalUICount(), 0);
    Pass(1);
    EXPECT_THAT(Visible(), IsEmpty());
}

TEST_F(Windows, StayClosingWhenTheirEntranceEnds) {
    int opened = 0;
    auto window = Open(kFirst, {.onOpened = Counting(opened)});
    // 0.6 seconds is still inside the entrance, so the close overlaps the moment at which the
    // entrance would have ended.
    Pass(0.6f);
    window->Close();
    // Checks after each step until the exit destroys the window, because an entrance that finished
    // late could turn clicks back on for just a few frames.
    while (window) {
        ASSERT_FALSE(window->ResponseClick());
        Frames();
    }
    EXPECT_EQ(opened, 0);
}

TEST_F(Windows, CoveredDuringTheirEntranceTellTheOpenerOnlyOnceUncovered) {
    int opened = 0;
    auto first = Open(kFirst, {.onOpened = Counting(opened)});
    Pass(0.3f);
    auto second = Open(kFirst);
    // The same name opened over a window that is already open gives a separate window with its own
    // id.
    EXPECT_NE(second, first);
    EXPECT_NE(second->UIID(), first->UIID());
    Pass(1);
    // Long enough for the first entrance to have ended had it not been covered, yet the opener has
    // heard nothing.
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(first->ResponseClick());

    second->Close();
    Pass(0.3f);
    EXPECT_THAT(Visible(), ElementsAre(kFirst));
    // With the newer window gone, the lookup by name falls back to the one beneath it.
    EXPECT_EQ(UIManager::GetUI(kFirst), first);
    Pass(1);
    EXPECT_EQ(opened, 2);  // as it shows again, and when that entrance ends
}

TEST_F(Windows, OpenedDuringAnotherOnesCloseLeaveTheCoveredOneCovered) {
    UICallBack openNext = [](UIWindowBase&) { UIManager::OpenUIAsync(kKept, {.type = OpenType::Replace}); };
    // Opens and closes the reusable window once, so that its object already exists when openNext
    // asks for it. The close this records is cleared below.
    UIManager::CloseUIWindow(*Open(kKept));
    Open(kFirst);
    closed.clear();

    Open(kSecond, {.onClosed = openNext})->Close();
    Pass(0.5f);
    EXPECT_THAT(Visible(), ElementsAre(kKept));
    // Replace takes the place of the closing kSecond. A kFirst in this list would mean that the
    // covered window had been replaced instead.
    EXPECT_THAT(closed, ElementsAre(kSecond));

    UIManager::CloseUIWindow(kKept);
    // The same situation without the callback: kKept is opened right after the close is asked for.
    // The count of 2 is the covered kFirst plus kKept.
    Open(kSecond)->Close();
    Open(kKept);
    EXPECT_THAT(Visible(), ElementsAre(kKept));
    EXPECT_EQ(UIManager::GetNormalUICount(), 2);
}

TEST_F(Windows, ThatStayAcrossASceneChangeLieOverTheNewScene) {
    Open(kFirst);
    Pass(1);
    SceneObject& next = SceneObject::Create("NextScene");
    // The object is created before the loaded event is raised, since it is on this event that the
    // open dialog has to cover what the new scene holds.
    Scenes::Loaded()("Next");
    EXPECT_EQ(next.OwnCover(), Cover::Window) << "its motions rest under the dialog from the start";
    UIManager::CloseUIWindow(kFirst, /*isPlayAnim=*/false);
    Frames();
    EXPECT_EQ(next.OwnCover(), Cover::None);
}

TEST_F(Windows, ThatAreReusableComeBackWithNewArguments) {
    auto window = Open(kKept, {.args = {1}});
    window->Close();
    // No time passes between the close and this check, so the reusable window stops counting as
    // showing at once.
    EXPECT_FALSE(UIManager::IsShowingUI());
    EXPECT_EQ(Open(kKept, {.args = {2}}), window);
    // Coming back runs OnOpen again, so the window reads the new argument and does not keep the 1.
    EXPECT_EQ(window->number, 2);
    window->Close();
    EXPECT_THAT(closed, ElementsAre(kKept, kKept));
}

// The three exceptions come in order from OnOpen, the exit animation and the onClosed callback.
// Each is kept for the test, and the next step still runs.
TEST_F(Windows, WhoseHooksThrowStillOpenAndClose) {
    UICallBack fail = [](UIWindowBase&) { throw std::runtime_error("bad callback"); };
    auto window = Open(kFirst, {.args = {"seven"}, .onClosed = fail});
    EXPECT_TRUE(window->ResponseClick());
    window->failOnExit = true;
    window->Close();
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("argument 0 should be int"), HasSubstr("bad exit"),
                                              HasSubstr("OnClose Exception")));
    // No time has passed since Close: an exit animation that throws counts as finished, so the
    // window leaves the stack straight away.
    EXPECT_EQ(UIManager::GetNormalUICount(), 0);
    EXPECT_FALSE(UIManager::IsShowingUI());
}

TEST_F(Windows, ThatFailToShowAreLoggedUnderTheStepThatShowedThem) {
    // Matches the start of the logged line, such as "TestDialog.prefab OnOpen Exception: ", and
    // then looks for the cause anywhere in it.
    auto failed = [](const char* name, const char* stage, const char* what) {
        return AllOf(StartsWith(fmt::format("{} {} Exception: ", name, stage)), HasSubstr(what));
    };
    Open(kFirst, {.args = {"seven"}});
    Open(kSecond, {.type = OpenType::Over, .args = {-1}});
    // The -1 makes OnShow throw, but as part of opening, so it is logged under OnOpen. Taking the
    // exceptions also empties the list, which is why the next check sees just one.
    EXPECT_THAT(TakeExceptions(),
                ElementsAre(failed(kFirst, "OnOpen", "should be int"), failed(kSecond, "OnOpen", "bad show")));

    // Hides the windows other than the named one. Showing them again calls OnShow by itself, so
    // the same failure is now logged under OnShow, and the window is visible all the same.
    UIManager::HideOtherUI(kFirst);
    UIManager::ShowOtherUI(kFirst);
    EXPECT_THAT(TakeExceptions(), ElementsAre(failed(kSecond, "OnShow", "bad show")));
    EXPECT_THAT(Visible(), ElementsAre(kFirst, kSecond));
}

TEST_F(Windows, CanBeHiddenShownAndDestroyedApartFromTheirStack) {
    Open(kFirst);
    Open(kSecond, {.type = OpenType::Over});
    UIManager::HideOtherUI(kSecond);
    EXPECT_THAT(Visible(), ElementsAre(kSecond));
    UIManager::ShowOtherUI(kSecond);
    EXPECT_THAT(Visible(), ElementsAre(kFirst, kSecond));

    std::vector<std::string> lines;
    Log::Written().Add({this, [&](const LogEntry& entry) {
                            if (entry.level == LogLevel::Info) lines.push_back(entry.message);
                        }});
    UIManager::DestroyAllUI();
    Frames();
    EXPECT_FALSE(UIManager::IsShowingUI());
    EXPECT_EQ(UIManager::GetNormalUICount(), 0);
    // The std::string copy lets the literals below be joined with +, which two character pointers
    // would not allow.
    for (const std::string name : {kFirst, kSecond}) {
        EXPECT_THAT(lines, Contains("UIManager DestroyUI " + name));
        EXPECT_THAT(lines, Contains("CloseUIWindow 4.2 name==" + name));
    }
}

TEST_F(Windows, ADialogOfTheSceneTakesTheBackKeyOnlyWhileItShows) {
    auto dialog = Show(R"(<object name="Own" use="Dialog" title="Own">
        <DialogAbsolute anim="Own" isStatic="true"/></object>)")
                      .Get<DialogAbsolute>();
    // The first press falls in the entrance and is swallowed without hiding the dialog; the
    // second, a second later, hides it.
    dialog->Show();
    EXPECT_TRUE(keys.HandleBackPress());
    EXPECT_TRUE(dialog->IsShowing()) << "its entrance swallows the key";
    Pass(1);
    EXPECT_TRUE(keys.HandleBackPress());
    Pass(1);
    EXPECT_FALSE(dialog->Object().ActiveSelf());

    dialog->Show();
    dialog->Hide();
    // A dialog told to hide gives up the key immediately, even with no time for an exit to play.
    EXPECT_FALSE(keys.HandleBackPress());
}

TEST_F(Windows, AreForgottenAtARestart) {
    Open(kFirst);
    UIManager::ShowMessage("one");
    // The second message is still waiting behind the first at the shutdown. If the queue outlived
    // the restart, a toast would be visible beside kSecond below.
    UIManager::ShowMessage("two");
    windows.Shut();
    Frames(2);
    windows.Init();
    EXPECT_FALSE(UIManager::IsShowingUI());
    Open(kSecond);
    EXPECT_THAT(Visible(), ElementsAre(kSecond));
    EXPECT_EQ(UIManager::GetNormalUICount(), 1);
}

/// A restart's teardown comes while windows are on their way, and what is left of the last start asks for more before
/// the next start: none of them opens, then or after, and nothing is logged as missing.
TEST_F(Windows, ThatARestartCutsOffOpenNeitherThenNorInTheNextStart) {
    std::vector<std::string> errors;
    Log::Written().Add({this, [&](const LogEntry& entry) {
                            if (entry.level == LogLevel::Error) errors.push_back(entry.message);
                        }});
    UIManager::OpenUIAsync(kFirst, {.args = {1}});
    // Due after 0.1 seconds, so it would open during either of the half-second waits if the
    // shutdown left its timer in force.
    UIManager::OpenUIAsync(kKept, {.delay = 0.1f});
    windows.Shut();
    ResMgr::ReleaseAll();  // as the restart does, which answers the loads on their way with nothing
    UIManager::OpenUIAsync(kSecond);
    UIManager::ShowMessage("from the last start");
    EXPECT_FALSE(UIManager::IsShowingUI());
    EXPECT_FALSE(Scenes::Find("UIManager")) << "no root is made for them";
    Pass(0.5f);

    windows.Init();
    Pass(0.5f);
    EXPECT_THAT(Visible(), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
    Open(kSecond);
    EXPECT_THAT(Visible(), ElementsAre(kSecond)) << "the next start opens its own";
}

// Gives an empty string when the window is not open; an open one must have a Message child with a
// Text.
std::string MessageOf(const char* name) {
    auto window = UIManager::GetUI(name);
    return window ? window->Object().Find("Message")->Get<Text>()->GetText() : "";
}

TEST_F(Windows, ToastsShowOneAtATimeHoweverEachEnds) {
    for (const char* text : {"one", "two", "three"}) UIManager::ShowMessage(text);
    // Closing some other window must not move the queue on: "one" is still showing.
    UIManager::CloseUIWindow(*Open(kFirst), false);
    EXPECT_EQ(MessageOf(UIKeys::ToastWindow), "one");
    EXPECT_FALSE(keys.HandleBackPress());

    // The toast on screen is closed with the rest, but the waiting ones survive, and "two" takes
    // its place at once. The remaining ones end by their own time.
    UIManager::CloseAllUI(false);
    EXPECT_EQ(MessageOf(UIKeys::ToastWindow), "two");
    Pass(2);
    EXPECT_EQ(MessageOf(UIKeys::ToastWindow), "three");
    Pass(2);
    EXPECT_FALSE(UIManager::IsShowingUI());
    EXPECT_EQ(std::ranges::count(closed, UIKeys::ToastWindow), 3);
}

TEST_F(Windows, ToastsStayOnAScreenOfAnySizeAndTakeNoTouches) {
    Screen::SetSize({2160, 4800});
    Frames();
    UIManager::ShowMessage("Low", 1, ToastPositionEnum::verylow);
    Frames(2);
    Vec2 middle = Screen::WorldToScreen(Scenes::Find("ToastWindow.prefab/Panel")->WorldPosition());
    // Screen y counts from the bottom, so the lowest position on a height of 4800 lies at 240.
    EXPECT_NEAR(middle.y, 4800 / 20.0f, 1);

    Open(UIKeys::NormalNotice, {.args = {"Locked"}});
    EXPECT_EQ(UIManager::GetTopBarUICount(), 1);
    EXPECT_EQ(UIManager::GetPopupUICount(), 1);
    // Notice and toast are counted in the top bar and pop-up layers, so neither adds to the normal
    // stack.
    EXPECT_EQ(UIManager::GetNormalUICount(), 0);
    Ref<SceneObject> hit = HitMap().ObjectAt(middle);
    // Nothing at all may lie under the point, hence the test of hit first. The name is read only
    // if the check fails, when hit is known to be set.
    EXPECT_FALSE(hit && hit->IsInside(UIManager::GetUI(UIKeys::ToastWindow)->Object())) << hit->Name();
}

TEST_F(Windows, ToastsStandAtTheirFourHeights) {
    // From the middle of the screen, in its pixels: h/2 - h/5 up, the middle, h/2 - h/5 down, h/2 - h/20 down.
    const std::pair<ToastPositionEnum, float> heights[] = {{ToastPositionEnum::high, 0.5f - 0.2f},
                                                           {ToastPositionEnum::middle, 0},
                                                           {ToastPositionEnum::low, -0.5f + 0.2f},
                                                           {ToastPositionEnum::verylow, -0.5f + 0.05f}};
    for (const Vec2 size : {Vec2{540, 960}, Vec2{540, 1200}, Vec2{720, 960}}) {
        Screen::SetSize(size);
        Frames();
        for (const auto [position, fromMiddle] : heights) {
            UIManager::ShowMessage("Here", 1, position);
            Frames(2);
            const Vec2 middle = Screen::WorldToScreen(Scenes::Find("ToastWindow.prefab/Panel")->WorldPosition());
            // At a height of 1200, high is 600 + 0.3 * 1200 = 960, low is 600 - 360 = 240, and
            // verylow is 600 - 540 = 60.
            EXPECT_NEAR(middle.y, size.y / 2 + fromMiddle * size.y, 1) << size.x << "x" << size.y;
            // Lets the toast run out. Otherwise the next message would wait in the queue and the
            // lookup would measure this one again.
            Pass(3);
        }
    }
}

TEST_F(Windows, ANoticeGivesWayOnlyToAnotherMessage) {
    auto notice = [](const char* text) {
        Open(UIKeys::NormalNotice, {.type = OpenType::Replace, .args = {text}});
        // Looked up again without a type, since Open asks for a SpyWindow.
        return UIManager::GetUI(UIKeys::NormalNotice);
    };
    auto first = notice("Locked");
    // The same text leaves the notice in place even with Replace, while a different text destroys
    // it and opens another.
    EXPECT_EQ(notice("Locked"), first);
    notice("Far away");
    EXPECT_FALSE(first);
    EXPECT_EQ(MessageOf(UIKeys::NormalNotice), "Far away");
    EXPECT_EQ(UIManager::GetNormalUICount(), 0);
    Pass(3.3f);
    EXPECT_THAT(Visible(), IsEmpty());
}

TEST_F(Windows, ANoticeComesDownBelowTheTopBarAndHidesAboveTheEdge) {
    constexpr float kTopBarHeight = 200;
    for (Vec2 size : {Vec2{540, 960}, Vec2{540, 1200}, Vec2{720, 960}, Vec2{960, 540}}) {
        Screen::SetSize(size);
        Frames();
        Open(UIKeys::NormalNotice, {.args = {"Locked"}});
        const SceneObject& layer = *UIManager::GetUI(UIKeys::NormalNotice)->Object().Parent();
        // World length of one layout unit, so that distances can be compared in units at any
        // screen size. If 960 units covered 1920 in the world, unit would be 2 and a gap of 400
        // would count as 200.
        const float unit = layer.WorldRect().Height() / layer.Size().y;
        // How far the banner's lower edge hangs below the layer's top edge; zero or less means
        // that it is wholly out of sight.
        auto belowTheTop = [&] { return (layer.WorldRect().max.y - Scenes::Find("Banner")->WorldRect().min.y) / unit; };
        EXPECT_LE(belowTheTop(), 0) << "hidden at " << size.x << "x" << size.y;
        Pass(1);
        const Rect banner = Scenes::Find("Banner")->WorldRect();
        // Measured to the banner's upper edge, so the whole banner has to clear the top bar's 200
        // units, while the next check keeps its lower edge on the layer.
        EXPECT_GE((layer.WorldRect().max.y - banner.max.y) / unit, kTopBarHeight) << size.x << "x" << size.y;
        EXPECT_GT(banner.min.y, layer.WorldRect().min.y);
        Pass(3);
        // Stops the test here if a notice lingers, as the next size would then measure the wrong
        // one.
        ASSERT_THAT(Visible(), IsEmpty());
    }
}

TEST_F(Windows, ATipRunsOnlyTheFirstAnswerAndNoneForTheBackKey) {
    // Answers are appended, so an extra one would show: "noyes" if the back key answered no,
    // "yesno" if the second tap counted.
    std::string answers;
    auto ask = [&] {
        CommTipDialog::Show("Title", "Text", {this, [&] { answers += "yes"; }}, {this, [&] { answers += "no"; }});
        Pass(0.5f);
    };
    ask();
    keys.HandleBackPress();
    Pass(0.5f);
    ask();
    Tap("Yes");
    Tap("No");
    Pass(0.5f);
    EXPECT_EQ(answers, "yes");
}

TEST_F(Windows, PopUpsTakeTurns) {
    // The comma operator asks for the window first and then yields true as the checker's result.
    PopupChecker::Checker first = [] { return UIManager::OpenUIAsync(kFirst), true; };
    PopupChecker::Checker second = [] { return UIManager::OpenUIAsync(kSecond), true; };
    // The repeated checker gets no round of its own: the first round shows kFirst and the next
    // already shows kSecond.
    for (auto checker : {first, first, second}) PopupChecker::AddChecker(checker);
    // Checks five times, more than one pop-up needs, to show that a second does not open over the
    // first. Closing everything then frees the turn for the next call.
    auto visibleAfterChecks = [] {
        for (int i = 0; i < 5; ++i) {
            PopupChecker::Check();
            Frames();
        }
        auto visible = Visible();
        UIManager::CloseAllUI(false);
        return visible;
    };
    EXPECT_THAT(visibleAfterChecks(), ElementsAre(kFirst));
    EXPECT_THAT(visibleAfterChecks(), ElementsAre(kSecond));
    PopupChecker::AddChecker(first);
    PopupChecker::ClearAll();
    EXPECT_THAT(visibleAfterChecks(), IsEmpty());
}

/// Nothing opens by itself over a tutorial, and a pointing guide that stays until it is used holds nothing back.
TEST_F(Windows, PopUpsWaitForATutorialButNotForAGuideThatStaysUntilUsed) {
    PopupChecker::Checker open = [] { return UIManager::OpenUIAsync(kFirst), true; };
    SceneObject& screen = Build("<object/>");
    screen.Add<GuideQueue>();
    // Reports whether a pop-up got through, then closes it and clears the checkers, so that one
    // held back here cannot open during a later call.
    auto opens = [&] {
        PopupChecker::AddChecker(open);
        for (int i = 0; i < 5; ++i) {
            PopupChecker::Check();
            Frames();
        }
        const bool opened = !Visible().empty();
        UIManager::CloseAllUI(false);
        PopupChecker::ClearAll();
        Frames();
        return opened;
    };

    Component& holder = screen.Add<Component>();
    Tutorials::Hold(holder);
    EXPECT_FALSE(opens()) << "over a held tutorial";
    EXPECT_FALSE(PopupChecker::MayOpen());
    Tutorials::Release(holder);
    EXPECT_TRUE(opens()) << "once it is released";

    for (const auto lasting : {GuideQueue::Lasting::UntilTapped, GuideQueue::Lasting::UntilUsed}) {
        const bool untilUsed = lasting == GuideQueue::Lasting::UntilUsed;
        SCOPED_TRACE(untilUsed ? "until used" : "until tapped");
        Component& host = screen.Add<Component>();
        bool shown = false;
        GuideQueue::Ask(
            &host, [&] { shown = true; }, lasting);
        Pass(1);
        ASSERT_TRUE(shown);
        // A guide lasting until tapped holds pop-ups back, so false is expected; one lasting until
        // used lets them through, so true.
        EXPECT_EQ(opens(), untilUsed);
        GuideQueue::Done(host);
        EXPECT_TRUE(opens()) << "once the guide is done";
    }
}

TEST_F(Windows, PopUpsThatCannotBeLoadedAreNamedAndSkippedButAMissingPictureIsLeftOut) {
    std::vector<std::string> errors;
    Log::Written().Add({this, [&](const LogEntry& entry) {
                            if (entry.level == LogLevel::Error) errors.push_back(entry.message);
                        }});
    PopupChecker::Checker broken = [] { return UIManager::OpenUIAsync("BrokenDialog.prefab"), true; };
    PopupChecker::Checker missing = [] { return UIManager::OpenUIAsync("NoSuchDialog.prefab"), true; };
    PopupChecker::Checker picture = [] { return UIManager::OpenUIAsync("PhotoDialog.prefab"), true; };
    // The two that fail stand ahead of the one that works, so the picture dialog can open only if
    // a failed load gives up its turn.
    for (auto checker : {broken, missing, picture}) PopupChecker::AddChecker(checker);
    for (int i = 0; i < 6; ++i) {
        PopupChecker::Check();
        Frames();
    }
    EXPECT_THAT(Visible(), ElementsAre("PhotoDialog.prefab"));
    // The broken prefab raises an exception naming its file and line, while the missing one is
    // merely logged as an error.
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("BrokenDialog.xml:2")));
    EXPECT_THAT(errors, Contains(HasSubstr("BrokenDialog.prefab cannot be opened")));
    EXPECT_THAT(errors, Contains(HasSubstr("NoSuchDialog.prefab cannot be opened")));
    EXPECT_THAT(errors, Contains("找不到:NoSuchDialog.prefab"));
    EXPECT_THAT(errors, Contains(AllOf(HasSubstr("PhotoDialog.xml:3"), HasSubstr("no_such_picture"))));
}

TEST_F(Windows, WhatThePlayerIsToldStaysUntilTheyHaveReadIt) {
    constexpr char kNotice[] = "PlayerNotice.prefab";
    Log::TakeToldPlayer();
    Log::TellPlayer("The disk is full.");
    Log::TellPlayer("The saved game was damaged.");
    Log::TellPlayer("Saved again.", Log::Telling::InPassing);
    Pass(1);
    // The first message stands as a notice and the second waits behind it; the one told in passing
    // goes to a toast instead.
    EXPECT_THAT(Visible(), ElementsAre(kNotice, UIKeys::ToastWindow));
    EXPECT_EQ(MessageOf(kNotice), "The disk is full.");

    UIManager::CloseAllUI(false);  // as a change of scene does
    Pass(1);
    // Being closed along with everything else does not count as read, so the same message returns.
    // Tapping Ok or pressing the back key does, and moves on to the next.
    EXPECT_EQ(MessageOf(kNotice), "The disk is full.");
    Tap("Ok");
    Pass(1);
    EXPECT_EQ(MessageOf(kNotice), "The saved game was damaged.");
    keys.HandleBackPress();
    Pass(1);
    EXPECT_FALSE(UIManager::GetUI(kNotice));
}

TEST_F(Windows, ALayerThatTheInterfacesRootLacksIsNamedInTheLog) {
    std::vector<std::string> errors;
    Log::Written().Add({this, [&](const LogEntry& entry) {
                            if (entry.level == LogLevel::Error) errors.push_back(entry.message);
                        }});
    // The root holds just GameUI and Fixed, so an error is expected for each of the normal, pop-up
    // and top bar layers, in that order and with no others.
    Build(R"(<object><object name="Layers"><object name="GameUI"/><object name="Fixed"/></object>
               <UILayerManager layers="Layers/*"/></object>)");
    Frames();
    EXPECT_THAT(errors, ElementsAre("UILayerManager :NormalLayerParent is null! key :  index : 0",
                                    "UILayerManager :popUpLayerParent is null! key :  index : 0",
                                    "UILayerManager :TopbarLayerParent is null! key :  index : 0"));
}

}  // namespace
}  // namespace pemmle
