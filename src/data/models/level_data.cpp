/*
 * Keeps the player's classic position and turns world, subworld and level into the absolute
 * numbers used elsewhere. `Initialize` first forces the stored positions into range, then compares
 * the unlocked one with its copies, and last settles the dynamic level base; each step relies on
 * the one before. Half-played boards are stored separately as lists of words.
 */
#include "data/models/level_data.h"

#include "data/config/const.h"
#include "data/config/sheets.h"
#include "data/storage/crypto_player_prefs_x.h"
#include "engine/scene/scenes.h"
#include "framework/engine/framework_const.h"
#include "framework/utils/x_utils.h"
#include "platform/device/device.h"

namespace pemmle {
namespace {

/// Far more than the map has, so that progress from a later version is kept.
constexpr int kMostWorlds = 10000;
constexpr int kHighestDynamicLevel = 5000;

/// Tells of a copy that disagrees with `value`, and from now on writes the copy whenever `value` is set.
void KeepCopy(PrefData<int>& value, const char* copyKey) {
    // A missing copy reads as the value itself, so a first start reports nothing.
    int copy = UPlayerPrefs::GetInt(copyKey, value());
    if (copy != value()) LevelData::copyDisagrees(copyKey, value(), copy);
    // The listener holds `value` by reference, so `value` must live as long as its own `onChange`,
    // as a member of the model does.
    value.onChange.Add(Unowned([&value, copyKey] { UPlayerPrefs::SetInt(copyKey, value()); }));
}

/// A damaged position would name a level file that does not exist, and the start would wait for it for ever.
void KeepInRange(PrefData<int>& world, PrefData<int>& subWorld, PrefData<int>& level) {
    auto clamp = [](PrefData<int>& value, int most) {
        // Assigns only when out of range, so a sound value is not written again.
        if (value() < 0 || value() > most) value = std::clamp(value(), 0, most);
    };
    clamp(world, kMostWorlds);
    clamp(subWorld, Const::NUM_SUBWORLD - 1);
    // The limit depends on the world and subworld, so these must be clamped first.
    clamp(level, LevelData::LevelsInSubWorld(world(), subWorld()) - 1);
}

/// The map's: a row of the map sheet for each subworld of a complete world.
int WorldCount() {
    return static_cast<int>(Sheets::kMap->dataList.size()) / Const::NUM_SUBWORLD;
}

}  // namespace

void LevelData::Initialize() {
    // Runs before the copies are compared and their listeners added. A stored world of 20000
    // becomes 10000 while its copy stays as it was, so the damage is still reported.
    KeepInRange(UnlockedWorld, UnlockedSubWorld, UnlockedLevel);
    KeepInRange(CurrentWorld, CurrentSubWorld, CurrentLevel);
    for (auto* value : {&UnlockedWorld, &UnlockedSubWorld, &UnlockedLevel, &CurrentLevel, &NextLockedLevel}) {
        value->Save();
    }
    FirstEnterLevel.Save();
    // Set only here, so levels unlocked later in the run do not move it.
    unlockedMapLevel = CurrentAbsUnlockLevel() - 1;
    UserId = Device::Id();

    KeepCopy(UnlockedWorld, PrefKeys::New_Unlocked_World);
    KeepCopy(UnlockedSubWorld, PrefKeys::New_Unlocked_Sub_World);
    KeepCopy(UnlockedLevel, PrefKeys::New_Unlocked_Level);

    // Passing the stored base through its setter raises anything below 1. The next line then moves
    // the base to the furthest level if it was never synchronised, and marks it so that later
    // starts leave it alone.
    SetBaseDynamicLevel(BaseDynamicLevel());
    SetDynamicLevelSynced(DynamicLevelSynced());
}

int LevelData::GetLevelIndex(int world, int subWorld, int level) {
    return XUtils::ClassicAbsLevel(world, subWorld, level);
}

int LevelData::SubWorldNumber(int world, int subWorld) {
    // The first subworld of world 0 is 1, and the first of world 1 is `NUM_SUBWORLD` + 1.
    return world * Const::NUM_SUBWORLD + subWorld + 1;
}

int LevelData::LevelsInSubWorld(int world, int subWorld) {
    // Only the very first subworld has its own length. The clamping and `IsSubWorldLastLevel` both
    // depend on this count.
    return world == 0 && subWorld == 0 ? Const::NUM_FIRSTLEVEL : Const::NUM_LEVEL;
}

int LevelData::CurrentAbsLevel() const {
    return GetLevelIndex(CurrentWorld(), CurrentSubWorld(), CurrentLevel());
}

int LevelData::TotalSubWordIndex() const {
    return SubWorldNumber(CurrentWorld(), CurrentSubWorld());
}

bool LevelData::IsSubWorldLastLevel() const {
    return CurrentLevel() == LevelsInSubWorld(CurrentWorld(), CurrentSubWorld()) - 1;
}

int LevelData::GetCurrentLevelNum() const {
    const std::string& scene = Scenes::ActiveName();
    if (SceneNames::IsPlayScene(scene) || scene == SceneNames::kMap || scene == SceneNames::kHome) {
        return CurrentAbsLevel();
    }
    // The daily index counts from 0, so index 0 is shown as level 1.
    if (scene == SceneNames::kDaily) return DailyLevelIndex() + 1;
    if (scene == SceneNames::kTile && playingTileLevel) return playingTileLevel();
    return -1;
}

int LevelData::CurrentAbsUnlockLevel() const {
    return GetLevelIndex(UnlockedWorld(), UnlockedSubWorld(), UnlockedLevel());
}

bool LevelData::IsLastLevel() const {
    return IsLastLevel(CurrentWorld(), CurrentSubWorld(), CurrentLevel());
}

bool LevelData::IsLastLevel(int world, int subWorld, int level) const {
    return world == UnlockedWorld() && subWorld == UnlockedSubWorld() && level == UnlockedLevel();
}

bool LevelData::HasPassAllLevel() const {
    // Worlds count from 0, so with 20 worlds the last is 19, and an unlocked world of 20 means
    // that the whole map is passed.
    return UnlockedWorld() >= WorldCount();
}

int LevelData::ClassicTotalLevelCount() const {
    // Takes the number of the first level beyond the map, less one: if that would be 501, there
    // are 500 levels.
    return GetLevelIndex(WorldCount(), 0, 0) - 1;
}

void LevelData::SetBaseDynamicLevel(int level) {
    baseDynamicLevel = std::max(level, 1);
}

void LevelData::SetDynamicLevelSynced(bool synced) {
    if (!synced) SetBaseDynamicLevel(CurrentAbsUnlockLevel());
    dynamicLevelSynced = true;
}

int LevelData::DynamicLevel(int diff) const {
    // Base 3 with `diff` -5 gives -2, raised to 1; base 4998 with 10 gives 5008, lowered to 5000.
    return std::clamp(BaseDynamicLevel() + diff, 1, kHighestDynamicLevel);
}

std::vector<std::string> LevelData::LevelProgress() const {
    return CryptoPlayerPrefsX::GetStringArray(PrefKeys::Level_Progress);
}

void LevelData::SetLevelProgress(const std::vector<std::string>& words) {
    CryptoPlayerPrefsX::SetStringArray(PrefKeys::Level_Progress, words);
}

void LevelData::ForgetLevelProgress() {
    UPlayerPrefs::DeleteKey(PrefKeys::Level_Progress);
}

std::vector<std::string> LevelData::DailyLevelProgress() const {
    return CryptoPlayerPrefsX::GetStringArray(PrefKeys::Daily_Level_Progress);
}

void LevelData::SetDailyLevelProgress(const std::vector<std::string>& words) {
    CryptoPlayerPrefsX::SetStringArray(PrefKeys::Daily_Level_Progress, words);
}

void LevelData::ForgetDailyProgress() {
    UPlayerPrefs::DeleteKey(PrefKeys::Daily_Level_Progress);
    UPlayerPrefs::DeleteKey(fmt::format("{}Daily", PrefKeys::Extra_prefix));
}

}  // namespace pemmle
