// The end of a daily level. All that the win earns is stored as the panel opens; what follows only shows it.
#include "analytics/eventlog/report_data_manager.h"
#include "analytics/tracking/prop_statistics_data.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/process_data.h"
#include "engine/draw/canvas.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "events/daily/daily_challenge_data.h"
#include "events/daily/daily_progress_bar.h"
#include "events/rank/insight_rank_mgr.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/framework_const.h"
#include "framework/events/global_events.h"
#include "framework/utils/date_time.h"
#include "game/flow/currency_balance.h"
#include "game/flow/level_tally.h"
#include "game/flow/scene_load_manager.h"
#include "game/word/base_game.h"
#include "game/word/extra_word_component.h"
#include "game/word/level_master.h"
#include "game/word/play_states.h"
#include "game/word/score_data.h"
#include "game/word/single_coin_fly.h"
#include "monetization/store/currency_data.h"
#include "online/data_sync_manager.h"
#include "ui/guides/guide_data.h"
#include "ui/guides/sorting.h"
#include "ui/windows/static_ui.h"

namespace pemmle {
namespace {

// Seconds.
constexpr float kCountTime = 1;
constexpr float kScoreWait = 0.5f;
constexpr float kBonusPause = 0.2f;
constexpr float kStarInterval = 0.8f;

/// Sets aside the coins of a step that the month's total has just reached. The calendar pays them, or the next start.
void DailyReward(int starsBefore, int starsNow) {
    const RewardTrack track = RewardTrack::FromSheet();
    const int step = track.GetRewardLevel(starsBefore);
    if (step >= track.GetRewardLevel(starsNow)) return;
    const int coins = track.coins[step];
    CurrencyData& currency = DataManager::CurrencyData();
    currency.SetTempCoin(currency.TempCoin() + coins);
    BQAnalyReport::Output({.coin = coins, .source = fmt::format("daily_step_reward_{}", step + 1)});
    TallyCoins(RewardLocation::daily_step_reward_, coins);
}

class NewDailyWinDialog : public Component {
public:
    void Describe(Fields& fields) override {
        fields("Ani", Ani);
        fields("ContentCanvasGroup", ContentCanvasGroup);
        fields("LvCompleteText", LvCompleteText);
        fields("ScoreText", ScoreText);
        fields("BonusText", BonusText);
        fields("levelBar", levelBar);
        fields("panelBar", panelBar);
        fields("flyStars", flyStars);
        fields("flystarTime", flystarTime);
        fields("m_coinDuration", m_coinDuration);
        fields("m_totalTime", m_totalTime);
        fields.Handler("NextClick", this, &NewDailyWinDialog::NextClick);
    }

    void Init() {
        LevelMaster::instance->gameFinished = true;
        WinDataCollect();
        BankScore();
        BankExtraWords();

        LvCompleteText->SetText(FormatTime(Time::LocalNow(), "MMMM d"));
        panelBar->ShowResultOf(*levelBar);
        levelBar->Object().SetActive(false);
        // Above the dimmed level, because coins fly to it.
        if (auto display = Scenes::FindOfType<CurrencyBalance>()) Sorting::Lift(display->Object(), {"Default", 1});
        PlaySFX("panel_show.wav");
        StartRoutine(PlayAnimation());
    }

private:
    void WinDataCollect() {
        IntPrefData& teachingLevel = DataManager::GuideData().dailyGuidLevelIndex;
        if (teachingLevel() < Const::MaxDailyLevels) teachingLevel += 1;

        num = levelBar->Stars();
        DataManager::ProcessData().dailyGetStar = num;
        ReportDataManager::PlayerDailywin(num);

        DailyChallengeData& calendar = DataManager::DailyChallengeData();
        calendar.CheckData(Time::LocalNow());  // the month may have turned during the level
        const int starsBefore = calendar.starProgress;
        calendar.AddStarNumByDay(Time::LocalNow(), num);
        calendar.isWin = true;
        DailyReward(starsBefore, calendar.starProgress);
    }

    void BankScore() {
        ScoreData& scores = DataManager::ScoreData();
        scoreBefore = scores.All_PlayerScore();
        scores.All_PlayerScore += scores.PlayerScore();
        scores.Month_PlayerScore += scores.PlayerScore();
        scores.ClearScore();
        InsightRankMgr::UploadScore();
        ShowScore(scoreBefore);
    }

    void BankExtraWords() {
        ExtraWordComponent& extraWords = *LevelMaster::instance->gamePtr->extraWords;
        bonusCoins = extraWords.BonusRewardCount();
        extraWords.ClearExtraWords();
        DataManager::CurrencyData().CreditBalance(bonusCoins, RubyAniType::None, 0, /*ani=*/false);
        TallyCoins(RewardLocation::bonus_word_new, bonusCoins);
        ShowBonus(bonusCoins);
        BonusText->Object().Parent()->SetActive(bonusCoins > 0);
    }

    void ShowBonus(int coins) const { BonusText->SetText(std::to_string(coins)); }
    void ShowScore(int score) const { ScoreText->SetText(std::to_string(score)); }

    Routine PlayAnimation() {
        ContentCanvasGroup->interactable = false;
        Ani->SetTrigger("IsStart");
        co_await Seconds(Ani->ClipLength("IsStart"));
        ContentCanvasGroup->interactable = true;
        if (bonusCoins > 0) co_await BonusFly();

        Ani->SetTrigger("IsScore");
        const int score = DataManager::ScoreData().All_PlayerScore();
        Tween::IntValue(scoreBefore, score, kCountTime, {this, &NewDailyWinDialog::ShowScore}).Delay(kScoreWait);
        for (int star = 0; star < num; ++star) {
            FlyStar(star);
            co_await Seconds(kStarInterval);
        }
        Ani->SetTrigger("IsFinish");
    }

    Routine BonusFly() {
        Tween::IntValue(bonusCoins, 0, kCountTime, {this, &NewDailyWinDialog::ShowBonus});
        DataManager::CurrencyData().CreditBalance(bonusCoins, RubyAniType::SingleCoin, m_coinDuration, /*ani=*/true,
                                                  /*addValue=*/false);
        for (int coin = 0; coin < bonusCoins; ++coin) {
            co_await SingleCoinFly::FlySingleGolds(BonusText->Object().WorldPosition(), m_coinDuration);
            co_await Seconds(m_totalTime / static_cast<float>(bonusCoins));
        }
        co_await Seconds(kBonusPause);
    }

    /// From its mark on the bar up to its large socket.
    void FlyStar(int index) const {
        SceneObject& star = *flyStars.at(index);
        PlaySFX(fmt::format("starfall{}.wav", index + 1));
        star.SetActive(true);
        star.SetWorldPosition(panelBar->StarPosition(index));
        star.SetScale(0.3f);
        Tween::MoveLocal(star, Vec2(), flystarTime).Ease(Ease::OutCubic);
        Tween::Scale(star, 1, flystarTime).Ease(Ease::OutBack);
    }

    void NextClick() {
        DailyChallengeData::NEED_POP_PANEL = true;
        StaticUI::Instance().isWinDialogShowing = false;
        AppFacade::GetSceneLoadManager()->LoadSceneAsync(SceneNames::kHome,
                                                         fmt::format(UIPrefabName::LoadingDailyStarPrefab, num));
        EventDispatcher::TriggerEvent(GlobalEvents::ShowBanner);
        DataSyncManager::DoNormalSync();
        Object().SetActive(false);
    }

    Ref<Animator> Ani;
    Ref<CanvasGroup> ContentCanvasGroup;
    Ref<Text> LvCompleteText, ScoreText, BonusText;
    Ref<DailyProgressBar> levelBar, panelBar;
    std::vector<Ref<SceneObject>> flyStars;
    float flystarTime = 0.6f;
    float m_coinDuration = 0.6f;  ///< of one coin's flight
    float m_totalTime = 0.8f;     ///< in which all the coins leave

    int num = 0;  ///< the stars won
    int scoreBefore = 0;
    int bonusCoins = 0;
};
PEMMLE_COMPONENT(NewDailyWinDialog);

/// A daily win leaves the classic levels where they are.
class DailyWinMoveInState : public WinMoveInState {
    void Start() override {
        if (Ref<SceneObject> icon = LevelMaster::instance->gamePtr->dicIcon) icon->SetActive(false);
        Logic();
    }

    void Logic() override {
        SceneObject& panel = *manager->refPool.WinDialogObject;
        panel.SetActive(true);
        panel.GetInChildren<NewDailyWinDialog>()->Init();
    }
};

const SceneStates states(SceneNames::kDaily,
                         [](StateManager& chain) { chain.winMoveIn = std::make_unique<DailyWinMoveInState>(); });

}  // namespace
}  // namespace pemmle
