// The offer of a video for a prop, which holds a flip level's clock.
#include "framework/events/event_key.h"
#include "game/tile/flow/tile_keys.h"
#include "monetization/ads/ad_manager.h"
#include "ui/pages/page_manager.h"
#include "ui/ui_test.h"

namespace pemmle {
namespace {

class TileVideoOffer : public UiTest {
protected:
    TileVideoOffer() { Assets::Mount("assets"); }
};

TEST_F(TileVideoOffer, PlayGoesOnOnceWhenThereIsNoVideo) {
    int resumed = 0;
    EventDispatcher::AddEventListener(EventKey::E_TileGameContinue, {this, [&] { ++resumed; }});
    PageManager::Instance().OpenUI(TilePages::Fail);
    PageManager::Instance().OpenUI(TilePages::WatchAds);
    Pass(1);
    EXPECT_EQ(resumed, 0);

    Tap("Panel/Watch");
    EXPECT_EQ(resumed, 1);
    AdManager::onRewardedVideoEnded();
    EXPECT_EQ(resumed, 1) << "a later video is not this page's";
}

}  // namespace
}  // namespace pemmle
