// What is known of the rankings in this run.
#pragma once

#include <cstdint>

#include "data/storage/pref_data.h"
#include "events/rank/insight_rank_mgr.h"

namespace pemmle {

class RankDataManager : public Tracked {
public:
    /// Each fetches its list anew, and tells whether it came.
    void RefreshDataMonthRank(Action<bool> callback) { Refresh(ServerCode::MonthRank, monthRankData, callback); }
    void RefreshDataAllRank(Action<bool> callback) { Refresh(ServerCode::AllRank, allRankData, callback); }

    /// As last fetched.
    InsightRankMgr::RankData monthRankData, allRankData;
    /// The month's ranking to which the stored month score belongs.
    PrefData<int> acId{"ac_id"};
    /// In seconds since 1970; 0 until the service has answered.
    std::int64_t endTime = 0;

private:
    void Refresh(ServerCode ranking, InsightRankMgr::RankData& list, Action<bool> callback) {
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): std::function owns its copy
        auto keep = [&list, callback](std::optional<InsightRankMgr::RankData> fetched) {
            if (fetched) list = *fetched;
            callback(fetched.has_value());
        };
        InsightRankMgr::GetRank(ranking, {this, keep});
    }
};

}  // namespace pemmle
