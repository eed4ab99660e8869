// What the player sees of the hearts: two displays and the page that sells one. Also the offer of a video for a prop.
#include "analytics/warehouse/bq_analy_report.h"
#include "data/config/config_data.h"
#include "data/text/language_manager.h"
#include "engine/draw/image.h"
#include "engine/layout/fields.h"
#include "framework/commands/command_channel.h"
#include "framework/events/event_key.h"
#include "game/tile/flow/heart_manager.h"
#include "game/tile/flow/tile_config_data.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/pages/page_steps.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/shop/tile_shop_item.h"
#include "ui/pages/page_manager.h"
#include "ui/widgets/ui_count_down.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {

/// The count, and the time until the next heart. A tap offers one for coins.
class UITileHeartGame : public Component {
public:
    void Describe(Fields& fields) override {
        fields("heartCount", heartCount);
        fields("countDown", countDown);
        fields("addImage", addImage);
        fields.Handler("OnClick", this, &UITileHeartGame::OnClick);
    }

protected:
    void OnCreate() override {
        auto& hearts = HeartManager::Instance();
        // `Refresh` is virtual, so this one subscription also reaches the override in
        // `UITileHeart`.
        hearts.ConsumeHeartAction.Add({this, &UITileHeartGame::Refresh});
        // The number granted is dropped, since `Show` reads the count from the manager. The
        // manager's own handler on this signal has to run first for the new count to appear.
        hearts.RecoverHeartAction.Add({this, [this](int) { Refresh(); }});
    }

    void OnEnable() override { Refresh(); }

    // The action is empty, so this display counts down without crediting anything.
    virtual void Refresh() { Show({}); }

    void Show(Action<> whenDue) {
        constexpr int kFullText = 95002;
        const auto& hearts = HeartManager::Instance();
        heartCount->SetText(std::to_string(hearts.Count()));
        if (addImage) addImage->SetActive(!hearts.HeartIsMax());
        if (!countDown) return;
        if (hearts.HeartIsMax()) {
            countDown->CodeSetEndTimeText(LocalLanguage::Item(kFullText));
        } else {
            // A full count may have left its message as the end text. It is cleared so that a
            // running count-down does not end on it.
            countDown->CodeSetEndTimeText("");
            countDown->Show(hearts.SecondsToNextHeart(), "", std::move(whenDue));
        }
    }

private:
    void OnClick() {
        if (HeartManager::Instance().HeartIsMax()) return UIManager::ShowMessage("Your lives are full.");
        PageManager::Instance().OpenUI(TilePages::Stamina);
    }

    Ref<Text> heartCount;
    /// These two are optional.
    Ref<UICountDown> countDown;
    Ref<SceneObject> addImage;
};

/// The display that also credits the hearts as they come due.
class UITileHeart final : public UITileHeartGame {
    void OnCreate() override {
        UITileHeartGame::OnCreate();
        // A fresh server time shifts `HeartManager::Now()`, and with it both the hearts that are
        // due and the seconds left.
        EventDispatcher::AddEventListener(EventKey::E_GetServerTimeSuccess, {this, &UITileHeart::Refresh});
    }

    void Refresh() override {
        auto& hearts = HeartManager::Instance();
        // Crediting comes before showing, so that the count, the seconds left and the `due`
        // captured below all belong to the same state.
        hearts.CheckTime();
        // The due moment is captured because the count-down may end a little before `Now()`
        // reaches it; crediting up to `due` grants the heart all the same. If something else
        // credited it first, the reward time already lies after `due` and nothing is added twice.
        // The `Refresh` that follows starts the next count-down, and so on until the hearts are
        // full.
        Show({this, [this, due = hearts.GetRewardTime()] {
                  HeartManager::Instance().CreditUpTo(due);
                  Refresh();
              }});
    }
};

/// Sells a heart. Its layout holds a `UITileHeart`, which shows when the next one is free.
class UITileStamina final : public PageBase {
public:
    void Describe(Fields& fields) override {
        PageBase::Describe(fields);
        fields("price", price);
        fields.Handler("OnClickBuy", this, &UITileStamina::OnClickBuy);
        fields.Handler("OnClickClose", this, &UITileStamina::OnClickClose);
    }

private:
    // The one source for the price shown, the coins taken and the amounts reported.
    static constexpr int needCoinCount = 200;

    void OnBeginOpen(bool) override {
        PlaySFX(kTileClickSound);
        price->SetText(std::to_string(needCoinCount));
    }

    void OnClickBuy() {
        // When this is false no heart is granted, nothing is reported and this page does not close
        // itself.
        if (!TilePageSteps::PayOrOpenShop(needCoinCount)) return;
        constexpr int kHeart = ConfigData::TILE_HEART_ID;
        // Raising the signal does two things that `SetCount` would not: the manager first credits
        // what has grown back and then adds the heart, and the displays refresh.
        HeartManager::Instance().RecoverHeartAction(1);
        PlaySFX("Tile_LifeUp.ogg");
        BQAnalyReport::CoinConsumeNew(needCoinCount, "Tile_LifeRefill", -1, false);
        BQAnalyReport::PutTileGetReward({TileGameManager::Instance().TileScene, "TileCoinLife",
                                         TileConfigData::GetItemType(kHeart), kHeart, 1, needCoinCount});
        OnClickClose();
    }

    void OnClickClose() {
        PlaySFX("panel_close.wav");
        Close();
    }

    Ref<Text> price;
};

/// Opened with the `DataShopItem` of a pack that was not bought. A flip level's clock stands still meanwhile.
class UITileWatchAds final : public PageBase {
public:
    void Describe(Fields& fields) override {
        PageBase::Describe(fields);
        fields("prop", prop);
        fields.Handler("OnClickWatch", this, &UITileWatchAds::OnClickWatch);
        fields.Handler("OnClickClose", this, &UITileWatchAds::OnClickClose);
    }

private:
    static void ResumePlay() {
        // `OnClickWatch` may have registered this handler and then called it directly because no
        // video came. Taking it off keeps the end of some later video from resuming play again.
        AdManager::onRewardedVideoEnded.Remove(&ResumePlay);
        EventDispatcher::TriggerEvent(EventKey::E_TileGameContinue);
    }

    void OnBeginOpen(bool) override {
        // Every way out of this page must lead to `ResumePlay`, or the clock stays frozen. Closing
        // calls it at once; watching calls it when the video ends or fails to show.
        EventDispatcher::TriggerEvent(EventKey::E_TileGameTimeFreeze);
        const auto* item = FindParam<DataShopItem>();
        // Only the first prop of the pack is pictured. Without a pack, or with an empty one, the
        // layout's own picture stays.
        if (item && !item->listProps.empty()) prop->sprite = TileConfigData::GetTileProp(item->listProps.front().Id);
    }

    void OnClickWatch() {
        Close();
        // Registered before the video is requested, so that an end reported during that call is
        // not missed.
        AdManager::onRewardedVideoEnded.AddOnce(&ResumePlay);
        if (!AdManager::ShowTilePropRewardVideo()) ResumePlay();
    }

    void OnClickClose() {
        ResumePlay();
        Close();
    }

    Ref<Image> prop;
};

PEMMLE_COMPONENT(UITileHeartGame);
PEMMLE_COMPONENT(UITileHeart);
PEMMLE_COMPONENT(UITileStamina);
PEMMLE_COMPONENT(UITileWatchAds);

}  // namespace pemmle
