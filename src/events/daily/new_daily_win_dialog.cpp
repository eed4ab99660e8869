// The end of a daily level. All that the win earns was stored at its last word; the panel only shows it.
#include "data/models/data_manager.h"
#include "engine/draw/canvas.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "events/daily/daily_challenge_data.h"
#include "events/daily/daily_progress_bar.h"
#include "events/daily/daily_win_settlement.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/framework_const.h"
#include "framework/events/global_events.h"
#include "framework/utils/date_time.h"
#include "game/flow/currency_balance.h"
#include "game/flow/scene_load_manager.h"
#include "game/word/base_game.h"
#include "game/word/level_master.h"
#include "game/word/play_states.h"
#include "game/word/single_coin_fly.h"
#include "monetization/store/currency_data.h"
#include "online/data_sync_manager.h"
#include "ui/guides/sorting.h"
#include "ui/windows/static_ui.h"

namespace pemmle {
namespace {

// Seconds.
constexpr float kCountTime = 1;
constexpr float kScoreWait = 0.5f;
constexpr float kBonusPause = 0.2f;
constexpr float kStarInterval = 0.8f;

// The win panel. Init copies the settlement and starts PlayAnimation, which runs the opening, the
// bonus coins, then the score and stars together. NextClick leaves for the home scene. It changes
// no earnings; the one debt it carries is heldCoins, the part of the balance that the counters do
// not show yet.
class NewDailyWinDialog : public Component {
public:
    void Describe(Fields& fields) override {
        fields("Ani", ani);
        fields("ContentCanvasGroup", contentCanvasGroup);
        fields("LvCompleteText", lvCompleteText);
        fields("ScoreText", scoreText);
        fields("BonusText", bonusText);
        fields("levelBar", levelBar);
        fields("panelBar", panelBar);
        fields("flyStars", flyStars);
        fields("flystarTime", flyStarTime);
        fields("m_coinDuration", coinDuration);
        fields("m_totalTime", totalTime);
        fields.Handler("NextClick", this, &NewDailyWinDialog::NextClick);
    }

    void Init() {
        LevelMaster::instance->gameFinished = true;
        const DailyWinSettlement& paid = settledDailyWin;
        stars = paid.stars;
        scoreBefore = paid.scoreBefore;
        scoreAfter = paid.scoreAfter;
        // bonusCoins stays as it is for the animation, while heldCoins drops to zero once the
        // counters have been told.
        bonusCoins = heldCoins = paid.bonusCoins;
        ShowScore(scoreBefore);
        ShowBonus(bonusCoins);
        // The whole bonus row is hidden when there were no extra words.
        bonusText->Object().Parent()->SetActive(bonusCoins > 0);

        lvCompleteText->SetText(FormatTime(Time::LocalNow(), "MMMM d"));
        // Copied before the level's bar is hidden. The stars later take off from the marks of
        // panelBar, so it must be laid out by then.
        panelBar->ShowResultOf(*levelBar);
        levelBar->Object().SetActive(false);
        // Above the dimmed level, because coins fly to it.
        if (auto display = Scenes::FindOfType<CurrencyBalance>()) Sorting::Lift(display->Object(), {"Default", 1});
        PlaySFX("panel_show.wav");
        StartRoutine(PlayAnimation());
    }

protected:
    /// However the panel is left, the counters come to the stored balance.
    void OnDisable() override { ShowHeldCoins(0); }

private:
    void ShowBonus(int coins) const { bonusText->SetText(std::to_string(coins)); }
    void ShowScore(int score) const { scoreText->SetText(std::to_string(score)); }

    Routine PlayAnimation() {
        // Blocks taps during the opening clip. From then on the player may leave at any time, even
        // while coins or stars are flying.
        contentCanvasGroup->interactable = false;
        ani->SetTrigger("IsStart");
        co_await Seconds(ani->ClipLength("IsStart"));
        contentCanvasGroup->interactable = true;
        if (bonusCoins > 0) co_await BonusFly();

        ani->SetTrigger("IsScore");
        // Not awaited, so the score counts while the stars fly: it starts after 0.5 seconds and
        // ends at 1.5.
        Tween::IntValue(scoreBefore, scoreAfter, kCountTime, {this, &NewDailyWinDialog::ShowScore}).Delay(kScoreWait);
        for (int star = 0; star < stars; ++star) {
            FlyStar(star);
            // With the default flight of 0.6 seconds, a star has landed before the next one leaves
            // at 0.8. The wait after the last star lets it land before the finish.
            co_await Seconds(kStarInterval);
        }
        ani->SetTrigger("IsFinish");
    }

    Routine BonusFly() {
        Tween::IntValue(bonusCoins, 0, kCountTime, {this, &NewDailyWinDialog::ShowBonus});
        // Delayed by one coin's flight, so the counters start moving about when the first coin
        // reaches them.
        ShowHeldCoins(coinDuration);
        for (int coin = 0; coin < bonusCoins; ++coin) {
            co_await SingleCoinFly::FlySingleGolds(bonusText->Object().WorldPosition(), coinDuration);
            // The pause shrinks as the coins grow in number: with the default 0.8 seconds, 4 coins
            // wait 0.2 each and 8 wait 0.1.
            co_await Seconds(totalTime / static_cast<float>(bonusCoins));
        }
        co_await Seconds(kBonusPause);
    }

    void ShowHeldCoins(float delay) {
        // BonusFly and OnDisable both come here, and whichever is second finds nothing held. The
        // Exists check covers a panel that is disabled when the currency data is already gone.
        if (heldCoins <= 0 || !DataManager::CurrencyData.Exists()) return;
        // addValue is false because BankDailyWin has already stored these coins; adding them here
        // would pay twice.
        DataManager::CurrencyData().CreditBalance(std::exchange(heldCoins, 0), RubyAniType::SingleCoin, delay,
                                                  /*ani=*/true, /*addValue=*/false);
    }

    /// From its mark on the bar up to its large socket.
    void FlyStar(int index) const {
        SceneObject& star = *flyStars.at(index);
        // Sound names count from 1, so the star at index 0 plays starfall1.wav.
        PlaySFX(fmt::format("starfall{}.wav", index + 1));
        star.SetActive(true);
        // The world position puts the star on its mark, and the local tween to zero then brings it
        // to the origin of its own parent, the socket.
        star.SetWorldPosition(panelBar->StarPosition(index));
        star.SetScale(0.3f);
        Tween::MoveLocal(star, Vec2(), flyStarTime).Ease(Ease::OutCubic);
        Tween::Scale(star, 1, flyStarTime).Ease(Ease::OutBack);
    }

    void NextClick() {
        // Set before the home scene is loaded, so the flag is already up when that scene starts.
        DailyChallengeData::NEED_POP_PANEL = true;
        StaticUI::Instance().isWinDialogShowing = false;
        // The number of stars won is part of the loading screen's prefab name.
        AppFacade::GetSceneLoadManager()->LoadSceneAsync(SceneNames::kHome,
                                                         fmt::format(UIPrefabName::LoadingDailyStarPrefab, stars));
        EventDispatcher::TriggerEvent(GlobalEvents::ShowBanner);
        DataSyncManager::DoNormalSync();
        // Disabling the panel runs OnDisable, which settles the counters if the player left before
        // the coins flew.
        Object().SetActive(false);
    }

    Ref<Animator> ani;
    Ref<CanvasGroup> contentCanvasGroup;
    Ref<Text> lvCompleteText, scoreText, bonusText;
    Ref<DailyProgressBar> levelBar, panelBar;
    // Indexed by star, so the layout must list at least as many as can be won.
    std::vector<Ref<SceneObject>> flyStars;
    float flyStarTime = 0.6f;
    float coinDuration = 0.6f;  ///< of one coin's flight
    float totalTime = 0.8f;     ///< in which all the coins leave

    int stars = 0;  ///< the stars won
    int scoreBefore = 0;
    int scoreAfter = 0;
    int bonusCoins = 0;
    int heldCoins = 0;  ///< stored at the last word, and not yet shown on the counters
};
PEMMLE_COMPONENT(NewDailyWinDialog);

/// A daily win leaves the classic levels where they are.
class DailyWinMoveInState : public WinMoveInState {
    void Start() override {
        // The icon is optional in the scene, hence the test.
        if (Ref<SceneObject> icon = LevelMaster::instance->gamePtr->dicIcon) icon->SetActive(false);
        Logic();
    }

    void Logic() override {
        SceneObject& panel = *manager->refPool.WinDialogObject;
        // The panel is made active before Init, which starts a routine on it.
        panel.SetActive(true);
        panel.GetInChildren<NewDailyWinDialog>()->Init();
    }
};

// Registers a setup for the daily scene alone: its state chain gets this win state.
const SceneStates states(SceneNames::kDaily,
                         [](StateManager& chain) { chain.winMoveIn = std::make_unique<DailyWinMoveInState>(); });

}  // namespace
}  // namespace pemmle
