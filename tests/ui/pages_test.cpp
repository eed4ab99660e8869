/*
 * Drives the page navigator through a small sheet of test pages and checks which pages stay open,
 * in which order, and what each is told. The fixture swaps the page sheet for six rows that share
 * one layout, so a row's flags and name decide how its page behaves. Most tests open or close a
 * page and then let time pass, because a switch takes a while and input is locked meanwhile. A few
 * leave that wait out on purpose, to catch a switch halfway.
 */
#include "data/config/sheets.h"
#include "ui/pages/page_manager.h"
#include "ui_test.h"

namespace pemmle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SpyPage : public PageBase {
public:
    bool cameBack = false;
    int timesOpened = 0;

private:
    void OnBeginOpen(bool isBack) override {
        cameBack = isBack;
        // Throws when the page was opened with something that is not an int, which is how a test
        // makes an opening fail halfway. A page opened with nothing skips the cast.
        if (pageParam.has_value()) Param<int>();
    }
    void OnOpened(bool) override { ++timesOpened; }
    // Only the page called Stale declines to come back with the full page it lay on, though its
    // row differs from Shop's in name alone.
    bool IsStillNeedBackByCloseOther() override { return Name() != "Stale"; }
};
PEMMLE_COMPONENT(SpyPage);

class Pages : public UiTest {
protected:
    // Members are set before this body runs, so shipped already holds the game's own rows when
    // they are overwritten here. Map and Play close the others, and only Map is kept once closed;
    // Reward cannot be gone back to.
    Pages() {
        *Sheets::kPages = UISystemConfig(R"(Name,UIName,CloseOtherPage,CanBack,Priority,openSound,MaskAlpha,NeedCache
Map,TestPage,true,true,0,0,-1,true
Play,TestPage,true,true,0,0,-1,false
Shop,TestPage,false,true,5,0,0.7,false
Rules,TestPage,false,true,1,0,0.7,false
Stale,TestPage,false,true,5,0,0.7,false
Reward,TestPage,false,false,5,0,0.7,false
)",
                                         "pages");
    }
    ~Pages() override { *Sheets::kPages = shipped; }

    // Waits until the switch is over, so the result is empty if the page never came or was
    // destroyed meanwhile.
    Ref<SpyPage> Open(const char* name, std::any param = {}) {
        auto page = pages.OpenUI(name, std::move(param)).As<SpyPage>();
        Settle();
        return page;
    }
    void CloseTop() {
        pages.ActivePages().back()->Close();
        Settle();
    }
    static void Settle() { Pass(0.8f); }
    static bool Locked() { return bool(Scenes::Find("InputLockPanel")); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& page : pages.ActivePages()) names.push_back(page->Name());
        return names;
    }

    /// The sheet is read once for the whole run, so the game's own rows come back after each test.
    UISystemConfig shipped = *Sheets::kPages;
    PageManager& pages = PageManager::Instance();
};

TEST_F(Pages, GoBackToTheScreenThatAFullPageReplaced) {
    auto map = Open("Map", 1);
    for (const char* cover : {"Shop", "Stale", "Reward", "Rules"}) Open(cover, 2);
    auto play = Open("Play");
    EXPECT_THAT(Names(), ElementsAre("Play"));
    EXPECT_FALSE(map->Object().ActiveInScene());

    CloseTop();
    // Stale declined and Reward's row forbids going back, so two of the four covers are missing,
    // and the others keep their order.
    EXPECT_THAT(Names(), ElementsAre("Map", "Shop", "Rules"));
    EXPECT_EQ(pages.GetCurrentFullPage(), map);
    EXPECT_TRUE(map->cameBack);
    EXPECT_EQ(pages.GetActivePage("Shop")->Param<int>(), 2);
    EXPECT_FALSE(play);
    EXPECT_FALSE(Locked());
}

TEST_F(Pages, UnderACoverPageRestAsUnderADialog) {
    auto map = Open("Map");
    auto shop = Open("Shop");
    auto rules = Open("Rules");
    EXPECT_EQ(map->Object().OwnCover(), Cover::Window);
    EXPECT_EQ(shop->Object().OwnCover(), Cover::Window);
    EXPECT_EQ(rules->Object().OwnCover(), Cover::None);
    CloseTop();
    EXPECT_EQ(shop->Object().OwnCover(), Cover::None);
    EXPECT_EQ(map->Object().OwnCover(), Cover::Window);
    CloseTop();
    EXPECT_EQ(map->Object().OwnCover(), Cover::None);
}

TEST_F(Pages, ThatAreOpenAlreadyComeToTheTop) {
    auto map = Open("Map", 1);
    auto shop = Open("Shop", 1);
    Open("Rules");
    // Opening a cover page that is already open moves the same object to the top and hands it the
    // new parameter.
    EXPECT_EQ(Open("Shop", 2), shop);
    EXPECT_THAT(Names(), ElementsAre("Map", "Rules", "Shop"));
    EXPECT_EQ(shop->Param<int>(), 2);

    // Going to a full page that lies below closes what is above it, and the page keeps the
    // parameter it had, here 1 and not 2.
    Open("Map", 2);
    EXPECT_THAT(Names(), ElementsAre("Map"));
    EXPECT_EQ(map->Param<int>(), 1);
}

TEST_F(Pages, CloseWithThoseAboveThem) {
    std::vector<std::string> closed;
    PageManager::RegisterUiClosedEvent({this, [&](const std::string& name, PageBase&) { closed.push_back(name); }});
    Open("Map");
    auto shop = Open("Shop");
    EXPECT_FLOAT_EQ(shop->Object().Get<Graphic>()->color.a, 0.7f);
    Open("Rules");
    shop->Close();
    // The second call comes before the first has finished and must not report Shop twice.
    shop->Close();
    Settle();
    EXPECT_THAT(closed, ElementsAre("Rules", "Shop"));
    EXPECT_EQ(pages.GetCurrentUIName(), "Map");
}

TEST_F(Pages, IgnoreTheLateEndOfASwitchThatWasOvertaken) {
    auto map = pages.OpenUI("Map").As<SpyPage>();
    // No wait in between: Play overtakes Map before Map has opened, so Map's OnOpened must not run
    // later.
    pages.OpenUI("Play");
    Settle();
    EXPECT_FALSE(map->IsOpened());
    EXPECT_EQ(map->timesOpened, 0);

    Open("Map");
    // This time Map is called back while it is being left, and the late end of that switch must
    // not hide it.
    pages.OpenUI("Play");
    Open("Map");
    EXPECT_TRUE(map->IsOpened());
    EXPECT_TRUE(map->Object().ActiveInScene());
    EXPECT_THAT(Names(), ElementsAre("Map"));
}

TEST_F(Pages, HideAndShowUnderTheLockAndAllGoAtTheEnd) {
    pages.Init();
    auto map = Open("Map");
    auto shop = Open("Shop");
    pages.HideUI(true);
    EXPECT_TRUE(Locked());
    Settle();
    pages.ShowUI();
    Settle();
    EXPECT_FALSE(Locked());
    EXPECT_THAT(Names(), ElementsAre("Map", "Shop"));

    pages.Uninit();
    Settle();
    EXPECT_FALSE(map);
    EXPECT_FALSE(shop);
}

TEST_F(Pages, NeverLeaveInputLocked) {
    pages.OpenUI("Map");
    EXPECT_TRUE(Locked());
    EXPECT_FALSE(Open("NoSuchPage"));
    EXPECT_FALSE(Locked());

    // The text is no int, so SpyPage throws while it opens, and the lock must go all the same.
    Open("Shop", "not a number");
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("any_cast")));
    EXPECT_FALSE(Locked());

    // The manager is destroyed in the middle of a switch and must take the lock with it.
    pages.OpenUI("Play");
    pages.SetTransparentShadowActive(true);
    Destroy(pages.Object());
    Frames(2);
    EXPECT_FALSE(Locked());
}

TEST_F(Pages, RefuseWhatCannotBeDoneWithAnError) {
    std::vector<std::string> errors;
    Log::Written().Add({this, [&](const LogEntry& entry) {
                            if (entry.level == LogLevel::Error) errors.push_back(entry.message);
                        }});
    pages.Init();
    pages.Init();
    auto shop = Open("Shop");
    CloseTop();
    EXPECT_TRUE(shop->IsOpen()) << "a cover page that is alone stays";

    auto map = Open("Map");
    CloseTop();  // what Map replaced had no full page
    EXPECT_THAT(Names(), ElementsAre());
    map->Close();
    // Map is a full page, and the queue takes only cover pages.
    pages.AddOpenTask({.pageName = "Map"});
    EXPECT_THAT(errors, ElementsAre("PageManager.Init: Already initialized!", "关闭Cover界面后，无ActivePage",
                                    "History wrong! Prepage is not full page?",
                                    "Cannot load 'UiLayerConfig' named UIHomePage", "pageToClose is not open page:Map",
                                    "AddOpenTask failed: Should Add level 2 UI , open task name = Map"));
}

TEST_F(Pages, ASecondNavigatorInTheSceneMakesWayForTheFirst) {
    std::vector<std::string> errors;
    Log::Written().Add({this, [&](const LogEntry& entry) {
                            if (entry.level == LogLevel::Error) errors.push_back(entry.message);
                        }});
    ASSERT_TRUE(PageManager::IsInstanceUseful());
    Ref<PageManager> second = Instantiate<PageManager>(Assets::Load<Layout>("PageManager.prefab"));
    Frames();
    EXPECT_FALSE(second);
    EXPECT_THAT(errors, ElementsAre("The class already has an instance. "));
    EXPECT_EQ(&PageManager::Instance(), &pages);
    EXPECT_TRUE(PageManager::IsInstanceUseful()) << "the copy that went did not take the registration with it";
    Open("Shop");
    EXPECT_THAT(Names(), ElementsAre("Shop"));

    pages.Object().SetActive(false);
    EXPECT_FALSE(PageManager::IsInstanceUseful());
    EXPECT_FALSE(PageManager::Existing());
    pages.Object().SetActive(true);
    EXPECT_TRUE(PageManager::IsInstanceUseful());
    EXPECT_EQ(PageManager::Existing().Get(), &pages);
}

TEST_F(Pages, InTheQueueOpenOneAtATimeOverTheirOwnFullPage) {
    Open("Play");
    // Rules goes first with priority 1; Shop and Reward share 5 and keep the order they were added
    // in. The second Shop is dropped, Play is refused as a full page, and the rest wait until Map
    // is the full page.
    for (const char* name : {"Shop", "Reward", "Rules", "Stale", "Shop", "Play"}) {
        pages.AddOpenTask({.pageName = name, .wantRootFullPageName = "Map"});
    }
    pages.RemoveOpenTask("Stale");
    Settle();
    EXPECT_THAT(Names(), ElementsAre("Play"));

    Open("Map");
    for (const char* next : {"Rules", "Shop", "Reward"}) {
        EXPECT_THAT(Names(), ElementsAre("Map", next));
        CloseTop();
    }
    EXPECT_THAT(Names(), ElementsAre("Map"));
}

}  // namespace
}  // namespace pemmle
