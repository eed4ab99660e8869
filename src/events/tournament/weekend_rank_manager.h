// Runs the star tournament. It has no schedule of its own: only the server's replies start and end one.
#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "events/tournament/weekend_rank_data.h"

namespace pemmle {

class Sprite;

/// What the server says of the current tournament.
struct WeekendRank {
    void Describe(JsonFields& fields);

    bool IsStart = false;
    int RankId = 0;
    std::int64_t EndDateTime = 0;
};

class WeekendRankManager : public Component {
public:
    static constexpr int kHeadCount = 50;
    /// In characters.
    static constexpr int UserNameMaxLen = 10;

    /// Empty until `Init`.
    static inline Ref<WeekendRankManager> Instance;
    static void Init();

    /// Any number leads to one of the heads.
    static Asset<Sprite> GetHeaderIcon(int index);
    /// Marks the player's own row.
    static const std::string& DeviceId();

    // ---- The tournament's life

    void RequestConfig();
    /// None when the request failed or there is no tournament for this player.
    void OnActivityConfigLoaded(const std::optional<WeekendRank>& config);
    /// The tournament is void for this player, and goes without a word.
    void ResetRankData();
    /// It has ended for a player who has a place.
    void OnCurRankEnd();
    /// Uploads the stars.
    void OnCompleteLevel();

    // ---- The clock

    /// The listener hears the seconds that are left: at once, and then as what a countdown shows of them changes.
    void AddClockProgressEvent(Action<int> listener);
    void RemoveClockProgressEvent(const Action<int>& listener) { OnClockProgress.Remove(listener); }

    // ---- Rankings. Reading one numbers its rows and finds the player's.

    /// The player alone while there is no list or no network.
    RankRows GetRankList();
    /// Empty until it has arrived.
    RankRows GetFinalRankList();
    RankRows GetLocalRankList() const;
    /// 0 while the player has no place.
    int GetLocalRankIndex() const { return curPlayer ? curPlayer->Rank : 0; }
    /// The player's row of the final ranking; a blank one when there is none.
    RankPlayer FinalResult();
    bool HasPrizeToCollect();

    // ---- Screens

    void OnClickEnterBtn();
    /// The tournament's scene in place of the classic one, for the newest level while a tournament runs.
    std::string DynamicChangeScene(const std::string& sceneName) const;

    // ---- Reports, which are kept and sent again until the server has taken them

    void ReportWeekRankEnd();
    void ReportWeekRankGiftClaimed();

    /// Until what the clock shows changes, while a listener shows it where nothing covers it. A covered clock is told
    /// in the first frame after its cover has gone.
    double StillFor() const override;

protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void Update() override;

private:
    void StartNewRank();
    void StartTimeUpdate();
    void StopTimeUpdate();
    /// Tells the listeners the seconds left, if what they show has changed.
    void Tick();
    bool ClockInSight() const;
    RankRows Walk(const RankRows& rows);
    /// Stars that no answer has taken since they were uploaded, as when a close cut the upload off.
    static bool HoldsStars();
    /// At the start: the reports and the stars that the server has not taken.
    void SendWhatIsHeld();
    void OnSceneChanged();
    /// The prize that waits, or else the result not yet seen, if a tournament is over. Answers whether it opened one.
    static bool OpenEndWindow();
    void OnFaceBookUserInfoLoaded();

    Signal<int> OnClockProgress;
    /// The components that listen, to tell whether any of them can be seen; an owner that is not one counts as seen.
    std::vector<Ref<const Component>> clockViewers;
    bool blindViewer = false;
    bool counting = false;
    int shownSeconds = 0;
    std::shared_ptr<RankPlayer> curPlayer;
};

}  // namespace pemmle
