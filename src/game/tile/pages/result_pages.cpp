// The pages that close a tile level or the whole journey, and the one that hands over a reward.
#include "data/models/data_manager.h"
#include "data/models/game_reward_param.h"
#include "data/storage/u_player_prefs.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/widgets/button.h"
#include "framework/commands/command_channel.h"
#include "framework/events/global_events.h"
#include "game/flow/classic_entry.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/pages/page_steps.h"
#include "game/tile/pages/ui_tile_game_guide.h"
#include "game/tile/props/tile_prop_manager.h"
#include "game/tile/props/ui_prop.h"
#include "monetization/store/currency_data.h"
#include "ui/pages/page_manager.h"

namespace pemmle {

/// A page whose one button works once for each opening.
class ClaimPage : public PageBase {
public:
    void Describe(Fields& fields) override {
        PageBase::Describe(fields);
        fields("claimButton", claimButton);
        fields.Handler("OnClickClaimButton", this, &ClaimPage::OnClickClaimButton);
    }

protected:
    // An override has to call this, since a tap leaves the button disabled and this is where it is
    // enabled again.
    void OnBeginOpen(bool) override { claimButton->interactable = true; }
    // Runs once the button is disabled, so an implementation has to end by leaving the page: the
    // level pages open the map, the reward page closes itself.
    virtual Routine Claim() = 0;

    Ref<Button> claimButton;

private:
    void OnClickClaimButton() {
        Log::Info("{} OnClickClaimButton", TypeName(typeid(*this)));
        // Disabled before the routine starts, because a claim can wait for many frames and a
        // second tap in that time would run it again.
        claimButton->interactable = false;
        StartRoutine(Claim());
    }
};

/// The end of a level, with its jingle and the banner.
class LevelEndPage : public ClaimPage {
public:
    void Describe(Fields& fields) override {
        ClaimPage::Describe(fields);
        fields("jingle", jingle);
    }

private:
    void OnOpened(bool) override {
        PlaySFX(jingle);
        EventDispatcher::TriggerEvent(GlobalEvents::ShowBanner);
    }

    // Undoes the ShowBanner of OnOpened.
    void OnBeginClose() override { EventDispatcher::TriggerEvent(GlobalEvents::HideBanner); }

    std::string jingle;
};

class UITileGameFail final : public LevelEndPage {
    Routine Claim() override {
        // Awaited first, so the map opens only when this has run to its end.
        co_await TileGameManager::Instance().ShowInterIfDue();
        TilePageSteps::OpenMap(OpenReason::LevelFail);
    }
};

class UITileGameSuccess final : public LevelEndPage {
public:
    void Describe(Fields& fields) override {
        LevelEndPage::Describe(fields);
        fields("list", list);
        fields("describe", describe);
        fields("claimButtonText", claimButtonText);
    }

private:
    /// The display counts up when the first coins arrive.
    static constexpr float kCoinArrival = 0.6f;

    void OnBeginOpen(bool isBack) override {
        LevelEndPage::OnBeginOpen(isBack);
        const auto* param = FindParam<UITileGameSuccessParam>();
        // Replaced at each opening, so nothing is left from an earlier win. A missing parameter
        // counts as no rewards: the page shows the describe object and skips the guide.
        rewards = param ? param->rewards : std::vector<PropLocalData>();
        TileGameManager::Instance().WinPageOpened();
        list->Show(rewards);
        describe->SetActive(rewards.empty());
        claimButtonText->SetText(rewards.empty() ? "tap to continue" : "tap to claim");
        if (!rewards.empty()) tryShowLevelPassGuide();
    }

    void tryShowLevelPassGuide() {
        if (!TileGameManager::CanGuideLevelPass()) return;
        // Cleared before the guide is built, so later wins return at the check above.
        TileGameManager::CanGuideLevelPass.Set(false);
        auto& guide = UITileGameGuide::Create("UITileGameGuideLevelPass.prefab", Object());
        guide.AddFullScreenGuideStep(
            "There're <color=#dd30f7>JUICY REWARDS</color> after <color=#dd30f7>EACH level</color>!");
        guide.StartGuide();
    }

    /// The win stored the rewards; the claim shows the coins arriving.
    Routine Claim() override {
        // A local of the routine, so it is held across the wait below and until the map has been
        // asked for.
        InputLock lock;
        for (auto [id, count] : rewards) {
            if (id != TilePropManager::kCoinId) continue;
            // Other items are skipped, as only coins have a counter to animate here. With addValue
            // false the balance that the win has already raised is not raised again.
            DataManager::CurrencyData().CreditBalance(count, RubyAniType::SingleCoin, kCoinArrival, true,
                                                      /*addValue=*/false);
        }
        // FlyCoins starts the flight and answers how many seconds to wait before the map replaces
        // the page.
        co_await Seconds(list->FlyCoins());
        TilePageSteps::OpenMap(OpenReason::LevelPass);
    }

    Ref<UIPropList> list;
    /// In place of the rewards, when there are none.
    Ref<SceneObject> describe;
    Ref<Text> claimButtonText;
    std::vector<PropLocalData> rewards;
};

/// "GameReward". It grants what it shows only when its parameter asks for that.
class UiGameReward final : public ClaimPage {
public:
    void Describe(Fields& fields) override {
        ClaimPage::Describe(fields);
        fields("list", list);
        fields("title", title);
        fields("tips", tips);
    }

private:
    static constexpr float kAutoClaimDelay = 1;

    /// Notes what the player is still owed.
    static void RecordWaiting(const GameRewardParam* waiting) {
        // Adds up entries with the same id, so {7, 1} and {7, 2} are stored as 3 of item 7. A null
        // argument overwrites both keys, with -1 as the source, which ends the debt.
        std::map<int, int> counts;
        for (auto [id, count] : waiting ? waiting->rewards : std::vector<PropLocalData>()) counts[id] += count;
        UPlayerPrefs::SetString("rewardsProp", waiting ? ToJson(counts) : "");
        UPlayerPrefs::SetInt("rewardsFrom", waiting ? static_cast<int>(waiting->propFrom) : -1);
    }

    void OnBeginOpen(bool isBack) override {
        ClaimPage::OnBeginOpen(isBack);
        EventDispatcher::TriggerEvent(GlobalEvents::HideBanner);
        const auto* param = FindParam<GameRewardParam>();
        // The base class has enabled the button by now; a tap without a parameter makes Claim skip
        // the grant and just close the page.
        if (!param) return Log::Error("UiGameReward : Param wrong!");

        title->SetText(param->title);
        tips->SetText(param->tips);
        list->Show(param->rewards);
        // Written before the player can claim, and overwritten by Claim after the grant, so the
        // note outlives a page that is cut off in between. Rewards granted elsewhere are not owed
        // and get no note.
        if (param->needAddProp) RecordWaiting(param);
        const bool autoClaim = param->autoClaim || param->rewards.empty();
        // The button is hidden while the page claims by itself, so that a tap cannot start a
        // second claim beside the timed one.
        claimButton->Object().SetActive(!autoClaim);
        if (autoClaim) StartRoutine(AutoClaimTask());
    }

    Routine AutoClaimTask() {
        co_await Seconds(kAutoClaimDelay);
        // Calls Claim directly, past the button handler, so the two ways of claiming share the
        // grant and the closing.
        co_await Claim();
    }

    Routine Claim() override {
        InputLock lock;
        if (const auto* param = FindParam<GameRewardParam>()) {
            PlaySFX("Tile_Prop_Gain.mp3");
            // The grant comes before the note is erased; in the other order, a stop between the
            // two would lose the rewards.
            if (param->needAddProp) TilePropManager::Instance().AddProps(param->rewards);
            RecordWaiting(nullptr);
            for (auto [id, count] : param->rewards) {
                if (id != TilePropManager::kCoinId) continue;
                // Plays the arrival only: the coins were added by AddProps above or by whoever
                // opened the page with needAddProp off.
                DataManager::CurrencyData().CreditBalance(count, RubyAniType::SingleCoin, 0, true, /*addValue=*/false);
            }
            co_await Seconds(list->FlyCoins());
        }
        Close();
    }

    Ref<UIPropList> list;
    Ref<Text> title, tips;
};

/// "Time's up!" or "Journey Finished!". Its button leads to the word levels.
class UITileGameAllLevelFinish final : public PageBase {
public:
    void Describe(Fields& fields) override {
        PageBase::Describe(fields);
        fields("titleText", titleText);
        fields("descriptionText", descriptionText);
        fields.Handler("OnClickEnterLevel", this, &UITileGameAllLevelFinish::OnClickEnterLevel);
    }

private:
    void OnBeginOpen(bool) override {
        // Param gives a reference with no null to test, unlike FindParam above, so this page has
        // to be opened with its parameter.
        const auto& param = Param<UITileGameAllLevelFinishParams>();
        titleText->SetText(param.Title);
        // The texts break lines with \r\n; dropping the \r leaves a single \n for each break.
        descriptionText->SetText(ReplaceAll(param.Description, "\r", ""));
    }

    void OnClickEnterLevel() { ClassicEntry::EnterClassicLevel(); }

    Ref<Text> titleText, descriptionText;
};

PEMMLE_COMPONENT(UITileGameFail);
PEMMLE_COMPONENT(UITileGameSuccess);
PEMMLE_COMPONENT(UiGameReward);
PEMMLE_COMPONENT(UITileGameAllLevelFinish);

}  // namespace pemmle
