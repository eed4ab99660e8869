// The daily sign-in gift: the player opens one of three boxes, may add coins with a video, and claims.
// Every box holds the same, which is what the server offered.
//
// The video's coins are stored when it ends, and the gift only when it is claimed. A gift left unclaimed is offered
// again, by the next start or the next visit home, but its video is not: that it has paid is stored with its coins.
#include "analytics/datasdk/custom_bvd_sdk.h"
#include "analytics/eventlog/report_data_manager.h"
#include "analytics/tracking/prop_statistics_data.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/models/data_manager.h"
#include "data/storage/u_player_prefs.h"
#include "engine/core/deferred.h"
#include "engine/draw/text.h"
#include "engine/motion/tween.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/game_setting.h"
#include "framework/events/global_events.h"
#include "framework/runtime/loom.h"
#include "framework/runtime/timer.h"
#include "game/word/ruby_fly_command.h"
#include "game/word/skill_data.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/ads/rep_ads_data.h"
#include "monetization/store/currency_data.h"
#include "online/protocol/reply_handlers.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

enum Item { kCoins, kNormalHints, kSpecificHints, kMultiHints, kItemCount };
constexpr const char* kItemKeys[kItemCount] = {"Coins", "Hint1Count", "Hint2Count", "Hint3Count"};

enum Chance { kOffered = 1, kTaken = 2 };
constexpr int kReportedVideoCoins = 25;

/// The round and day ("Rid|Id", as "DailySignCount" has them) of the gift whose video has paid, until it is claimed.
constexpr char kVideoPaidKey[] = "DailySignVideoPaid";
const Deferred::HeldKeys held{kVideoPaidKey};

std::string VideoMark(const RepDailySignGiftData& offer) {
    return fmt::format("{}|{}", offer.Rid, offer.Id);
}

// Seconds.
constexpr float kVideoButtonWait = 2;
constexpr float kDeclineButtonWait = 4;
constexpr float kClaimButtonWait = 0.8f;
constexpr float kCountTime = 0.8f;
constexpr float kCoinFlightTime = 0.6f;
constexpr float kLingerTime = 0.5f;

class DailyGiftDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("title", title);
        fields("boxes", boxes);
        fields("gos", gos);
        fields("GetGiftAni", GetGiftAni);
        fields("ClamBtn", claimBtn);
        fields("btnGroup", btnGroup);
        fields("videoBtn", videoBtn);
        fields("newClaimBtn", newClaimBtn);
        fields.Handler("ClickBox", this, &DailyGiftDialog::ClickBox);
        fields.Handler("ClickVideo", this, &DailyGiftDialog::ClickVideo);
        fields.Handler("Claim", this, &DailyGiftDialog::Claim);
    }

private:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        EventDispatcher::AddEventListener(GlobalEvents::RewardVideoSuccess, {this, &DailyGiftDialog::OnVideoFinished});
        EventDispatcher::AddEventListener(GlobalEvents::ActivitysRewardDialogClose,
                                          {this, &DailyGiftDialog::OnVideoClosed});
        if (GameSetting::IsDebugMode) title->SetText(DataManager::DailySignCount());
        CustomBVDSdk::DailySignPopup();
        CustomBVDSdk::AD_RewardVideo_PanelShow(AdManager::REWARD_DAILY);
    }

    /// An opened gift is not left behind. One that was not opened comes up again at the next visit home.
    void CloseByBackPress() override { isClick ? Claim() : Close(); }

    /// A change of scene closes every window; the video's coins, stored already, are shown then.
    void OnClose() override {
        UIWindowBase::OnClose();
        if (!isClaimed && videoCoins > 0) {
            DataManager::CurrencyData().CreditBalance(videoCoins, RubyAniType::None, 0, true, /*addValue=*/false);
        }
    }

    void ClickBox(int chosen) {
        if (!ResponseClick() || std::exchange(isClick, true)) return;
        for (int i = 0; i < std::ssize(boxes); ++i) boxes[i]->Object().SetActive(i == chosen);
        boxes.at(chosen)->SetTrigger("Open");
        Tween::MoveLocalX(boxes[chosen], 0, boxes[chosen]->ClipLength("Open") / 2);
        GetGiftAni->SetTrigger("Open");
        PlaySFX("missioncompleted_popup.wav");

        if (const auto& offer = DataManager::DailySignGiftData) {
            for (int item = 0; item < kItemCount; ++item) reward[item] = std::max(offer->Config[kItemKeys[item]], 0);
            videoPaid = UPlayerPrefs::GetString(kVideoPaidKey) == VideoMark(*offer);
        }
        for (int item = 0; item < kItemCount; ++item) ShowItem(item, reward[item]);
        preCoin = reward[kCoins];
        ShowButtons();
        CustomBVDSdk::DailySignClick(reward);
    }

    void ShowItem(int item, int count) const {
        gos.at(item)->SetActive(count > 0);
        gos[item]->Find("Count")->Get<Text>()->SetText(fmt::format("x{}", count));
    }

    void ShowButtons() {
        // Not the window's routines, because these go on while another window covers this one.
        auto showLater = [](Ref<SceneObject> button, float seconds) {
            Timer::Schedule(Loom::Current(), seconds, {button.Get(), [button] { button->SetActive(true); }});
        };
        if (videoPaid || !DataManager::AdsData().BeforeGame_RV_Daily_IsShown) {
            return showLater(claimBtn, kClaimButtonWait);
        }
        btnGroup->SetActive(true);
        showLater(videoBtn, kVideoButtonWait);
        showLater(newClaimBtn, kDeclineButtonWait);
        BQAnalyReport::GetChance(RewardItemType::Coin, kReportedVideoCoins, kOffered);
    }

    void ClickVideo() {
        if (ResponseClick() && !isClaimed) AdManager::ShowRewardVideo(AdManager::REWARD_DAILY);
    }

    void OnVideoFinished() {
        if (!ResponseClick() || isClaimed || !btnGroup->ActiveSelf()) return;  // it was some other video
        btnGroup->SetActive(false);
        claimBtn->SetActive(true);
        // The video's coins are the player's from the moment it ends, claimed or not.
        const int extra = DataManager::AdsData().Login_RV_CoinReward;
        reward[kCoins] += extra;
        videoCoins += extra;
        DataManager::CurrencyData().Bank(extra);
        if (const auto& offer = DataManager::DailySignGiftData) {
            UPlayerPrefs::SetString(kVideoPaidKey, VideoMark(*offer));
        }
        DataManager::PropStatisticsData().AddReward(RewardLocation::daily_reward_ad, {.coin = extra});
        BQAnalyReport::GetChance(RewardItemType::Coin, kReportedVideoCoins, kTaken);
    }

    void OnVideoClosed() {
        if (preCoin == reward[kCoins]) return;
        Tween::IntValue(preCoin, reward[kCoins], kCountTime, {this, [this](int coins) { ShowItem(kCoins, coins); }});
    }

    void Claim() {
        if (!ResponseClick() || std::exchange(isClaimed, true)) return;
        if (const auto offer = DataManager::DailySignGiftData) {
            Grant();
            UPlayerPrefs::DeleteKey(kVideoPaidKey);
            CommandBinder::DispatchBinding(GameEvent::DailySignGift, *offer);
            ReportDataManager::DailySignGiftClaim();
        }
        Timer::Schedule(this, reward[kCoins] > 0 ? kLingerTime : 0, [this] { Close(); });
    }

    void Grant() const {
        if (reward[kCoins] > 0) {
            CommandBinder::DispatchBinding(GameEvent::RubyFly, RubyFlyData{RubyType::single, gos[kCoins]});
            CurrencyData& currency = DataManager::CurrencyData();
            currency.Bank(reward[kCoins] - videoCoins);
            currency.CreditBalance(reward[kCoins], RubyAniType::SingleCoin, kCoinFlightTime, true, /*addValue=*/false);
        }
        SkillData& hints = DataManager::SkillData();
        hints.AddNormalHintCount(reward[kNormalHints]);
        hints.AddSpecificHintCount(reward[kSpecificHints]);
        if (reward[kMultiHints] > 0) hints.AddMultiHintCount(reward[kMultiHints]);
        DataManager::PropStatisticsData().AddReward(RewardLocation::daily_sign, {.hint1 = reward[kNormalHints],
                                                                                 .hint2 = reward[kSpecificHints],
                                                                                 .hint3 = reward[kMultiHints],
                                                                                 .coin = preCoin});
    }

    Ref<Text> title;
    std::vector<Ref<Animator>> boxes;
    std::vector<Ref<SceneObject>> gos;  ///< one for each item
    Ref<Animator> GetGiftAni;
    Ref<SceneObject> claimBtn, btnGroup, videoBtn, newClaimBtn;

    std::array<int, kItemCount> reward{};
    int preCoin = 0;         ///< the coins without the video's
    int videoCoins = 0;      ///< stored already, when the video ended
    bool videoPaid = false;  ///< before this window opened, by an earlier offer of the same gift
    bool isClick = false;
    bool isClaimed = false;
};
PEMMLE_COMPONENT(DailyGiftDialog);

}  // namespace
}  // namespace pemmle
