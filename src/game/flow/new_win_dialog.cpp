/*
 * Runs the panel that follows a win, from the celebration to the next level, the map or home. Init
 * copies the settled win, sets every display to its value before the win, and starts
 * PlayAnimation, which counts them up and then unlocks the buttons. The coins are already in the
 * stored balance: `heldCoins` is the part the counters do not show yet, ShowHeldCoins releases it
 * as coins fly, and OnDisable releases the rest. NextClick pays a chest first if there is one.
 * Closing only switches the object off, so all state has to be set again for the next win.
 */
#include "game/flow/new_win_dialog.h"

#include "analytics/datasdk/custom_bvd_sdk.h"
#include "analytics/eventlog/report_data_manager.h"
#include "analytics/tracking/prop_statistics_data.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "data/models/process_data.h"
#include "data/text/language_manager.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/tween.h"
#include "events/fastrace/fast_race_play_system.h"
#include "events/rank/insight_rank_mgr.h"
#include "events/tournament/week_rank_star_comp.h"
#include "events/tournament/weekend_rank_data.h"
#include "events/tournament/weekend_rank_manager.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/framework_const.h"
#include "framework/events/global_events.h"
#include "framework/input/key_event_manager.h"
#include "framework/runtime/timer.h"
#include "framework/utils/x_utils.h"
#include "game/flow/back_button.h"
#include "game/flow/currency_balance.h"
#include "game/flow/level_tally.h"
#include "game/flow/scene_load_manager.h"
#include "game/word/base_game.h"
#include "game/word/level_master.h"
#include "game/word/play_states.h"
#include "game/word/ruby_fly_command.h"
#include "game/word/score_data.h"
#include "game/word/single_coin_fly.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/store/currency_data.h"
#include "online/data_sync_manager.h"
#include "ui/windows/static_ui.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {

namespace {

using EventDispatcher::TriggerEvent;

constexpr int kChestCoins = Const::SUBLEVEL_REWARD;
constexpr int kVideoRewardRate = 2;
constexpr char kChestPlacement[] = "main_levelchest";
// Limits the flying objects alone; the row still counts up to the full number.
constexpr int kMostFlyingStars = 8;
/// The way to this level always has an advert.
constexpr int kFirstAdvertLevel = 10;

// Seconds.
constexpr float kClipPause = 0.2f;
constexpr float kBonusCountTime = 1;
constexpr float kBonusFadeTime = 0.3f;
constexpr float kScoreCountTime = 0.5f;
constexpr float kTotalCountTime = 0.3f;
constexpr float kProgressTime = 0.2f;
// The plain button next to a video offer appears only after this time.
constexpr float kDeclineVideoDelay = 5;
constexpr float kDoublingTime = 0.8f;
constexpr float kChestCreditDelay = 0.6f;
constexpr float kChestLingerTime = 1.2f;
constexpr float kSceneChangedDelay = 0.6f;

// These numbers are sent in the report as they are.
enum class Chance { Offered = 1, Taken = 2 };

void ReportChestVideo(Chance chance) {
    BQAnalyReport::GetChance(RewardItemType::Coin, kChestCoins, static_cast<int>(chance), "DailyLoginReward", -1);
}

void ReportWin() {
    ReportDataManager::WordLevelWin(DataManager::LevelData().CurrentAbsLevel());
    ReportDataManager::Level1pass_popup();
}

void AskForAdvert() {
    // The win has already been counted, so 10 here means that level 9 is passed and 10 is not.
    if (DataManager::LevelData().CurrentAbsUnlockLevel() == kFirstAdvertLevel) {
        AppEngine::SAdManager->ShowClassicInterstitialIgnoreCondition(InterstitialCallPlace::ClassicLevelComplete);
    } else {
        AppEngine::SAdManager->ShowClassicInterstitial(InterstitialCallPlace::ClassicLevelComplete);
    }
}

/// In the same scene, unless a tournament has begun or ended meanwhile.
void StartNextLevel() {
    // A tournament has a scene of its own. If one was running at the win and has ended since, the
    // ordinary play scene is loaded, and the other way round. After a replay of an older level
    // this is not looked at.
    bool tournamentRuns = DataManager::WeekendRankData().IsDuringRank();
    if (NewWinDialog::won.newest && tournamentRuns != NewWinDialog::won.tournament) {
        AppFacade::GetSceneLoadManager()->LoadScene(tournamentRuns ? SceneNames::kTournament : SceneNames::kPlay);
        return;
    }
    Ref<PlaySceneStateController> states = PlaySceneStateController::winMoveController;
    states->ReStart();
    // The timer belongs to the state controller and not to the panel, which is closed before it
    // fires.
    Timer::Schedule(states.Get(), kSceneChangedDelay, [] { TriggerEvent(GlobalEvents::SceneChanged); });
}

/// Closing it leads to the next level.
void OpenMap(bool playUnlock) {
    UIManager::OpenUIAsync(UIKeys::MapDialog, {.args = {playUnlock, true}});
}

}  // namespace

PEMMLE_COMPONENT(NewWinDialog);

void NewWinDialog::Describe(Fields& fields) {
    fields("ani", ani);
    fields("content", content);
    fields("bonusGroup", bonusGroup);
    fields("titleText", titleText);
    fields("replayedText", replayedText);
    fields("scoreText", scoreText);
    fields("bonusText", bonusText);
    fields("starText", starText);
    fields("progressText", progressText);
    fields("nextLevelText", nextLevelText);
    fields("chestCountText", chestCountText);
    fields("progressFill", progressFill);
    fields("giftBox", giftBox);
    fields("chestCoinsImage", chestCoinsImage);
    fields("openBoxEffect", openBoxEffect);
    fields("starsRow", starsRow);
    fields("buttonGroup", buttonGroup);
    fields("videoButton", videoButton);
    fields("nextButton", nextButton);
    fields("claimButton", claimButton);
    fields("claimText", claimText);
    fields("entries", entries);
    fields("tileGameEntrance", tileGameEntrance);
    fields("coinFlightTime", coinFlightTime);
    fields("bonusSpreadTime", bonusSpreadTime);
    fields.Handler("NextClick", this, &NewWinDialog::NextClick);
    fields.Handler("VideoButtonClick", this, &NewWinDialog::VideoButtonClick);
}

void NewWinDialog::OnEnable() {
    EventDispatcher::AddEventListener(GlobalEvents::RewardVideoSuccess, {this, &NewWinDialog::OnVideoFinished});
    EventDispatcher::AddEventListener(GlobalEvents::ActivitysRewardDialogClose, {this, &NewWinDialog::OnVideoClosed});
    KeyEventManager::AddBackPressListener(KeyEventManager::Priority::high, {this, &NewWinDialog::OnBackPressed});
}

void NewWinDialog::OnDisable() {
    ShowHeldCoins(heldCoins, 0);  // whatever way the panel was left, the counters come to the stored balance
    // Takes away the canvas that RaiseCoinDisplay added, so that the next win can add one again.
    Destroy(coinDisplayLayer);
    StaticUI::Instance().isWinDialogShowing = false;  // an entry may have led away from it
    EventDispatcher::RemoveEventListener(GlobalEvents::RewardVideoSuccess, {this, &NewWinDialog::OnVideoFinished});
    EventDispatcher::RemoveEventListener(GlobalEvents::ActivitysRewardDialogClose,
                                         {this, &NewWinDialog::OnVideoClosed});
    KeyEventManager::RemoveBackPressListener(KeyEventManager::Priority::high, {this, &NewWinDialog::OnBackPressed});
}

// ---- Setting up

void NewWinDialog::Init() {
    Object().SetActive(true);
    LevelMaster::instance->gameFinished = true;
    ReportWin();

    // The counter must lie above the panel for its stars to be seen taking off. NextClick and
    // OnBackPressed put it back.
    if (auto counter = Scenes::FindOfType<WeekRankStarComp>(); counter && won.tournament) {
        counter->SetParent(LevelMaster::instance->HighestUIGroup);
    }
    // Has to come before the calls below, which all read it.
    settlement = settledWin;
    // With 3 bonus coins and a chest of 25, the counters are 28 short of the stored balance at
    // this point.
    heldCoins = settlement.bonusCoins + settlement.chestCoins;

    ShowResults();
    ShowButtons();
    RaiseCoinDisplay();
    StartRoutine(PlayAnimation());

    PlaySFX("panel_show.wav");
    if (won.subworldEnd) TriggerEvent(GlobalEvents::HideBanner);
}

void NewWinDialog::ShowResults() {
    const LevelData& levels = DataManager::LevelData();
    // The current level is already the next one, so the level won lies one before it.
    int levelWon = levels.CurrentAbsLevel() - 1;
    titleText->SetText(LanguageManager::Get("New_Win_Dialog_Pass_Des", levelWon));
    replayedText->SetText(LanguageManager::Get("New_Win_Dialog_Pass_Des2", levelWon));
    replayedText->Object().SetActive(!won.newest);
    ShowScore(settlement.scoreBefore);

    starsRow->SetActive(won.tournament && won.newest);
    ShowStars(0);  // the stars count in as they land

    ShowBonus(settlement.bonusCoins);
    bonusGroup->alpha = 1;
    bonusGroup->Object().SetActive(settlement.bonusCoins > 0 && DataManager::PlayerData().Unlocked_ExtraWord());

    // Opens one level short: with 8 of 20 passed it says 7 / 20, and FillProgress adds the last
    // one.
    ShowProgress(settlement.levelsPassed - 1);
    giftBox->SetActive(won.newest);

    // A video watched after an earlier win may have left this at 2.
    chestRate = 1;
    ShowChestCoins(kChestCoins);
    openBoxEffect->SetActive(false);
}

void NewWinDialog::ShowButtons() {
    // PlayAnimation switches it on when the celebration is over. OnBackPressed uses it as the sign
    // for that as well.
    content->interactable = false;
    entries->SetActive(false);
    nextLevelText->SetText(
        fmt::format("{} {}", LanguageManager::Get("Common_Text_Level"), DataManager::LevelData().CurrentAbsLevel()));
    nextLevelText->Object().SetActive(!settlement.HasChest());
    claimText->SetActive(settlement.HasChest());

    buttonGroup->SetActive(settlement.offersVideo);
    videoButton->SetActive(settlement.offersVideo);
    nextButton->SetActive(false);
    // Without a video offer this button is there from the start. With one, it appears when the
    // video has been watched.
    claimButton->SetActive(!settlement.offersVideo);
    if (!settlement.offersVideo) return;

    Timer::Schedule(this, kDeclineVideoDelay, [this] { nextButton->SetActive(true); });
    ReportChestVideo(Chance::Offered);
    CustomBVDSdk::AD_RewardVideo_PanelShow(kChestPlacement);
}

/// Above the dimmed level, because the rewards fly to it.
void NewWinDialog::RaiseCoinDisplay() {
    Ref<CurrencyBalance> display = Scenes::FindOfType<CurrencyBalance>();
    // A display that already has a canvas is left as it is. The member then stays unset, so
    // OnDisable does not remove a canvas that the panel did not add.
    if (!display || display->Object().Get<Canvas>()) return;
    coinDisplayLayer = display->Object().Add<Canvas>();
    coinDisplayLayer->sortingOrder = 1;
}

void NewWinDialog::ShowProgress(int passed) const {
    progressText->SetText(fmt::format("{} / {}", passed, settlement.levelCount));
    progressFill->fillAmount = XUtils::GetPercent(passed, settlement.levelCount);
}

void NewWinDialog::ShowScore(int score) const {
    scoreText->SetText(std::to_string(score));
}

void NewWinDialog::ShowBonus(int coins) const {
    bonusText->SetText(std::to_string(coins));
}

void NewWinDialog::ShowStars(int stars) const {
    starText->SetText(fmt::format("+{}", stars));
}

void NewWinDialog::ShowChestCoins(int coins) const {
    chestCountText->SetText(fmt::format("x{}", coins));
}

/// The coins were stored with the win; the counters count them in when they land.
void NewWinDialog::ShowHeldCoins(int coins, float delay) {
    // No more is released than is still held: a request for 50 with 30 left gives 30. Whatever
    // order the payments and the closing come in, no coin is shown twice.
    coins = std::min(coins, heldCoins);
    // OnDisable calls this even when nothing is left, and at a time when the data may be gone.
    if (coins <= 0 || !DataManager::CurrencyData.Exists()) return;
    heldCoins -= coins;
    // `addValue` is false because the stored balance has these coins already; just the shown
    // numbers move.
    DataManager::CurrencyData().CreditBalance(coins, RubyAniType::SingleCoin, delay, /*ani=*/true, /*addValue=*/false);
}

// ---- The celebration

Routine NewWinDialog::PlayAnimation() {
    co_await PlayClip("IsStart");
    if (won.newest) {
        if (won.tournament) {
            // Runs beside the clip, and may go on while the later steps play.
            StartRoutine(FlyStars());
            co_await PlayClip("IsToumament", kClipPause);
        }
        // PayBonus folds the bonus row away, so it must finish before the score moves on.
        if (settlement.bonusCoins > 0) co_await PayBonus();

        // Set directly instead of through PlayClip, as the wait here is for the counting and not
        // for the clip's length.
        ani->SetTrigger("IsScore");
        Tween counting = Tween::IntValue(settlement.scoreBefore, settlement.scoreAfter, kScoreCountTime,
                                         {this, &NewWinDialog::ShowScore});
        co_await counting;
        co_await FillProgress();
    }
    if (settlement.HasChest()) {
        openBoxEffect->SetActive(true);
        co_await PlayClip("IsGift");
    }
    co_await PlayClip("IsFinish", kClipPause);
    // From here on the buttons and the back key work.
    content->interactable = true;
    // It leads out of the scene, which would leave a chest unclaimed.
    tileGameEntrance->SetActive(!settlement.HasChest());
    entries->SetActive(true);
}

Routine NewWinDialog::PlayClip(std::string name, float pause) {
    // One name serves as both the trigger and the clip, so the two must match in the animator. It
    // is passed by value because it is read in a routine that can outlive the caller's string.
    ani->SetTrigger(name);
    co_await Seconds(ani->ClipLength(name) + pause);
}

/// The counter gives up its stars as they take off, and the panel's row counts them as they land, so that between
/// the two no star is ever shown twice. Then the counter counts up to the tournament's stored total.
Routine NewWinDialog::FlyStars() {
    Ref<WeekRankStarComp> counter = Scenes::FindOfType<WeekRankStarComp>();
    // With nowhere to fly from, the full number is shown at once.
    if (!counter) {
        ShowStars(settlement.stars);
        co_return;
    }
    const WeekRankParam timing = counter->timing;
    // For 12 stars 8 objects fly, while the row counts to 12.
    const int count = std::min(settlement.stars, kMostFlyingStars);
    const float takingOff = timing.GetStarFlyInterBaseTime * count;
    counter->PlayEndAni(takingOff);
    // Delayed by one flight, so the row starts to count when the first star lands, and takes as
    // long as the counter took to give its stars up.
    Tween::IntValue(0, settlement.stars, takingOff, {this, &NewWinDialog::ShowStars}).Delay(timing.GetStarFlyTime);

    float waited = 0;
    for (int i = 0; i < count; ++i) {
        SceneObject& flying = Instantiate(counter->StarPrefab, LevelMaster::instance->HighestUIGroup);
        flying.SetWorldPosition(counter->starTrans->WorldPosition());
        flying.SetScale(timing.GetStarStartScale);
        // Each star removes itself on landing; this routine keeps no hold of it.
        flying.GetOrAdd<RubyFly>().DelayDestroy(timing.GetStarFlyTime);
        Tween::Scale(flying, timing.GetStarEndScale, timing.GetStarScaleTime);
        Tween::Move(flying, starsRow->Find("pos")->WorldPosition(), timing.GetStarFlyTime);
        PlaySFX("getcoin.wav");
        // The gaps widen: with a base of 0.1 and a step of 0.02 they are 0.1, 0.12 and 0.14.
        co_await Seconds(timing.GetStarFlyInterBaseTime + timing.GetStarFlyInterTime * i);
        // The sum is kept because widening gaps can outlast `takingOff`. In the example above
        // three stars have waited 0.36 against 0.3, so the remainder below is cut to 0 instead of
        // going negative.
        waited += timing.GetStarFlyInterBaseTime + timing.GetStarFlyInterTime * i;
    }
    // Once the row has counted the last of them.
    co_await Seconds(std::max(takingOff - waited, 0.0f) + timing.GetStarFlyTime + kClipPause);
    counter->ShowTotal(DataManager::WeekendRankData().Star(), kTotalCountTime);
}

Routine NewWinDialog::PayBonus() {
    const int coins = settlement.bonusCoins;
    Tween::IntValue(coins, 0, kBonusCountTime, {this, &NewWinDialog::ShowBonus});
    // Half a flight later, while the first coin is still in the air.
    ShowHeldCoins(coins, coinFlightTime / 2);
    for (int i = 0; i < coins; ++i) {
        StartRoutine(SingleCoinFly::FlySingleGolds(bonusText->Object().WorldPosition(), coinFlightTime));
        // The whole shower takes the same time for any number of coins: at a spread of 1 second, 5
        // coins leave 0.2 apart.
        co_await Seconds(bonusSpreadTime / coins);
    }
    co_await Tween::Fade(bonusGroup, 0, kBonusFadeTime);

    // The empty row folds away, and gets its height back for the next win.
    SceneObject& row = bonusGroup->Object();
    // Remembered before the folding, which brings the height to 0.
    const Vec2 size = row.Size();
    Tween folding = Tween::SizeDelta(row, {size.x, 0}, kClipPause);
    co_await folding;
    // Hidden before the size is restored, or the row would jump open again.
    row.SetActive(false);
    row.SetSize(size);
}

Routine NewWinDialog::FillProgress() {
    co_await Tween::Fill(progressFill, XUtils::GetPercent(settlement.levelsPassed, settlement.levelCount),
                         kProgressTime);
    // Comes after the fill has moved, because it sets the bar to its end value along with the
    // text.
    ShowProgress(settlement.levelsPassed);
}

// ---- The chest's video

void NewWinDialog::VideoButtonClick() {
    // The doubling does not happen here but in OnVideoFinished, once the video is reported as
    // watched.
    AppEngine::SAdManager->ShowRewardVideo(kChestPlacement);
    ReportChestVideo(Chance::Taken);
}

void NewWinDialog::OnVideoFinished() {
    if (!buttonGroup->ActiveSelf()) return;  // it was some other video
    chestRate = kVideoRewardRate;
    // Hiding the group also makes the test at the top fail, so a second success event cannot
    // double the chest again.
    buttonGroup->SetActive(false);
    claimButton->SetActive(true);
    // The doubling is kept the moment the video has paid for it, and flies with the chest.
    const int extra = settlement.chestCoins * (kVideoRewardRate - 1);
    // Stored at once, and added to `heldCoins` so that the counters lag by the same amount. A
    // chest of 25 gives 25 more, which makes 50 for PayChest to show.
    DataManager::CurrencyData().Bank(extra);
    heldCoins += extra;
    TallyCoins(RewardLocation::subworld_reward_ad, kChestCoins);
}

void NewWinDialog::OnVideoClosed() {
    // The event also comes when other reward dialogs close; the rate tells whether the chest was
    // doubled.
    if (chestRate != kVideoRewardRate) return;
    Tween::IntValue(kChestCoins, kChestCoins * kVideoRewardRate, kDoublingTime, {this, &NewWinDialog::ShowChestCoins});
}

// ---- Leaving

void NewWinDialog::NextClick() {
    // Keeps a second tap from leaving or paying twice.
    content->interactable = false;
    TriggerEvent(GlobalEvents::OnHideScoreSlide);
    if (!won.tournament) {
        if (WeekendRankManager::Instance) WeekendRankManager::Instance->RequestConfig();
    } else if (auto counter = Scenes::FindOfType<WeekRankStarComp>()) {
        counter->ResetParent();
    }

    // The chest goes first, because PayChest itself goes on to the map or home. A subworld's end
    // without a chest opens the map with no unlock to play, and any other win goes on to the next
    // level.
    if (settlement.HasChest()) {
        // ShowButtons alone sets the video button's own flag, so this tells whether a video was
        // offered, even if its group has been hidden since.
        ReportDataManager::SubWorldWinDialogClickNext(videoButton->ActiveSelf());
        StartRoutine(PayChest());
    } else if (won.subworldEnd) {
        OpenMap(false);
        Close();
    } else {
        DataSyncManager::DoNormalSync();
        AskForAdvert();
        StartNextLevel();
        PlaySFX("entergame.wav");
        DataManager::ProcessData().show13UserGuide = false;
        if (FastRacePlaySystem::Get().ShowReward()) UIManager::OpenUIAsync(UIKeys::FastRaceGiftDialog);
        Close();
        TriggerEvent(GlobalEvents::ShowBanner);
    }
    // After a chest the panel stays up until PayChest closes it, so the flag falls here ahead of
    // OnDisable.
    StaticUI::Instance().isWinDialogShowing = false;
}

Routine NewWinDialog::PayChest() {
    TriggerEvent(GlobalEvents::RubyBalanceSet, true, true);
    // The same total that was put into `heldCoins`: 25 at the plain rate, 50 once doubled.
    ShowHeldCoins(chestRate * settlement.chestCoins, kChestCreditDelay);
    ani->SetTrigger("IsClaimed");
    co_await SingleCoinFly::FlyGolds(chestCoinsImage->WorldPosition());
    // Closes what the same event opened above; the coins' flight lies between the two.
    TriggerEvent(GlobalEvents::RubyBalanceSet, false, false);
    DataManager::ProcessData().show13UserGuide = true;
    co_await Seconds(kChestLingerTime);

    DataSyncManager::DoNormalSync();
    const LevelData& levels = DataManager::LevelData();
    // With no level left there is no map to go on from, so home is loaded and the flag leaves word
    // for it.
    if (levels.HasPassAllLevel()) {
        DataManager::ProcessData().ShowLevelComingSoon = true;
        AppFacade::GetSceneLoadManager()->LoadSceneAsync(SceneNames::kHome);
    } else {
        TriggerEvent(GlobalEvents::ShowBanner);
        // The unlock is played just for the step past the first NUM_FIRSTLEVEL levels. Were that
        // 12, an unlocked level of 13 would pass true and any other false.
        OpenMap(levels.CurrentAbsUnlockLevel() == Const::NUM_FIRSTLEVEL + 1);
    }
    Close();
}

/// The back key leads home, as it does from a level, once the panel has shown everything and nothing is left to claim.
/// Until then it is kept from the back button, which would leave the celebration or the chest behind.
bool NewWinDialog::OnBackPressed() {
    // HasChest stays true while PayChest runs, so the key is held back until the panel is closed.
    if (!content->interactable || settlement.HasChest()) return true;
    Ref<BackButton> back = Scenes::FindOfType<BackButton>();
    if (!back) return true;
    // A second press then ends at the first test.
    content->interactable = false;
    if (won.tournament) {
        if (auto counter = Scenes::FindOfType<WeekRankStarComp>()) counter->ResetParent();
    }
    back->Leave();
    return true;
}

void NewWinDialog::Close() {
    // Leads to OnDisable, which removes the listeners and settles the counters. The object itself
    // remains, for Init to switch on again.
    Object().SetActive(false);
}

}  // namespace pemmle
