/*
 * Keeps the running activity and the player's place in its levels. An activity arrives through
 * `ResetActivity`, goes on to `openEntrance` at once or when the tile scene has unloaded, and gets
 * its level list there; winning and losing then move the stored indexes. Progress, opened gifts
 * and the advert counters live in `UPlayerPrefs`, while the activity, the list and the level being
 * played are held in memory only. The list has to be loaded before levels are looked up, and the
 * defaults of the stored indexes depend on it as well.
 */
#include "game/tile/flow/tile_game_manager.h"

#include "data/config/config_data.h"
#include "data/config/constant_data.h"
#include "data/config/sheets.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_records.h"
#include "data/storage/u_player_prefs.h"
#include "engine/assets/assets.h"
#include "engine/core/deferred.h"
#include "events/activity/activity_manager.h"
#include "framework/engine/framework_const.h"
#include "framework/events/event_key.h"
#include "framework/logging/logger_helper.h"
#include "framework/utils/date_time.h"
#include "game/tile/board/data_asset.h"
#include "game/tile/flow/heart_manager.h"
#include "game/tile/flow/tile_config_data.h"
#include "game/tile/flow/tile_game_archive.h"
#include "game/tile/flow/tile_game_open_manager.h"
#include "game/tile/pages/tile_page_params.h"
#include "game/tile/props/tile_prop_manager.h"
#include "monetization/ads/ad_manager.h"
#include "ui/pages/page_manager.h"

namespace pemmle {
namespace {

constexpr char kCurLevelKey[] = "TileGameCurLevelIndex";
constexpr char kMaxLevelKey[] = "TileGameMaxLevelIndex";
constexpr char kCheckLevelKey[] = "TileGameCurCheckLevelIndex";
constexpr char kOpenedGiftsKey[] = "TileGameOpenedGifts";
/// The level reached and the gifts opened on the way: only an act stores them.
const Deferred::HeldKeys held{kCurLevelKey, kMaxLevelKey, kOpenedGiftsKey};
constexpr char kJoinedKey[] = "TileGameJoinedActivityIds";
/// The sheet id with which an activity that a word level sets off begins, and with which the next one will.
constexpr char kProgressKey[] = "TileGameLevelProgress";
// `LevelFinish` moves this one on with the wins, while `kProgressKey` changes only in
// `PrepareNewActivity`. That keeps the running activity's list the same when it is loaded again
// halfway through.
constexpr char kNextProgressKey[] = "TileGameLevelProgressCache";
// Holds a single activity id, so a match with a later activity replaces the earlier one.
constexpr char kMatchedActivityKey[] = "TileGameActivityCanOpen";
constexpr char kInterTimeKey[] = "TileGameInterTime";

/// The first rows of the device sheet block nobody.
constexpr std::size_t kUnblockedDevices = 30;

/// An interstitial is due from a level on, after so long or after so many level ends.
struct InterPace {
    int fromLevel;
    std::chrono::minutes gap;
    int levelEnds;
};
// From level 4 on, one minute or a single level end is enough for these players; the others need
// level 7 and three minutes or two ends.
constexpr InterPace kFreePlayerPace{4, std::chrono::minutes(1), 1};
constexpr InterPace kUsualPace{7, std::chrono::minutes(3), 2};

std::vector<int> StoredList(const char* key) {
    return UPlayerPrefs::GetObject<std::vector<int>>(key);
}

bool IsInStoredList(const char* key, int value) {
    return std::ranges::count(StoredList(key), value) > 0;
}

// Keeps the list free of duplicates, so joining or opening the same thing twice changes nothing.
void AddToStoredList(const char* key, int value) {
    if (IsInStoredList(key, value)) return;
    std::vector<int> list = StoredList(key);
    list.push_back(value);
    UPlayerPrefs::SetObject(key, list);
}

}  // namespace

// The conditions only hide a guide for now and leave its stored flag as it is. With levels loaded,
// `CloseGuideLevelIndex` is 1 + 10 = 11, so an early guide can still show at level 11 but not at
// 12. A flag that was never stored counts as still to show.
bool TileGuideFlag::operator()() const {
    const auto& manager = TileGameManager::Instance();
    if (needs == Needs::EarlyLevel && manager.CurLevelIndex() > manager.CloseGuideLevelIndex()) return false;
    if (needs == Needs::PairMode && manager.PlayMode() == TilePlayMode::kNormal) return false;
    return UPlayerPrefs::GetBool(key, true);
}

void TileGuideFlag::Set(bool stillToShow) const {
    UPlayerPrefs::SetBool(key, stillToShow);
}

void TileGameManager::Init() {
    HeartManager::Instance().Init();
    auto& activities = ActivityManager::Instance();
    activities.AddOpenActivityEvents(ActivityType::TileGame, {this, &TileGameManager::ResetActivity});
    activities.AddCloseActivityEvents(ActivityType::TileGame, {this, &TileGameManager::closeEntrance});
    Scenes::Unloaded().Add({this, &TileGameManager::OnSceneUnloaded});
    // The speed is stored, and `ClearSaveData` does not touch it, so one left over from an earlier
    // run would otherwise carry on into this one.
    TileGameArchive::SetTimeScale(1);
}

void TileGameManager::OnDestroy() {
    HeartManager::Instance().UnInit();
}

// `ShowInter` watches this value to learn when the player is back from an advert.
void TileGameManager::OnFocus(bool focused) {
    mFocus = focused;
    Log::Info("GameSceneController.Focus: {}", focused ? "True" : "False");
}

// ---- The activity

void TileGameManager::ResetActivity(std::shared_ptr<IActivity> inActivity) {
    // Taking it now would wipe the save and change the rules under the player's hands.
    if (activity && Scenes::ActiveName() == SceneNames::kTile) {
        // There is room for one: a further activity that arrives during the same stay replaces the
        // one that waits.
        waitingActivity = std::move(inActivity);
    } else {
        openEntrance(std::move(inActivity));
    }
}

// The exchange empties the waiting place before the activity is opened, so a later unload cannot
// open it a second time.
void TileGameManager::OnSceneUnloaded(const std::string& scene) {
    if (scene == SceneNames::kTile && waitingActivity) openEntrance(std::exchange(waitingActivity, nullptr));
}

// Something that is not a `TileGameActivity` leaves no activity at all, not the previous one. The
// preparation comes before the level list because it settles the sheet id from which the list
// starts. It is repeated on each call until `JoinActivity` has noted the id.
void TileGameManager::openEntrance(std::shared_ptr<IActivity> inActivity) {
    activity = std::dynamic_pointer_cast<TileGameActivity>(inActivity);
    if (!activity) return;
    if (!IsJoinedActivity(EventId())) PrepareNewActivity();
    initLevelConfigs();

    // Only a map that is carried over can get here, since a new one sets the level reached back to
    // the beginning. With 40 levels all passed, the level reached is 41, and 41 > 40 means
    // finished.
    if (AllLevelFinished() && CheckPointGifts().empty() && IsAnotherNewActivity()) {
        activity = nullptr;  // it goes on with a map on which nothing is left to do
    } else {
        EventDispatcher::TriggerEvent(EventKey::E_TileGameOpen);
    }
}

// The activity and its levels stay in place; whether it can still be played is decided by the time
// check in `IsDuringOpenTime`.
void TileGameManager::closeEntrance(int) {
    EventDispatcher::TriggerEvent(EventKey::E_TileGameClose);
}

void TileGameManager::PrepareNewActivity() {
    // Fixes where this activity's levels begin. If the last level won had sheet id 20, the stored
    // next id is 21, and an activity of 10 levels asks for 10 from 21 on. Without any win it
    // starts at 1.
    UPlayerPrefs::SetInt(kProgressKey, UPlayerPrefs::GetInt(kNextProgressKey, 1));
    TileGameArchive::ClearSaveData();
    if (activity->IsNewMap && !IsFirstJoinActivity()) {
        // With the keys gone, the getters fall back to `BeginLevelIndex`, which is 1 as soon as
        // the list has levels.
        ShownMapProgress::showingLevelId = ShownMapProgress::showingMaxLevelId = 1;
        for (const char* key : {kCurLevelKey, kMaxLevelKey, kCheckLevelKey, kOpenedGiftsKey}) {
            UPlayerPrefs::DeleteKey(key);
        }
    }
    // The hearts are brought up to date before they are counted, and only the difference to
    // `maxCount` is added.
    auto& hearts = HeartManager::Instance();
    hearts.CheckTime();
    if (!hearts.HeartIsMax()) {
        TilePropManager::Instance().AddProp(ConfigData::TILE_HEART_ID, HeartManager::maxCount - hearts.Count());
    }
}

void TileGameManager::initLevelConfigs() {
    using namespace TileConfigData;
    std::string_view variant = PlayMode() == TilePlayMode::kNormal ? "" : "_Flip";
    if (activity->IsNewPlayer) {
        const int begin = UPlayerPrefs::GetInt(kProgressKey, 1);
        LoggerHelper::Log("levelIdBegin:{} levelIdEnd:{}", begin, begin + activity->TileLevelCount - 1);
    }
    tileLevels = activity->IsNewPlayer
                     ? TriggeredLevels(TileNewLevelConfigList(variant), TileNewMapConfigList(),
                                       UPlayerPrefs::GetInt(kProgressKey, 1), activity->TileLevelCount)
                     : CalendarLevels(TileLevelConfigList(variant));
    // The old index pointed into the list that was just replaced. At 0, `PlayingLevelIndex` goes
    // by the current level until one is entered.
    playingLevelIndex = 0;
    NoteJourneyEnd();
}

// Runs after loading as well as after a win, so an activity whose levels were already all passed
// is reported again when its list is loaded.
void TileGameManager::NoteJourneyEnd() const {
    if (activity->IsNewPlayer && AllLevelFinished()) TileGameOpenManager::Instance().FinishCurrentActivity();
}

// ---- Who may play

bool TileGameManager::IsConfigOpen() {
    constexpr auto kFunction = E_FunctionConfig::E_TileGame;
    if (DataManager::LevelData().CurrentAbsUnlockLevel() < ConstantData::GetFunctionUnlockLevel(kFunction))
        return false;
    // `IsTargetUserType` also turns down a missing activity, so it has to come before
    // `AdditionalCondition`, which uses the activity without a check. The answer is kept only once
    // these earlier tests have passed.
    if (!ConstantData::IsFunctionOpen(kFunction) || !IsTargetUserType()) return false;
    if (!canJoin) canJoin = AdditionalCondition();
    return *canJoin;
}

// The order matters: `IsConfigOpen` is false without an activity, which keeps the second half from
// reaching through a null pointer.
bool TileGameManager::CanJoinActivity() {
    return IsConfigOpen() && activity->Time.CanOpenNow();
}

bool TileGameManager::IsTargetUserType() const {
    if (!activity) return false;
    // Once the player's tag has matched, the activity stays open to them whatever becomes of the tag.
    if (TileGameOpenManager::isTargetUserType(activity->UserType)) UPlayerPrefs::SetInt(kMatchedActivityKey, EventId());
    return UPlayerPrefs::GetInt(kMatchedActivityKey) == EventId();
}

bool TileGameManager::AdditionalCondition() const {
    const std::string user = PlayerRecords::GetUserID();
    const auto& devices = Sheets::kTestDevices->dataList;
    // Rows 0 to 29 are passed over, so a sheet with 30 rows or fewer blocks nobody.
    for (std::size_t i = kUnblockedDevices; i < devices.size(); ++i) {
        if (devices[i].deviceId == user) return false;
    }
    return !activity->IsWhiteList || Sheets::kCompensate->Find(&Compensateconfig_Data::UserID, user);
}

bool TileGameManager::IsJoinedActivity(int activityId) const {
    return IsInStoredList(kJoinedKey, activityId);
}

bool TileGameManager::IsFirstJoinActivity() const {
    return StoredList(kJoinedKey).empty();
}

// From here on the activity counts as known, and taking it again no longer clears the save or
// refills the hearts.
void TileGameManager::JoinActivity() {
    if (activity) AddToStoredList(kJoinedKey, EventId());
}

// ---- Progress

int TileGameManager::GetNewPlayerLevelId(int levelIndex) const {
    LoggerHelper::Log("GetNewPlayerLevelId:{}", levelIndex);
    // The index is clamped because the current level is one past the end once the last is won; an
    // empty list is ruled out first, as it has no level to clamp to.
    return activity && activity->IsNewPlayer && !tileLevels.empty() ? GetLevelConfig(ClampToList(levelIndex)).id : 0;
}

// After the last level is won this is one past the list, for example 41 of 40, so it needs
// `ClampToList` before it goes to `GetLevelConfig`, which would throw.
int TileGameManager::CurLevelIndex() const {
    return UPlayerPrefs::GetInt(kCurLevelKey, BeginLevelIndex());
}

void TileGameManager::SetCurLevelIndex(int levelIndex) {
    UPlayerPrefs::SetInt(kCurLevelKey, levelIndex);
}

int TileGameManager::MaxReachLevelIndex() const {
    return UPlayerPrefs::GetInt(kMaxLevelKey, BeginLevelIndex());
}

int TileGameManager::CurCheckLevelIndex() const {
    return UPlayerPrefs::GetInt(kCheckLevelKey, BeginLevelIndex());
}

bool TileGameManager::TryShowJourneyEnd() {
    // A missing activity counts as time being up. When the time is up and the levels are finished
    // too, the page speaks of the time.
    bool isTimeUp = !IsDuringOpenTime();
    // Flip levels can be played again for their stars.
    bool isFinished = AllLevelFinished() && PlayMode() != TilePlayMode::kFlip;
    if (!isTimeUp && !isFinished) return false;
    using Params = UITileGameAllLevelFinishParams;
    PageManager::Instance().OpenUI(TilePages::JourneyEnd, isTimeUp ? Params::TimeIsUp() : Params::JourneyFinished());
    return true;
}

bool TileGameManager::TryOfferHeart() {
    HeartManager::Instance().CheckTime();
    if (HeartManager::Instance().Count() > 0) return false;
    PageManager::Instance().OpenUI(TilePages::Stamina);
    return true;
}

void TileGameManager::EnterLevel(int levelId, bool checkHeart) {
    // The end of the journey is checked before the hearts, so nobody is offered a heart for an
    // activity that is over. `playingLevelIndex` changes only after all checks have passed, so a
    // refused entry leaves the earlier level in place.
    if (TryShowJourneyEnd() || (checkHeart && TryOfferHeart())) return;
    // Without a board there is nothing to play, and the player stays where they are.
    if (!HasBoard(levelId)) return;
    playingLevelIndex = levelId;
    PageManager::Instance().OpenUI(TilePages::Play, UiTileGameParam{levelId});
}

bool TileGameManager::HasBoard(int levelId) const {
    // The boards come with the game, or with its download, so one that cannot be read means a damaged install.
    const int board = GetLevelConfig(levelId).chessboard;
    if (TileGameDataModule::LoadLevelAsset(board)) return true;
    const bool there = Assets::Exists<DataAsset>(fmt::format("{}.asset", board));
    DataManager::TellLevelFileDamaged(fmt::format("{}.json", board), there ? "cannot be read" : "is missing");
    return false;
}

void TileGameManager::LevelFinish() {
    // Pins the level down before the current one moves. If it were still 0, `PlayingLevelIndex`
    // would follow the current level, and the checkpoint test below would look at the next level
    // instead of the one just won.
    const int level = playingLevelIndex = PlayingLevelIndex();
    // Winning an earlier level again moves nothing forward. After a fall back from 9 to 5, a win
    // at 5 makes 6 the current level, while the highest level reached stays 9.
    if (level == CurLevelIndex()) {
        SetCurLevelIndex(level + 1);
        UPlayerPrefs::SetInt(kMaxLevelKey, std::max(MaxReachLevelIndex(), level + 1));
        UPlayerPrefs::SetInt(kNextProgressKey, GetLevelConfig(level).id + 1);
    }
    if (isPlayingCheckLevelIndex()) UPlayerPrefs::SetInt(kCheckLevelKey, level);
    NoteJourneyEnd();
}

// Each reward is stored as a pair of id and count, so two of prop 5 become [5, 2].
void TileGameManager::OweWinPage(const std::vector<PropLocalData>& rewards) {
    std::vector<std::vector<int>> pairs;
    for (auto [id, count] : rewards) pairs.push_back({id, count});
    UPlayerPrefs::SetObject(TileKeys::WinPage, pairs);
}

std::vector<PropLocalData> TileGameManager::OwedWinPage() const {
    std::vector<PropLocalData> rewards;
    for (const std::vector<int>& pair : UPlayerPrefs::GetObject<std::vector<std::vector<int>>>(TileKeys::WinPage)) {
        // An entry that is not a pair is skipped, so the two reads stay within it.
        if (pair.size() == 2) rewards.push_back({pair[0], pair[1]});
    }
    return rewards;
}

void TileGameManager::WinPageOpened() {
    UPlayerPrefs::SetString(TileKeys::WinPage, "");
}

// The lost level is pinned first, since its price is still needed after the current level has
// moved. Losing 13 with 10 as the last checkpoint makes 10 current, so the checkpoint itself has
// to be won again. A lost replay leaves the current level alone.
void TileGameManager::LevelFail() {
    playingLevelIndex = PlayingLevelIndex();
    if (!IsRepeatPlay()) SetCurLevelIndex(CurCheckLevelIndex());
}

// ---- Gifts, stars and prices

std::vector<int> TileGameManager::OpenedGifts() const {
    return StoredList(kOpenedGiftsKey);
}

bool TileGameManager::IsGiftOpened(int levelIndex) const {
    return IsInStoredList(kOpenedGiftsKey, levelIndex);
}

void TileGameManager::MarkGiftOpened(int levelIndex) {
    AddToStoredList(kOpenedGiftsKey, levelIndex);
}

std::vector<int> TileGameManager::CheckPointGifts() const {
    std::vector<int> gifts;
    // The current level is not passed yet, hence the 1 taken off. The upper bound matters when a
    // carried-over index exceeds a shorter list: with 41 stored and 30 levels, the loop ends at 30
    // and not at 40, where the lookup would throw.
    const int lastPassed = std::min(CurLevelIndex() - 1, EndLevelIndex());
    for (int level = 1; level <= lastPassed; ++level) {
        if (GetLevelConfig(level).isCheckPoint && !IsGiftOpened(level)) gifts.push_back(level);
    }
    return gifts;
}

std::map<int, int> TileGameManager::RewardsAlreadyGet() const {
    return UPlayerPrefs::GetObject<std::map<int, int>>(TileKeys::LevelRewards);
}

void TileGameManager::SetRewardsAlreadyGet(const std::map<int, int>& rewards) {
    UPlayerPrefs::SetObject(TileKeys::LevelRewards, rewards);
}

int TileGameManager::GetLevelReplayCoin(int replayCount) const {
    // Not the current level, which a loss may have moved back already.
    const TileLevelDataConfig& level = GetLevelConfig(PlayingLevelIndex());
    if (NeedRollBack()) return level.replayCoin;
    // The list must hold at least one price. With three prices, the first play-on takes the first,
    // and from the third on the last price stays in force.
    return level.PlayonCoin[std::clamp<int>(replayCount, 0, std::ssize(level.PlayonCoin) - 1)];
}

// ---- Interstitials

void TileGameManager::CountLevelEnd() {
    UPlayerPrefs::SetInt(TileKeys::InterCount, UPlayerPrefs::GetInt(TileKeys::InterCount) + 1);
}

bool TileGameManager::NeedShowInter() const {
    bool isFree = DataManager::BusinessData().PlayerTagValue() <= static_cast<int>(PlayerTagEnum::campaign);
    const InterPace& pace = isFree ? kFreePlayerPace : kUsualPace;
    if (MaxReachLevelIndex() < pace.fromLevel) return false;
    // Without a readable time only the count of level ends decides. At the usual pace, an advert
    // two minutes ago and one level end are not enough, but either a third minute or a second
    // level end is.
    auto last = ParseTime(UPlayerPrefs::GetString(kInterTimeKey));
    if (last && ServerNow() - AsUtc(*last) >= pace.gap) return true;
    return UPlayerPrefs::GetInt(TileKeys::InterCount) >= pace.levelEnds;
}

Routine TileGameManager::ShowInterIfDue(bool due) {
    // An advert that is due but not ready leaves the counter and the time alone, so it stays due
    // for the next occasion.
    if (!due || !AdManager::CanShowTileGameInter()) co_return;
    co_await ShowInter();
    // Comes after the wait, so the gap to the next advert is measured from the player's return.
    ShowAD();
}

// If the advert has not taken the focus by the next frame, the wait ends there and the game goes
// on.
Routine TileGameManager::ShowInter() {
    AdManager::ShowClassicInterstitialIgnoreCondition(InterstitialCallPlace::ClassicLevelComplete);
    // The advert comes up on the next tween update, and the game loses the focus to it until it closes.
    co_await NextFrame();
    Log::Info("ShowInter, Focus：{}Frame: {}", mFocus, Time::Frame());
    while (!mFocus) co_await NextFrame();
    Log::Info("GotoNext  Frame: {}", Time::Frame());
}

// Shows nothing itself: it starts the count of level ends and the gap afresh.
void TileGameManager::ShowAD() {
    std::string now = FormatTime(ServerNow());
    UPlayerPrefs::SetInt(TileKeys::InterCount, 0);
    UPlayerPrefs::SetString(kInterTimeKey, now);
    Log::Info("=======showAD{}", now);
}

}  // namespace pemmle
