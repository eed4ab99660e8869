/*
 * Sends the player's scores to the rank service as JSON and turns its replies into data the
 * screens can show. Requests go out through `Post`, and replies come back through `Read`, which
 * passes on data from accepted replies only. Replies to `Init` and `UploadScore` both end in
 * `UpdateConfig`, which keeps the stored ranking id, the month's score and the end time in step.
 * `GetRank` hands its list to a callback, after `PlaceOwnRow` has put the player's present score
 * into it.
 */
#include "events/rank/insight_rank_mgr.h"

#include "data/models/data_manager.h"
#include "data/models/device_data.h"
#include "data/models/level_data.h"
#include "events/rank/rank_data_manager.h"
#include "events/tournament/weekend_rank_data.h"
#include "game/word/score_data.h"
#include "monetization/store/currency_data.h"
#include "online/fire_base_data.h"
#include "online/url_setting.h"
#include "online/web_request_utility.h"

namespace pemmle {

void InsightRankPlayer::Describe(JsonFields& fields) {
    fields("deviceId", deviceId);
    fields("name", name);
    fields("headIndex", headIndex);
    fields("url", url);
    fields("score", score);
}

std::string InsightRankData::UserName() {
    return DataManager::WeekendRankData().UserName();
}

int InsightRankData::HeadIndex() {
    return DataManager::WeekendRankData().HeadIndex();
}

std::string InsightRankData::HeadUrl() {
    return DataManager::FireBaseData().FaceBookImageUrl();
}

namespace InsightRankMgr {
namespace {

constexpr int kFirstRankedLevel = 25;
constexpr int kAccepted = 200;

// `Init` sends it with the defaults, so `mId` is 101 and `deviceId` is left out. `GetRank` fills
// in both.
struct Request {
    ServerCode mId = ServerCode::Config;
    std::optional<std::string> deviceId{};

    void Describe(JsonFields& fields) {
        fields("mId", mId);
        fields.IfPresent("deviceId", deviceId);
    }
};

// The member initialisers read the stored data, so each `UploadRequest{}` is a snapshot of the
// moment it is made. `player` is the row for all time, which is why its score goes out as
// `scoreA`, and the month's score is read separately.
struct UploadRequest {
    ServerCode mId = ServerCode::Upload;
    int acId = DataManager::RankDataMg().acId();
    InsightRankPlayer player = OwnRow(ServerCode::AllRank);
    int scoreM = DataManager::ScoreData().Month_PlayerScore();
    int level = DataManager::LevelData().CurrentAbsUnlockLevel();
    int silverCoin = DataManager::SilverCoinData().CurrentBalance();

    void Describe(JsonFields& fields) {
        fields("mId", mId);
        fields("acId", acId);
        fields("deviceId", player.deviceId);
        fields("name", player.name);
        fields("headIndex", player.headIndex);
        fields("url", player.url);
        fields("scoreM", scoreM);
        fields("scoreA", player.score);
        fields("level", level);
        fields("sliverCoin", silverCoin);
    }
};

struct ConfigData {
    int acId = 0;
    std::int64_t endTime = 0;

    void Describe(JsonFields& fields) {
        fields("acId", acId);
        fields("endTime", endTime);
    }
};

template <class Data>
struct Response {
    ServerCode mId{};
    int code = 0;
    std::optional<Data> data;

    void Describe(JsonFields& fields) {
        fields("mId", mId);
        fields("code", code);
        fields("data", data);
    }
};

/// Its `data` is empty unless the service accepted the request and sent some.
template <class Data>
Response<Data> Read(const HttpCall& call) {
    if (call.result == HttpResult::TransportError) {
        Log::Warning("isNetworkError==True   isHttpError==False   text=={}", call.body);
        return {};
    }
    auto response = TryFromJson<Response<Data>>(call.body);
    if (!response) Log::Error("Unreadable reply from {}", call.request.url);
    // A refusal and an unreadable reply both give an empty response, so callers need to test
    // `data` alone.
    return response && response->code == kAccepted ? *response : Response<Data>{};
}

void Post(std::string json, WebCallback onReply) {
    WebRequestPostUtility::Instance().PostJson(URLSetting::SERVER_INSIGHTRANK_URL(), std::move(onReply),
                                               std::move(json));
}

void UpdateConfig(const HttpCall& call) {
    const auto response = Read<ConfigData>(call);
    if (!response.data) return;

    RankDataManager& month = DataManager::RankDataMg();
    // The stored month score belongs to the stored `acId`. With 7 stored, a reply of 8 sets the
    // score to 0, while another 7 leaves it. Both change here together, or the next reply would
    // either clear the new score or keep the old one.
    if (month.acId() != response.data->acId) {
        month.acId = response.data->acId;
        DataManager::ScoreData().Month_PlayerScore = 0;
    }
    // The reply to an upload can change the ranking id too, but it leaves the end time as it was.
    if (response.mId == ServerCode::Config) month.endTime = response.data->endTime;
}

}  // namespace

void RankData::Describe(JsonFields& fields) {
    fields("myRank", myRank);
    fields("rankList", rankList);
}

const std::vector<InsightRankPlayer>& RankData::Rows() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<InsightRankPlayer> kNone;
    return rankList ? *rankList : kNone;
}

void RankData::PlaceOwnRow(InsightRankPlayer own) {
    if (!rankList) {
        rankList.emplace().push_back(std::move(own));
        return;
    }
    std::vector<InsightRankPlayer>& rows = *rankList;
    // `back` needs a row, so the empty list is ruled out first. A score equal to the last row's
    // still goes on.
    if (rows.empty() || own.score < rows.back().score) return;

    // The old row goes before the search, so that the player is not listed twice or ranked against
    // themselves. With scores 90, 70, 50, `myRank` 3 and a new score of 80, the 50 is removed, the
    // search stops at 70, and the list becomes 90, 80, 70 with `myRank` 2. On a tie the player
    // stands above the others.
    if (myRank >= 1 && myRank <= std::min<int>(kMostRows, std::ssize(rows))) rows.erase(rows.begin() + myRank - 1);
    auto place = std::ranges::find_if(rows, [&](const InsightRankPlayer& row) { return row.score <= own.score; });
    // The place is counted before `insert`, which may invalidate the iterator. If no old row was
    // removed, the list grows by one and can pass `kMostRows`.
    if (const auto above = place - rows.begin(); above < kMostRows) {
        myRank = static_cast<int>(above) + 1;
        rows.insert(place, std::move(own));
    }
}

void Init() {
    Post(ToJson(Request{}), &UpdateConfig);
}

bool IsOpen() {
    return DataManager::LevelData().CurrentAbsUnlockLevel() >= kFirstRankedLevel;
}

void UploadScore() {
    if (IsOpen()) Post(ToJson(UploadRequest{}), &UpdateConfig);
}

InsightRankPlayer OwnRow(ServerCode ranking) {
    const ScoreData& scores = DataManager::ScoreData();
    // Any ranking other than `AllRank` gets the month's score.
    return {.deviceId = DataManager::DeviceData().DeviceId(),
            .name = InsightRankData::UserName(),
            .headIndex = InsightRankData::HeadIndex(),
            .url = InsightRankData::HeadUrl(),
            .score = ranking == ServerCode::AllRank ? scores.All_PlayerScore() : scores.Month_PlayerScore()};
}

void GetRank(ServerCode ranking, Action<std::optional<RankData>> callback) {
    Log::Info("GetRank : {}", ranking == ServerCode::AllRank ? "AllRank" : "MonthRank");
    Log::Info("------------------");
    Log::Info("{}", URLSetting::SERVER_INSIGHTRANK_URL());
    const Request request{ranking, DataManager::DeviceData().DeviceId()};
    Post(ToJson(request), Unowned([ranking, callback](const HttpCall& call) {
             std::optional<RankData> data = Read<RankData>(call).data;
             // The row is built when the reply arrives, so points won while waiting are counted.
             if (data) data->PlaceOwnRow(OwnRow(ranking));
             callback(std::move(data));
         }));
}

}  // namespace InsightRankMgr
}  // namespace pemmle
