// The stand-in ad library: what it answers to each way an advert can go, and in which order.
#include <nlohmann/json.hpp>

#include "engine/core/settings.h"
#include "engine/widgets/button.h"
#include "platform/ads/ad_network.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

class AdNetworkTest : public EngineTest {
protected:
    // The settings must be in place before the network starts. What it reports on starting, such
    // as first loads, is dropped after a frame, so that a test compares only the answers to its
    // own calls.
    void Start(const nlohmann::json& settings = nlohmann::json::object()) {
        Settings::Overlay({{"adverts", settings}});
        AdNetwork::Start({}, {this, [this](const std::string& name, const std::string& json) {
                                  heard.push_back(name + " " + nlohmann::json::parse(json).value("adType", ""));
                              }});
        Frames();
        heard.clear();
    }

    // The banner and the settings outlive a single test unless removed, and the engine must still
    // be up while that happens.
    void TearDown() override {
        AdNetwork::HideBanner();
        Settings::Clear();
        EngineTest::TearDown();
    }

    // A failed assertion leaves just this helper; the test itself goes on with its checks.
    static void Tap(std::string_view name) {
        Ref<SceneObject> found = Scenes::Find(name);
        ASSERT_TRUE(found) << name;
        found->Get<Button>()->Click();
    }

    std::vector<std::string> heard;
};

TEST_F(AdNetworkTest, AnswersEachOutcomeOnALaterFrameInItsOrder) {
    struct Case {
        const char* what;
        AdKind kind;
        nlohmann::json settings;
        const char* tap;  ///< after a second, or nothing
        std::vector<std::string> expected;
    };
    // A skipped video differs from a watched one by the missing reward. A failure brings a single
    // event and no new load, and a banner without fill stays silent.
    const Case cases[] = {
        {"a video watched to its end",
         AdKind::rewardVideo,
         nlohmann::json::object(),
         nullptr,
         {"onAdDisplayed rewardVideo", "onUserEarnedReward rewardVideo", "onAdClosed rewardVideo",
          "onAdLoaded rewardVideo"}},
        {"a skipped video",
         AdKind::rewardVideo,
         nlohmann::json::object(),
         "SkipVideo",
         {"onAdDisplayed rewardVideo", "onAdClosed rewardVideo", "onAdLoaded rewardVideo"}},
        {"an interstitial",
         AdKind::interstitial,
         nlohmann::json::object(),
         "CloseAdvert",
         {"onAdDisplayed interstitial", "onAdClosed interstitial", "onAdLoaded interstitial"}},
        {"a failure", AdKind::rewardVideo, {{"failToShow", true}}, nullptr, {"onAdFailedToDisplay rewardVideo"}},
        {"no fill", AdKind::interstitial, {{"fill", false}}, nullptr, {"onAdFailedToDisplay interstitial"}},
        {"a banner", AdKind::banner, nlohmann::json::object(), nullptr, {"onAdDisplayed banner"}},
        {"no banner to fill", AdKind::banner, {{"fill", false}}, nullptr, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Start(each.settings);
        AdNetwork::Show(each.kind);
        EXPECT_THAT(heard, testing::IsEmpty()) << "answered at once";
        Pass(1);
        if (each.tap) Tap(each.tap);
        // Long enough for an untouched video to end by itself and for the next advert to load
        // after it closes.
        Pass(3);
        EXPECT_EQ(heard, each.expected);
        EXPECT_FALSE(Scenes::Find("SkipVideo") || Scenes::Find("CloseAdvert")) << "the card is still up";
        // Each case starts the network again, so banner and settings must not reach into the next
        // one.
        AdNetwork::HideBanner();
        Frames();
        Settings::Clear();
    }

    Start();
    AdNetwork::Show(AdKind::banner);
    AdNetwork::Show(AdKind::banner);
    Pass(1);
    EXPECT_THAT(heard, testing::ElementsAre("onAdDisplayed banner")) << "a banner that is up is not shown again";
}

TEST_F(AdNetworkTest, TheGameIsBackOnceTheCardIsGoneHoweverItWent) {
    Start();
    auto& spy = SceneObject::Create("spy").Add<FocusSpy>();
    AdNetwork::Show(AdKind::interstitial);
    // The card has already taken the focus from the game. The window losing and regaining its own
    // must add nothing, or the game would resume behind the advert.
    Loop::SetFocus(false);
    Loop::SetFocus(true);
    Pass(1);
    EXPECT_THAT(spy.heard, testing::ElementsAre(false)) << "the window's focus was heard through the card";

    // Not closed, but taken away, as a restart of the scenes or the end of the game would.
    Ref<SceneObject> card = Scenes::Find("CloseAdvert");
    // The name belongs to a part of the card, so the climb to the topmost parent is needed to
    // remove all of it.
    ASSERT_TRUE(card);
    while (card->Parent()) card = card->Parent();
    // No frame passes before the check, so the focus has to return as part of the destruction.
    DestroyNow(*card);
    EXPECT_THAT(spy.heard, testing::ElementsAre(false, true));
}

}  // namespace
}  // namespace pemmle
