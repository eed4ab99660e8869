// The tile game's running activity, and the player's way through its levels.
//
// A level index is a place in the activity's list, counted from 1.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/runtime/singleton.h"
#include "framework/utils/x_utils.h"
#include "game/tile/flow/tile_game_activity.h"
#include "game/tile/flow/tile_keys.h"
#include "game/tile/flow/tile_level_data_config.h"

namespace pemmle {

/// Whether a guide is still to be shown: `if (manager.CanGuideRules()) manager.CanGuideRules.Set(false);`
struct TileGuideFlag {
    enum class Needs { Nothing, EarlyLevel, PairMode };

    bool operator()() const;
    void Set(bool stillToShow) const;

    const char* key;
    Needs needs = Needs::EarlyLevel;
};

class TileGameManager : public MonoSingleton<TileGameManager> {
public:
    void Init();

    // ---- The activity

    /// Takes an activity. While the player is in the tile scene, it waits until they leave.
    void ResetActivity(std::shared_ptr<IActivity> inActivity);
    bool IsActivityInitialize() const { return activity != nullptr; }
    /// -1 without an activity.
    int EventId() const { return activity ? activity->Id : -1; }
    /// One of `TilePlayMode`.
    int PlayMode() const { return activity ? activity->PlayMode : TilePlayMode::kNormal; }
    /// Whether losing the current level leads back to the last checkpoint.
    bool NeedRollBack() const { return activity && activity->MapType == "1"; }
    UtcTime EndDateTime() const { return activity ? activity->Time.endTime : UtcTime{}; }
    bool IsDuringOpenTime() const { return activity && !activity->CheckEnd(); }

    // ---- Who may play

    bool IsConfigOpen();
    bool IsOpen() { return IsDuringOpenTime() && IsConfigOpen(); }
    bool CanJoinActivity();
    bool JoinedAndActivityIsOpen() { return IsJoinedActivity(EventId()) && IsOpen(); }
    bool IsJoinedActivity(int activityId) const;
    bool IsFirstJoinActivity() const;
    bool IsAnotherNewActivity() const { return !IsFirstJoinActivity() && !IsJoinedActivity(EventId()); }
    /// Notes that the player has joined the running activity.
    void JoinActivity();

    // ---- Levels

    /// Throws for an index outside the list.
    const TileLevelDataConfig& GetLevelConfig(int levelIndex) const { return tileLevels.at(levelIndex - 1); }
    const std::vector<TileLevelDataConfig>& GetAllLevelConfigs() const { return tileLevels; }
    int GetLevelScale(int levelIndex) const { return GetLevelConfig(levelIndex).scale; }
    /// Both are 0 until an activity has been taken.
    int BeginLevelIndex() const { return tileLevels.empty() ? 0 : 1; }
    int EndLevelIndex() const { return static_cast<int>(tileLevels.size()); }
    int ClampToList(int levelIndex) const { return std::clamp(levelIndex, BeginLevelIndex(), EndLevelIndex()); }
    /// For reports: the sheet id of a level of an activity that a word level set off, else 0.
    int GetNewPlayerLevelId(int levelIndex) const;

    // ---- Progress

    /// The next level to pass.
    int CurLevelIndex() const;
    void SetCurLevelIndex(int levelIndex);
    int MaxReachLevelIndex() const;
    /// The last checkpoint passed.
    int CurCheckLevelIndex() const;
    /// The level entered last; before any, the current one.
    int PlayingLevelIndex() const { return playingLevelIndex != 0 ? playingLevelIndex : ClampToList(CurLevelIndex()); }
    bool IsRepeatPlay() const { return CurLevelIndex() != PlayingLevelIndex(); }
    bool isPlayingCheckLevelIndex() const { return GetLevelConfig(PlayingLevelIndex()).isCheckPoint; }
    bool AllLevelFinished() const { return MaxReachLevelIndex() > EndLevelIndex(); }

    /// Opens the play page, or the page that says why not.
    void EnterLevel() { EnterLevel(ClampToList(CurLevelIndex()), true); }
    void EnterLevel(int levelId, bool checkHeart);
    /// Whether the level's board can be read; when it cannot, the player is told so.
    bool HasBoard(int levelId) const;
    /// When the activity is over for the player, opens the page that says so and answers true.
    bool TryShowJourneyEnd();
    /// When no heart is left, opens the page that sells one and answers true.
    bool TryOfferHeart();
    void LevelFinish();
    /// A won level's page with its rewards is owed from the win, which stores them, until the page opens. When a close
    /// comes between, the map opens it. Empty when none is owed.
    void OweWinPage(const std::vector<PropLocalData>& rewards);
    std::vector<PropLocalData> OwedWinPage() const;
    void WinPageOpened();
    /// Falls back to the last checkpoint, if the current level was played.
    void LevelFail();

    // ---- Gifts, stars and prices

    std::vector<int> OpenedGifts() const;
    bool IsGiftOpened(int levelIndex) const;
    void MarkGiftOpened(int levelIndex);
    /// The passed checkpoints whose gifts wait, lowest first.
    std::vector<int> CheckPointGifts() const;
    /// By level index, how many of a flip level's rewards have been granted.
    std::map<int, int> RewardsAlreadyGet() const;
    void SetRewardsAlreadyGet(const std::map<int, int>& rewards);
    /// The price of going on with the level that was just lost, after that many play-ons.
    int GetLevelReplayCoin(int replayCount) const;
    int GetSelectedLevelReplayCoin(int levelIndex) const { return GetLevelConfig(levelIndex).replayCoin; }

    // ---- Interstitials

    /// After every win and every loss.
    static void CountLevelEnd();
    bool NeedShowInter() const;
    /// Shows one if it is due and ready, and ends when the player is back.
    Routine ShowInterIfDue() { return ShowInterIfDue(NeedShowInter()); }
    /// The same, with `due` worked out earlier.
    Routine ShowInterIfDue(bool due);

    // ---- Guides

    int CloseGuideLevelIndex() const { return BeginLevelIndex() + 10; }

    static constexpr TileGuideFlag CanGuideClickEntrance{"TileGameGuideClickEntrance", TileGuideFlag::Needs::Nothing};
    static constexpr TileGuideFlag CanGuideActivityOpen{"TileGameGuideActivityOpen", TileGuideFlag::Needs::Nothing};
    static constexpr TileGuideFlag CanGuideRepeatPlay{"TileGameGuideRepeatPlay", TileGuideFlag::Needs::PairMode};
    static constexpr TileGuideFlag CanGuideQuickEnterLevel{"TileGameGuideQuickEnterLevel"};
    static constexpr TileGuideFlag CanGuideCheckPointGift{"TileGameGuideCheckPointGift"};
    static constexpr TileGuideFlag CanGuideRules{"TileGameGuideRules"};
    static constexpr TileGuideFlag CanGuideProps{"TileGameGuideProps"};
    static constexpr TileGuideFlag CanGuideLevelPass{"TileGameGuideLevelPass"};
    static constexpr TileGuideFlag CanGuideFlipRules{"TileGameGuideFlipRules"};
    static constexpr TileGuideFlag CanGuideFlipProps{"TileGameGuideFlipProps"};
    static constexpr TileGuideFlag CanGuideMajiangRules{"TileGameGuideMajiangRules"};
    static constexpr TileGuideFlag CanGuideMajiangProps{"TileGameGuideMajiangProps"};

    /// The name that reports give the tile screen on show.
    std::string TileScene = "Tile_LevelMap";
    /// Whenever the map or the play page begins to open.
    Signal<> EnterTileUI;
    /// Tell the tile scene how it is being entered.
    bool EnterByGuide = false;
    bool EnterSceneToLevel = false;
    /// Effects are skipped while the debug test of the levels runs.
    static inline bool levelDataTest = false;

protected:
    void OnDestroy() override;
    void OnFocus(bool focused) override;

private:
    void openEntrance(std::shared_ptr<IActivity> inActivity);
    void closeEntrance(int eventId);
    void OnSceneUnloaded(const std::string& scene);
    void PrepareNewActivity();
    void initLevelConfigs();
    void NoteJourneyEnd() const;
    bool IsTargetUserType() const;
    bool AdditionalCondition() const;
    Routine ShowInter();
    static void ShowAD();

    std::shared_ptr<TileGameActivity> activity;
    std::shared_ptr<IActivity> waitingActivity;
    std::vector<TileLevelDataConfig> tileLevels;
    int playingLevelIndex = 0;
    /// The answer of the device and white-list check, which is made once.
    std::optional<bool> canJoin;
    bool mFocus = true;
};

}  // namespace pemmle
