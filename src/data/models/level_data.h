// Where the player stands in the classic levels, how levels are numbered, and which one is played next.
#pragma once

#include <string>
#include <vector>

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"

namespace pemmle {

enum class GameMode { Classic, Daily };

/// Worlds, subworlds and levels count from 0; absolute level numbers, which the player sees, from 1.
class LevelData {
public:
    using GameMode = pemmle::GameMode;

    void Initialize();

    /// The absolute number of any level.
    static int GetLevelIndex(int world, int subWorld, int level);
    /// The running number of any subworld, from 1.
    static int SubWorldNumber(int world, int subWorld);
    static int LevelsInSubWorld(int world, int subWorld);

    // The level being played.
    PrefData<int> CurrentWorld{PrefKeys::Current_World};
    PrefData<int> CurrentSubWorld{PrefKeys::Current_Sub_World};
    PrefData<int> CurrentLevel{PrefKeys::Current_Level};
    PrefData<int> DailyLevelIndex{PrefKeys::Daily_Level_Index};
    GameMode gameMode = GameMode::Classic;

    int CurrentAbsLevel() const;
    int TotalSubWordIndex() const;
    bool IsSubWorldLastLevel() const;
    /// The level number that goes with the scene on show; -1 when it has none.
    int GetCurrentLevelNum() const;
    /// The number of the tile level being played, which the tile game tells. Without it the tile scene has none.
    static inline int (*playingTileLevel)() = nullptr;

    // The furthest level unlocked. Each is stored twice, so that a damaged store can be told at the next start.
    PrefData<int> UnlockedWorld{PrefKeys::Unlocked_World};
    PrefData<int> UnlockedSubWorld{PrefKeys::Unlocked_Sub_World};
    PrefData<int> UnlockedLevel{PrefKeys::Unlocked_Level};

    int CurrentAbsUnlockLevel() const;
    /// Raised as the model is set up, for each stored copy of the furthest level that disagrees with its value.
    static inline Signal<const char* /*copyKey*/, int /*value*/, int /*copy*/> copyDisagrees;
    /// The absolute index, from 0, of the level that was the furthest at the start.
    int UnlockedMapLevel() const { return unlockedMapLevel(); }
    /// Whether the current level, or the one given, is the furthest unlocked.
    bool IsLastLevel() const;
    bool IsLastLevel(int world, int subWorld, int level) const;
    bool IsFirstUnlockedLevel() const { return IsLastLevel(0, 0, 0); }
    bool HasPassAllLevel() const;
    int ClassicTotalLevelCount() const;

    PrefData<int> NextLockedLevel{PrefKeys::Next_Locked_Level, 1};
    PrefData<bool> FirstEnterLevel{PrefKeys::First_Enter_Level};
    std::string UserId;

    // The numbering of dynamic levels.
    int BaseDynamicLevel() const { return baseDynamicLevel(); }
    void SetBaseDynamicLevel(int level);
    bool DynamicLevelSynced() const { return dynamicLevelSynced(); }
    /// False first moves the base to the furthest level. Either way it counts as synchronised afterwards.
    void SetDynamicLevelSynced(bool synced);
    int DynamicLevel(int diff) const;

    /// Half-played boards, of the furthest classic level and of the daily one: a text for each word, with a character
    /// for each cell. Empty when there is none.
    std::vector<std::string> LevelProgress() const;
    void SetLevelProgress(const std::vector<std::string>& words);
    /// Called in the frame that unlocks the next level, so that a kill before it finds the board full, not empty.
    void ForgetLevelProgress();
    std::vector<std::string> DailyLevelProgress() const;
    void SetDailyLevelProgress(const std::vector<std::string>& words);
    /// Forgets the half-played daily board and the extra words found on it.
    static void ForgetDailyProgress();

private:
    PrefData<int> unlockedMapLevel{PrefKeys::Unlocked_Maplevel};
    PrefData<int> baseDynamicLevel{PrefKeys::BaseDynamicLevel, CurrentAbsUnlockLevel()};
    PrefData<bool> dynamicLevelSynced{PrefKeys::DynamicLevelSynced};
};

}  // namespace pemmle
