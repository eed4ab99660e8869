/*
 * Gathers the helpers that join stored preferences, the data models and the scene flow. Simple
 * player values go straight through UPlayerPrefs, while hints, days and once-only reports are read
 * from the models that DataManager hands out. EnterClassicLevel builds on LoadLastClassicLevel:
 * the first picks the level and loads its data, the second checks that data and changes scene.
 * Both LoadScene overloads prefer the screen fader when it is asked for and exists. The rest turn
 * item or prop ids and template addresses into objects, and give 0 or null when nothing is found.
 */
#include "framework/utils/player_utils.h"

#include <array>

#include "data/assets/res_mgr.h"
#include "data/config/const.h"
#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "data/models/device_data.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "data/storage/u_player_prefs.h"
#include "data/text/language_manager.h"
#include "engine/draw/image.h"
#include "engine/layout/layout.h"
#include "engine/storage/prefs.h"
#include "events/daily/daily_challenge_data.h"
#include "events/tournament/weekend_rank_data.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/framework_const.h"
#include "game/flow/map_data.h"
#include "game/flow/scene_load_manager.h"
#include "game/word/skill_data.h"
#include "online/platform_util.h"
#include "ui/widgets/screen_fader.h"
#include "ui/windows/ui_manager.h"

namespace pemmle::XUtils {
namespace {

// These texts name values in the player's storage, so changing one cuts the game off from what was
// saved under it.
constexpr char kActiveTimeKey[] = "ActiveTime";
constexpr char kUserIdKey[] = "UserID";
constexpr char kAdGroupKey[] = "PlayerADGroup";
constexpr char kFirstRunKey[] = "FirstPlayInstall";
constexpr char kPlayedDailyKey[] = "Player_firstCome_dailyed";
constexpr char kFirstDailyDateKey[] = "Player_first_on_daily";
constexpr char kCalendarKey[] = "DailyChallengeData";

constexpr int kDefaultAdGroup = 2;
constexpr std::array kTargetLevels{44, 51, 61, 90, 121, 147, 518, 529, 539};
// The position here is the index that LoadScene(int) accepts, so reordering the entries sends
// callers to other scenes.
constexpr std::array kScenesByIndex{SceneNames::kInit, SceneNames::kHome, SceneNames::kPlay, SceneNames::kTournament};
constexpr float kGiftToastTime = 3;

// SendEmail fills the six placeholders by position, so a line added or moved here needs the same
// change in its argument list.
constexpr char kSupportMail[] = R"(

***Please don't delete the infomation below.***
-----------------------------------------------
UserId：{}
Device：{}
OS：{}
Version：{}
Language：{} / {}
-----------------------------------------------
***Please don't delete the infomation above.***)";

/// Up to its first slash, after which comes the build number.
std::string SystemName() {
    std::string system = PlatformUtil::GetOperatingSystem();
    // A text that begins with a slash would leave an empty first piece, so it is returned whole.
    return system.starts_with('/') ? system : Split(system, '/').front();
}

}  // namespace

std::string GetActiveTime() {
    return UPlayerPrefs::GetString(kActiveTimeKey);
}

void SetActiveTime(std::string time) {
    UPlayerPrefs::SetString(kActiveTimeKey, std::move(time));
}

std::string GetUserID() {
    return UPlayerPrefs::GetString(kUserIdKey);
}

void SetUserID(std::string id) {
    UPlayerPrefs::SetString(kUserIdKey, std::move(id));
}

std::string GetUserIDForBQ() {
    std::string id = GetUserID();
    return id.empty() ? PlatformUtil::GetDeviceId() : id;
}

std::string GetUserType() {
    return fmt::to_string(UPlayerPrefs::GetBool("shoped_player"));
}

int GetPlayerADGroup() {
    // The group is 2 for as long as none has been stored.
    return UPlayerPrefs::GetInt(kAdGroupKey, kDefaultAdGroup);
}

int GetRemainAllHint() {
    SkillData& hints = DataManager::SkillData();
    return hints.NormalHintRemainCount() + hints.SpecificHintRemainCount() + hints.MultiHintRemainCount();
}

void SetPlayerOnToday() {
    // The marker counts only by being non-empty. Later runs stop here, which keeps the install
    // time from moving forward.
    if (!Prefs::GetString(kFirstRunKey).empty()) return;
    Prefs::SetString(kFirstRunKey, "not");
    DataManager::PlayerData().InstallAppTime = Time::LocalNow();
}

int GetDays() {
    if (!UPlayerPrefs::HasKey(PrefKeys::Player_Install_Day)) return 0;
    return DataManager::PlayerData().GetDaysGapInstallApp();
}

int GetDaysBetween(LocalTime one, LocalTime other) {
    // The guard looks at the install day and not at the two arguments, so even two valid times
    // give 0 until that day is stored. Times 36 hours apart give 1, whichever comes first.
    return UPlayerPrefs::HasKey(PrefKeys::Player_Install_Day) ? std::abs(PartsOf(one - other).days) : 0;
}

// Sent names are kept in one text, each closed by a comma. The comma keeps "step1" from being
// found in "step12,". With `save` false this is a pure question, and the same name goes on
// answering true.
bool CanReportCurrentPoint(std::string_view pointName, bool save) {
    auto& sent = DataManager::PlayerData().PlayerPreserve;
    std::string entry = fmt::format("{},", pointName);
    if (Contains(sent(), entry)) return false;
    if (save) sent = sent() + entry;
    return true;
}

void PlayerFirstPlayDaily() {
    // Only the first call writes. The flag and the date are stored together, so the date stays
    // that of the first challenge.
    if (UPlayerPrefs::HasKey(kPlayedDailyKey)) return;
    UPlayerPrefs::SetBool(kPlayedDailyKey, true);
    UPlayerPrefs::SetString(kFirstDailyDateKey, FormatTime(Time::LocalNow(), kLongDateFormat));
}

bool IsTodaysDailyPlayed() {
    return !DataManager::DailyChallengeData().GetTodayCanPlay();
}

std::string DailyChallengeData() {
    return UPlayerPrefs::GetString(kCalendarKey, FormatTime(Time::LocalNow(), "yyyy|M"));
}

void SetDailyChallengeData(std::string calendar) {
    // An empty calendar writes back what DailyChallengeData() returns: the stored text again, or
    // this month's default, which then becomes a stored value.
    UPlayerPrefs::SetString(kCalendarKey, calendar.empty() ? DailyChallengeData() : std::move(calendar));
}

int GetCurAbsClassicLevel() {
    return SceneNames::IsPlayScene(Scenes::ActiveName()) ? DataManager::LevelData().CurrentAbsLevel() : -1;
}

bool GetContainTargetLevel() {
    return std::ranges::count(kTargetLevels, DataManager::LevelData().CurrentAbsLevel()) > 0;
}

// Worlds, subworlds and levels are indices from 0. When everything is finished the unlocked world
// lies past the last one, and the player is put on the very last level instead. With 10 worlds
// `lastWorld` is 9, so an unlocked world of 10 leads to world 9 and its last subworld.
void LoadLastClassicLevel() {
    LevelData& levels = DataManager::LevelData();
    int lastWorld = DataManager::MapData().WorldCount() - 1;
    bool finishedAll = levels.UnlockedWorld() > lastWorld;
    int world = finishedAll ? lastWorld : levels.UnlockedWorld();
    int subWorld = finishedAll ? Const::NUM_SUBWORLD - 1 : levels.UnlockedSubWorld();

    levels.gameMode = GameMode::Classic;
    levels.CurrentWorld = world;
    levels.CurrentSubWorld = subWorld;
    // LevelsInSubWorld gives a count, so one less is the index of the last level.
    levels.CurrentLevel = finishedAll ? LevelData::LevelsInSubWorld(world, subWorld) - 1 : levels.UnlockedLevel();
    DataManager::LoadLevel(world, subWorld);
}

void EnterClassicLevel() {
    LoadLastClassicLevel();
    // A damaged level file was named to the player; the level would be empty, so they stay where they are.
    LevelData& levels = DataManager::LevelData();
    // This reads the indices that LoadLastClassicLevel has just set, so it has to follow that
    // call. Leaving here also keeps EnterClassicLevel untouched and the scene unchanged.
    if (!DataManager::CanLoadLevel(levels.CurrentWorld(), levels.CurrentSubWorld())) return;
    DataManager::PlayerData().EnterClassicLevel = true;
    // The level has already been chosen, so the weekend ranking changes only the scene in which it
    // is played.
    if (DataManager::WeekendRankData().IsDuringRank()) {
        AppFacade::GetSceneLoadManager()->LoadScene(SceneNames::kTournament);
    } else {
        LoadScene(SceneNames::kPlay, false);
    }
}

void LoadScene(const std::string& sceneName, bool useScreenFader) {
    // When fading is asked for but no fader exists, the scene is still loaded, just without the
    // fade.
    if (useScreenFader && ScreenFader::instance) {
        ScreenFader::instance->GotoScene(sceneName);
    } else {
        AppFacade::GetSceneLoadManager()->LoadSceneAsync(sceneName);
    }
}

void LoadScene(int sceneIndex, bool useScreenFader) {
    if (useScreenFader && ScreenFader::instance) {
        ScreenFader::instance->GotoScene(sceneIndex);
    } else {
        // This path goes to Scenes directly and not through the scene load manager. An index
        // outside 0 to 3 makes `at` throw std::out_of_range.
        Scenes::Load(kScenesByIndex.at(sceneIndex));
    }
}

void NoFbGiftToast() {
    UIManager::ShowMessage(LanguageManager::Get("FB_ConnectTip_Des5"), kGiftToastTime, ToastPositionEnum::low);
}

void SendEmail() {
    // The order follows the placeholders of kSupportMail; the system language and the country
    // share the last line.
    std::string body = fmt::format(kSupportMail, DataManager::DeviceData().DeviceId(), PlatformUtil::GetDeviceModel(),
                                   SystemName(), PlatformUtil::GetVersionName(), PlatformUtil::GetSystemLanguage(),
                                   PlatformUtil::GetNativeCountry());
    PlatformUtil::SendEmail("", body);
}

Ref<SceneObject> CreatePrefab(std::string_view address, Ref<SceneObject> parent) {
    Ref<SceneObject> object = ResMgr::Instantiate(address, parent);
    // A failure is only logged and the empty reference is passed on, so callers must test the
    // result. The typed overload in the header relies on that.
    if (!object) Log::Error("Load Prefab Fail! Path : {}", address);
    return object;
}

int GetItemType(int itemId) {
    const auto* item = Sheets::kItems->Find(&ItemConfig_Data::Id, itemId);
    // A caller can't tell an unknown id from an item whose Type is 0.
    return item ? item->Type : 0;
}

Asset<Sprite> GetTileProp(int propId) {
    // Prop 101 is looked up as "101.prefab". The picture is read from the loaded layout itself, so
    // no copy is put into the scene.
    Asset<Layout> icon = ResMgr::LoadAssetSync<Layout>(fmt::format("{}.prefab", propId));
    // Inactive children are searched too, so a picture that is hidden in the layout is still
    // found. A missing layout or image falls through to null.
    Ref<Image> image = icon ? icon->root->GetInChildren<Image>(Include::Inactive) : nullptr;
    return image ? image->sprite : nullptr;
}

}  // namespace pemmle::XUtils
