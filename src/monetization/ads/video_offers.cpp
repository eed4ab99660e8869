// The buttons and windows through which the player meets a rewarded video. What is allowed, and what it earns, is up
// to `AdManager`.
#include "analytics/datasdk/game_analyze.h"
#include "analytics/eventlog/report_data_manager.h"
#include "analytics/tracking/prop_statistics_data.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "data/models/process_data.h"
#include "data/text/language_manager.h"
#include "engine/core/settings.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/framework_const.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/global_events.h"
#include "framework/runtime/timer.h"
#include "game/flow/map_data.h"
#include "game/flow/scene_load_manager.h"
#include "game/word/level_master.h"
#include "game/word/single_coin_fly.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/ads/game_tv.h"
#include "monetization/ads/rep_ads_data.h"
#include "monetization/store/currency_data.h"
#include "online/data_sync_manager.h"
#include "online/platform_util.h"
#include "ui/guides/watch_video_guide.h"
#include "ui/windows/static_ui.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {

PEMMLE_COMPONENT(GameTV);

void GameTV::Describe(Fields& fields) {
    fields("NormalEffect", NormalEffect);
    fields("AppearEffect", AppearEffect);
    fields("guide", guide);
    fields("progressImg", progressImg);
    fields.Handler("ClickButton", this, &GameTV::ClickButton);
    // The handler is registered under a name that differs from the method's, so renaming the
    // method must leave this string alone.
    fields.Handler("VideoGuidShow", this, &GameTV::VideoGuideShow);
}

// Showing the button again also lifts the lock that `ClickButton` sets, so a button hidden during
// the guide's exit does not come back dead.
void GameTV::OnEnable() {
    isShown = canClick = true;
}

void GameTV::OnDisable() {
    isShown = false;
    if (guide) guide->SetActive(false);
}

void GameTV::SetAppearEffect() {
    AppearEffect->SetActive(true);
    NormalEffect->SetActive(false);
}

void GameTV::SetNormalEffect() {
    constexpr float kCalmTime = 2.5f;
    NormalEffect->SetActive(true);
    Timer::Schedule(this, kCalmTime, [this] { AppearEffect->SetActive(true); });
}

void GameTV::VideoGuideShow() {
    DataManager::ProcessData().tvWrong3Guide = true;
}

// Without a visible guide the video is requested at once. With one, the guide is told first and
// the request follows 0.8 seconds later, which leaves the guide time to go.
void GameTV::ClickButton() {
    constexpr float kGuideExitTime = 0.8f;
    if (!canClick) return;
    if (!guide || !guide->ActiveSelf()) return RequestVideo();

    if (auto board = guide->Get<WatchVideoGuide>()) board->GotItClick();
    // Locks the button until `RequestVideo` runs. A second press within the 0.8 seconds would
    // otherwise lead to a second request.
    canClick = false;
    Timer::Schedule(this, kGuideExitTime, &GameTV::RequestVideo);
}

void GameTV::RequestVideo() {
    // Unlocks before asking, so the button can be pressed again even if no video comes of it.
    // Without a `LevelMaster` the press ends here.
    canClick = true;
    if (LevelMaster::instance) LevelMaster::instance->TVButtonClick();
}

namespace {

/// Offers coins for a video when the shop closes or, opened with `bee_reward_ad`, bees at the start of a level.
class RewardVideoDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("DescriptionText", DescriptionText);
        fields.Handler("ClickVideo", this, &RewardVideoDialog::ClickVideo);
        fields.Handler("CloseButton", this, &RewardVideoDialog::CloseButton);
    }

private:
    // The values are passed to the report as they are, so renumbering them changes the recorded
    // data.
    enum Chance { kOffered = 1, kTaken = 2 };

    void OnOpen() override {
        UIWindowBase::OnOpen();
        // Opened without a location, the window makes the shop's offer. `forBees` is settled here
        // once and decides the text, the video and the reports.
        forBees = ArgOr(0, RewardLocation::game_shop_ad) == RewardLocation::bee_reward_ad;
        const RepAdsData& config = DataManager::AdsData();
        if (forBees) {
            DescriptionText->SetText(
                fmt::format("Watch a quick video to\nreceive <color=#F99727FF>{0} FREE BEES!</color>",
                            config.BeforeGame_RV_BeeCount));
        } else {
            DescriptionText->SetText(LanguageManager::Get("WatchVideo_Des_Coin_part1", config.S_RV_RewardCoin));
            ReportCoinChance(kOffered);
        }
    }

    // The two offers treat a failed start differently. The bee offer stays open and logs no click
    // when `ShowRewardVideo` returns false, so the player can try again. The shop offer does not
    // look at an outcome: it reports the chance as taken and closes.
    void ClickVideo() {
        if (!ResponseClick()) return;
        if (!forBees) {
            AdManager::ShowShopRewardVideo();
            ReportCoinChance(kTaken);
        } else if (!AdManager::ShowRewardVideo(AdManager::REWARD_BEE)) {
            return;
        }
        GameAnalyze::LogAdBtnClick();
        Close();
    }

    // Reached by the button and by the back key, so both pass the same check and send the same
    // report. `ClickVideo` calls `Close` directly, which keeps an accepted offer out of the
    // closing reports.
    void CloseButton() {
        if (!ResponseClick()) return;
        Close();
        ReportDataManager::ShopRewardVideoDigClose();
    }
    void CloseByBackPress() override { CloseButton(); }

    static void ReportCoinChance(Chance status) {
        BQAnalyReport::GetChance(RewardItemType::Coin, DataManager::AdsData().S_RV_RewardCoin, status);
    }

    Ref<Text> DescriptionText;
    bool forBees = false;
};
PEMMLE_COMPONENT(RewardVideoDialog);

/// A video button that works once.
class RewardedButton : public Component {
public:
    enum class RewardVideoType { ShopVideo, PromoteVideo };

    void Describe(Fields& fields) override {
        fields("rewardButton", rewardButton);
        fields("buttonType", buttonType);
        fields.Handler("OnClick", this, &RewardedButton::OnClick);
    }

private:
    // Only `ShopVideo` starts a video. The button is disabled for either type, without looking at
    // whether a video came up, and nothing in this class enables it again.
    void OnClick() {
        if (buttonType == RewardVideoType::ShopVideo) AdManager::ShowShopRewardVideo();
        rewardButton->interactable = false;
    }

    Ref<Button> rewardButton;
    RewardVideoType buttonType = RewardVideoType::ShopVideo;
};
PEMMLE_COMPONENT(RewardedButton);

/// Hands over the coins of a video watched after a win, given as its argument, and leads on to the map.
class WinVideoRewardDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("DescriptionText", DescriptionText);
        fields("coins", coins);
        fields("ClaimButton", ClaimButton);
        fields.Handler("ClaimButtonClick", this, &WinVideoRewardDialog::ClaimButtonClick);
    }

private:
    static constexpr float kCoinFlightTime = 0.6f;

    // The number shown is the number credited later: an argument of 20 reads "+20" and adds 20
    // coins.
    void OnOpen() override {
        UIWindowBase::OnOpen();
        reward = ArgOr<int>(0);
        DescriptionText->SetText(fmt::format("+{}", reward));
    }

    void ClaimButtonClick() {
        // Disabled before the routine starts, because the routine runs over several frames and a
        // second press would credit the coins again.
        ClaimButton->interactable = false;
        StartRoutine(CollectAndGoOn());
    }

    // Credits the coins, plays their flight, closes the window and moves on. `CreditBalance` is
    // called before the first wait, so a routine cut short during the flight has already made that
    // call. The sync comes after it, so that it can carry the new balance. `RubyBalanceSet` is
    // raised as a pair, with true at the start and false after closing, so an early exit added
    // between them has to raise the second one too.
    Routine CollectAndGoOn() {
        EventDispatcher::TriggerEvent(GlobalEvents::RubyBalanceSet, true, true);
        DataManager::CurrencyData().CreditBalance(reward, RubyAniType::SingleCoin, kCoinFlightTime);
        co_await SingleCoinFly::FlyGolds(coins->WorldPosition());
        DataSyncManager::DoNormalSync();
        // The same 0.6 seconds are given to `CreditBalance`, so the window stays open for at least
        // that long after the credit.
        co_await Seconds(kCoinFlightTime);
        Close();
        EventDispatcher::TriggerEvent(GlobalEvents::RubyBalanceSet, false, false);
        DataManager::ProcessData().show13UserGuide = true;
        StaticUI::Instance().isWinDialogShowing = false;
        GoOn();
    }

    static void GoOn() {
        // While worlds remain, the map opens. With 50 worlds in the map data, an unlocked world of
        // 49 opens it, while 50 sets the coming-soon flag and loads the home scene. The flag is
        // set before the load so that it is in place when that scene starts.
        if (DataManager::LevelData().UnlockedWorld() < DataManager::MapData().WorldCount()) {
            return UIManager::OpenUIAsync(UIKeys::MapDialog, {.args = {true}});
        }
        DataManager::ProcessData().ShowLevelComingSoon = true;
        AppFacade::GetSceneLoadManager()->LoadSceneAsync(SceneNames::kHome, UIPrefabName::LoadingPrefab);
    }

    Ref<Text> DescriptionText;
    Ref<SceneObject> coins;
    Ref<Button> ClaimButton;
    int reward = 0;
};
PEMMLE_COMPONENT(WinVideoRewardDialog);

/// An offer after several wrong words. However it is closed, that is counted.
class WrongWordRewardVideoDialog : public UIWindowBase {
public:
    // The check sits in `Close` itself and not in a button handler, so each way of closing that
    // calls it is covered. A refused press leaves the window open and is neither counted nor
    // reported; an accepted one counts once.
    void Close() override {
        if (!ResponseClick()) return;
        UIWindowBase::Close();
        DataManager::PlayerData().WrongWordVideoCloseTimesOneDay += 1;
        ReportDataManager::WrongWordRewardVideoDlgClose();
    }

private:
    void OnShow() override { ReportDataManager::WrongWordRewardVideoDlgPopup(); }
};
PEMMLE_COMPONENT(WrongWordRewardVideoDialog);

/// Promotes another game.
class AdDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields.Handler("Play", this, &AdDialog::Play);
    }

private:
    void Play() {
        LoggerHelper::Log("Click AdDialog");
        // The address comes from the settings, so another game can be promoted without touching
        // this code. The window stays open behind the page.
        PlatformUtil::OpenURL(Settings::GetString("adverts.promotedGamePage"));
    }
};
PEMMLE_COMPONENT(AdDialog);

}  // namespace
}  // namespace pemmle
