// What the tournament keeps between runs. The name and the head are also the player's in the race and the ranking.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/storage/pref_data.h"
#include "engine/core/deferred.h"
#include "framework/utils/date_time.h"

namespace pemmle {

/// One row of a ranking, as the server sends it.
struct RankPlayer {
    void Describe(JsonFields& fields);
    std::shared_ptr<RankPlayer> Clone() const { return std::make_shared<RankPlayer>(*this); }

    std::string UserName{};
    int HeadIndex = 0;
    std::string HeadUrl{};  ///< a picture to show in place of the head
    int Star = 0;
    int Rank = 0;  ///< from 1
    std::string DeviceID{};
    int RewardCoin = 0;
    int RewardCoinV2 = 0;  ///< silver, which is shown but never paid
    int FurnitureId = 0;
    int FurnitureNum = 0;
};

/// Rows are shared between the stored lists and the screens, and are edited in place.
using RankRows = std::vector<std::shared_ptr<RankPlayer>>;

/// Where the player's name came from. Stored as its number.
enum NameOrigin { kRandomName, kSocialName, kChosenName };

class WeekendRankData {
public:
    /// The JSON text of a report that is still to be delivered; empty when there is none.
    using HeldReport = ObjectPrefData<std::optional<std::string>>;

    void Initialize() {}

    /// The keys of the tournament's prize: only an act stores them.
    static constexpr char kClaimedKey[] = "weekrank_is_claim";
    static constexpr char kStarKey[] = "weekrank_star";
    static constexpr char kLevelStarKey[] = "week_rank_progress_star";
    static constexpr char kEndReportKey[] = "weekrank_end_fail_fb_record";
    static constexpr char kClaimReportKey[] = "weekrank_claim_fail_fb_record";
    static inline const Deferred::HeldKeys held{kClaimedKey, kStarKey, kLevelStarKey, kEndReportKey, kClaimReportKey};

    IntPrefData RankId{"weekrank_id"};
    /// The server gives these two with its answer to the first upload.
    IntPrefData RoomId{"weekrank_room"};
    StringPrefData RoomerIndex{"weekrank_roomer"};
    ObjectPrefData<RankRows> RankList{"weekrank_rank"};
    /// Empty until the ranking of a tournament that has ended arrives.
    ObjectPrefData<RankRows> FinalRankList{"weekrank_final_rank"};
    DatePrefData EndTime{"weekrank_endtime", MakeTime({})};

    BoolPrefData IsDuringRank{"weekrank_is_start"};
    /// There is no result, or the player has seen it.
    BoolPrefData IsDone{"weekrank_is_done", true};
    BoolPrefData IsRewardClaimed{kClaimedKey, true};

    IntPrefData Star{kStarKey};
    /// Earned in the level being played, and added to `Star` at its win.
    IntPrefData LevelProgressStar{kLevelStarKey};
    IntPrefData TourneyCount{"week_rank_total_count"};

    StringPrefData UserName{"weekrank_user_name"};
    IntPrefData UserNameState{"weekrank_user_name_state", kRandomName};
    IntPrefData HeadIndex{"weekrank_user_head", -1};

    BoolPrefData ShowNewRankGuide{"weekrank_guide_newrank", true};
    BoolPrefData ChangeNameGuideShown{"weekrank_guide_changename"};
    BoolPrefData CollectStarGuideShown{"weekrank_guide_collect_star"};
    BoolPrefData WinDlgEnterGuideShown{"weekrank_guide_windlg_enter"};

    BoolPrefData UploadDataSuccess{"weekrank_upload_success"};
    /// A developer's switch: every upload counts as failed.
    BoolPrefData TestUploadNetFail{"weekrank_test_upload_fail"};
    HeldReport WeekRankEndFbRecord{kEndReportKey};
    HeldReport WeekRankClaimFbRecord{kClaimReportKey};
    bool IsUploading = false;
};

}  // namespace pemmle
