/*
 * Runs a play scene: it has a level loaded, hands it to the board, lends out the layers and times
 * the video button. StartPlayGame only asks for the level; the work of starting it is done in
 * OnLevelPicked, which is called back once the level is there. The video button follows two
 * countdowns, one for its stay and one for its absence, of which at most one is above zero. Update
 * moves them, and StillFor foretells how long Update will have nothing to change, so a change to
 * one must be matched in the other.
 */
#include "game/word/level_master.h"

#include <numbers>

#include "analytics/datasdk/custom_bvd_sdk.h"
#include "analytics/eventlog/report_data_manager.h"
#include "analytics/tracking/prop_statistics_data.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/process_data.h"
#include "engine/core/screen.h"
#include "engine/draw/image.h"
#include "engine/layout/fields.h"
#include "engine/scene/scenes.h"
#include "framework/events/global_events.h"
#include "framework/runtime/timer.h"
#include "game/flow/map_data.h"
#include "game/word/base_game.h"
#include "game/word/game_level_data.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/ads/game_tv.h"
#include "monetization/ads/rep_ads_data.h"
#include "online/dictionary_button_script.h"
#include "ui/dialogs/popup_checker.h"
#include "ui/guides/user_guide.h"

namespace pemmle {
namespace {

constexpr int kDarkCellType = 1;
constexpr float kDictionaryWait = 1;

// The numbers go into the report as they are, so the values must not be renumbered.
enum class Chance { Offered = 1, Taken = 2 };

void ReportChance(Chance status) {
    BQAnalyReport::GetChance(RewardItemType::Coin, DataManager::AdsData().GP_RV_RewardCoin, static_cast<int>(status));
}

// Levels count from zero here: 0 is the first, and the 6 of TestLevelFunc is the seventh.
void ChooseLevelOfFirstSubWorld(int level) {
    LevelData& levels = DataManager::LevelData();
    levels.gameMode = GameMode::Classic;
    levels.CurrentWorld = 0;
    levels.CurrentSubWorld = 0;
    levels.CurrentLevel = level;
}

void StartFromTheBeginningIfNew() {
    // One missing key is enough to start over. World, subworld and level make sense only together,
    // so a partly stored position is replaced as a whole.
    if (UPlayerPrefs::HasKey(PrefKeys::Current_World) && UPlayerPrefs::HasKey(PrefKeys::Current_Sub_World) &&
        UPlayerPrefs::HasKey(PrefKeys::Current_Level)) {
        return;
    }
    ChooseLevelOfFirstSubWorld(0);
    DataManager::ProcessData().LevelTemp = 1;
}

}  // namespace

PEMMLE_COMPONENT(LevelMaster);

int LevelMaster::ShownWorld() {
    // With ten worlds the last index is 9, so a player whose CurrentWorld is 10 is shown world 9.
    return std::min(DataManager::LevelData().CurrentWorld(), DataManager::MapData().WorldCount() - 1);
}

void LevelMaster::Describe(Fields& fields) {
    fields("BaseUIGroup", BaseUIGroup);
    fields("PriorUIGroup", PriorUIGroup);
    fields("HighestUIGroup", HighestUIGroup);
    fields("flyMidTrans", flyMidTrans);
}

void LevelMaster::OnCreate() {
    instance = this;
    // Inactive objects are searched too, as the board, the guide or the video button may be hidden
    // when the scene starts. A scene may lack the video button, which is why gameTV is tested
    // before each use.
    gamePtr = Object().GetInChildren<BaseGame>(Include::Inactive);
    userGuide = Object().GetInChildren<UserGuide>(Include::Inactive);
    gameTV = Object().GetInChildren<GameTV>(Include::Inactive);
    EventDispatcher::AddEventListener(GlobalEvents::RemoveAd, {this, &LevelMaster::DisableTVButton});
    EventDispatcher::AddEventListener(GlobalEvents::RewardVideoRunOutOf, {this, &LevelMaster::DisableTVButton});
    EventDispatcher::AddEventListener(GlobalEvents::ActivitysRewardDialogClose, {this, &LevelMaster::PauseTVButton});
    AdManager::onRewardedVideoAvailabilityChangedEvent.AddOnce(
        {this, &LevelMaster::OnRewardedVideoAvailabilityChanged});
}

void LevelMaster::StartPlayGame() {
    gameFinished = false;
    StartFromTheBeginningIfNew();
    DataManager::gameLevelData().LoadGameLevel({this, &LevelMaster::OnLevelPicked});
}

void LevelMaster::TestLevelFunc() {
    constexpr int kTestLevel = 6;
    ChooseLevelOfFirstSubWorld(kTestLevel);
}

void LevelMaster::TestLevelFuncDaily() {
    DataManager::LevelData().gameMode = GameMode::Daily;
}

void LevelMaster::OnLevelPicked() {
    const auto& world = DataManager::MapData().GetMapWorldData(ShownWorld());
    int subWorld = DataManager::LevelData().CurrentSubWorld();
    // The colours are set before Restart, so that the board builds the new level with them and not
    // with those of the last one.
    look = {world.GetPanColor(subWorld), world.GetCellType(subWorld) == kDarkCellType};
    gamePtr->Restart();

    // The stop comes before the new wait is scheduled on this component, so that it cannot cut
    // that wait short.
    StopAllRoutines();
    Timer::Schedule(this, kDictionaryWait, [this] {
        gamePtr->CheckDictionaryBtnShow();
        DictionaryButtonScript::InitDictionaryDialog();
    });
    DataManager::PropStatisticsData().ResetInGameData();
    // Each level opens with a full pause, so no video is offered in its first GP_RV_CD seconds
    // unless CheckTVButton_IgnoreCD cuts the pause short.
    PauseTVButton();
    ReportDataManager::Loading_level();
}

// ---- Layers

void LevelMaster::JoinBaseUIGroup(Ref<SceneObject> object) const {
    object->SetParent(BaseUIGroup, Keep::World);
}

void LevelMaster::JoinHighestUIGroup(Ref<SceneObject> object) const {
    object->SetParent(HighestUIGroup, Keep::World);
}

void LevelMaster::JoinPriorUIGroup(Ref<SceneObject> object, int siblingIndex) const {
    object->SetParent(PriorUIGroup, Keep::World);
    // The index counts among the children of the new parent, so it can only be set after the move.
    object->SetSiblingIndex(siblingIndex);
}

void LevelMaster::JoinPriorUIGroup(Ref<SceneObject> object, const std::string& key) {
    // The first parent stored under a key wins. If a second join replaced it, the object's home
    // would become PriorUIGroup itself and the reset would leave it there. With an empty key or no
    // parent nothing is stored, and a reset does not move the object.
    if (!key.empty() && object->Parent()) movedObjectParents.try_emplace(key, object->Parent());
    object->SetParent(PriorUIGroup, Keep::World);
}

void LevelMaster::ResetToOriginParent(Ref<SceneObject> object, const std::string& key) {
    // Taking the entry out makes a repeated reset, or one without a join before it, do nothing. It
    // also frees the key for the next join.
    if (auto moved = movedObjectParents.extract(key)) object->SetParent(moved.mapped(), Keep::World);
}

// ---- The video button

/// A tutorial on show holds the offer back, which would otherwise run out under it.
bool LevelMaster::OffersVideoNow() const {
    return DataManager::AdsData().GP_RV_IsShown && !gameFinished && gameTVHideCD <= 0 && gameTVShowCD <= 0 &&
           PopupChecker::MayShowIn(Object());
}

// One round runs from offer to stay to pause. If the stay were 10 seconds and the pause 30, an
// offer would come every 40 seconds or so, as long as nothing else holds it back.
void LevelMaster::Update() {
    const RepAdsData& ads = DataManager::AdsData();
    auto stayTime = static_cast<float>(ads.GP_RV_LastTime);
    if (OffersVideoNow()) {
        // The stay is counted even when no video is available and the button remains hidden.
        // Availability is therefore asked once a round and not in each frame.
        gameTVShowCD = stayTime;
        if (gameTV && AdManager::GameVideoIsAvailable()) OfferVideo();
        // A stay of zero would leave both counts at zero and the offer would be repeated in every
        // frame, so the pause begins at once.
        if (stayTime <= 0) PauseTVButton();
    }
    if (gameTVShowCD > 0) {
        // The ring shows the share of the stay that is left: 7.5 of 10 seconds fill three
        // quarters. The test of stayTime keeps the division from meeting a zero.
        if (gameTV && stayTime > 0) gameTV->progressImg->fillAmount = gameTVShowCD / stayTime;
        gameTVShowCD -= Time::Delta();
        if (gameTVShowCD <= 0) PauseTVButton();
    } else if (gameTVHideCD > 0) {
        gameTVHideCD -= Time::Delta();
    }
}

double LevelMaster::StillFor() const {
    // The counts go down by the frames' time, so a frame after a rest takes off all of it.
    constexpr double kPast = 1e-3;
    // Update would make an offer in the very next frame, so there is no time to rest.
    if (OffersVideoNow()) return 0;
    if (gameTVShowCD > 0) {
        const double left = gameTVShowCD + kPast;
        const bool ringShown = gameTV && gameTV->Object().ActiveInScene() && DataManager::AdsData().GP_RV_LastTime > 0;
        // With no ring to draw, only the end of the stay matters, and the whole of it can be slept
        // through.
        if (!ringShown) return Time::RealSecondsFor(left);
        return Time::RealSecondsFor(std::min(left, SecondsUntilRingMoves()));
    }
    // With neither count running and no offer allowed, time alone changes nothing here; it takes
    // an event such as a new level or a closed window.
    return gameTVHideCD > 0 ? Time::RealSecondsFor(gameTVHideCD + kPast) : kStillForever;
}

// The ring's end moves a pixel along its outer edge in a pixel's share of the offer's time, so a frame sooner would
// draw the same ring. Each frame shows the count as the last one left it, a frame behind, and so moves it one pixel.
double LevelMaster::SecondsUntilRingMoves() const {
    const Rect place = gameTV->progressImg->Object().WorldRect();
    const float diameter =
        Distance(Screen::WorldToScreen(place.min), Screen::WorldToScreen({place.min.x, place.max.y}));
    // A ring 100 pixels across has an edge of about 314, so an offer of 10 seconds moves its end
    // one pixel every 0.03 seconds. The lower bound of one pixel avoids a division by zero when
    // the ring has no height on the screen.
    const float circumference = std::numbers::pi_v<float> * std::max(diameter, 1.0f);
    return static_cast<double>(DataManager::AdsData().GP_RV_LastTime) / circumference;
}

void LevelMaster::OfferVideo() {
    gameTV->Object().SetActive(true);
    gameTV->SetAppearEffect();
    ReportChance(Chance::Offered);
    CustomBVDSdk::AD_RewardVideo_PanelShow(AdManager::GetVideoEnterPathName(AdManager::REWARD_GAME));
}

void LevelMaster::TVButtonClick() {
    AdManager::ShowGameRewardVideo();
    // Only the button is hidden. The count of its stay runs on, and the pause follows it as if the
    // button had not been clicked.
    DisableTVButton();
    ReportChance(Chance::Taken);
}

void LevelMaster::CheckTVButton_IgnoreCD() {
    if (AdManager::GameVideoIsAvailable_IgnoreCD()) {
        // Clearing both counts does not show the button by itself; it lets the next Update make
        // the offer, if OffersVideoNow agrees.
        gameTVShowCD = gameTVHideCD = 0;
    } else {
        DisableTVButton();
    }
}

void LevelMaster::DisableTVButton() {
    if (gameTV) gameTV->Object().SetActive(false);
}

// Ends the stay and begins the pause, where DisableTVButton hides the button and leaves both
// counts as they are.
void LevelMaster::PauseTVButton() {
    gameTVShowCD = 0;
    gameTVHideCD = static_cast<float>(DataManager::AdsData().GP_RV_CD);
    DisableTVButton();
}

void LevelMaster::OnRewardedVideoAvailabilityChanged(bool isAvailable) {
    // Only the loss of the video is acted on. When one becomes available, the button waits for the
    // next offer from Update.
    if (!isAvailable) DisableTVButton();
}

}  // namespace pemmle
