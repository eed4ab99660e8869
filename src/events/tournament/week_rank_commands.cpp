/*
 * Carries the tournament's traffic with the server in both directions. A command builds a request
 * struct whose default member values are read from the player's data at that moment, sends it as
 * JSON, and a handler takes the reply. The ranking handlers store the rows of a good reply and
 * accept it, which may end the tournament, or refuse it; both ways announce a result to whoever
 * waits. The two plain reports go another way: their JSON text is kept in WeekendRankData until
 * the server accepts it, so that it can be sent again.
 */
#include "events/tournament/week_rank_commands.h"

#include "analytics/eventlog/report_data_manager.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "engine/core/settings.h"
#include "events/tournament/weekend_rank_manager.h"
#include "framework/engine/app_engine.h"
#include "framework/events/global_events.h"
#include "framework/logging/logger_helper.h"
#include "online/fire_base_data.h"
#include "online/network_manager.h"
#include "online/platform_util.h"

namespace pemmle {

namespace {

constexpr float kListTimeout = 6;
constexpr float kReportTimeout = 10;
constexpr OpCodes kReportCode{1};
/// A list with no more rows than this is reported as missing, though it is used.
constexpr std::size_t kSuspiciouslyFewRows = 40;

// ---- Packets. A request is filled in when it is made.

struct ReqActivityParamData {
    int Level = DataManager::LevelData().CurrentAbsUnlockLevel();
    int TotalLevel = DataManager::LevelData().ClassicTotalLevelCount();
    std::string AppVer = PlatformUtil::GetVersionName();
    std::string AppId = Settings::GetString("packageId");
    std::string Country = PlatformUtil::GetNativeCountry();
    // Sent as the number 1 or 0, not as a JSON boolean.
    int IsWeekendRankStart = DataManager::WeekendRankData().IsDuringRank() ? 1 : 0;

    void Describe(JsonFields& fields) {
        fields("Level", Level);
        fields("TotalLevel", TotalLevel);
        fields("AppVer", AppVer);
        fields("AppId", AppId);
        fields("Country", Country);
        fields("IsWeekendRankStart", IsWeekendRankStart);
    }
};

struct ActivityResponse : RepPacket {
    std::optional<WeekendRank> config;

    void Describe(JsonFields& fields) {
        RepPacket::Describe(fields);
        fields("WeekendRank", config);
    }
};

/// Names the player's room.
struct ReqWeekRankParamData {
    int RankId = DataManager::WeekendRankData().RankId();
    int RoomId = DataManager::WeekendRankData().RoomId();

    void Describe(JsonFields& fields) {
        fields("RankId", RankId);
        fields("RoomId", RoomId);
    }
};

/// Asks for the list of the player's room, which the server gives only to the device in it.
struct ReqWeekRankListData {
    ReqWeekRankParamData room;
    std::string DeviceId = WeekendRankManager::DeviceId();

    void Describe(JsonFields& fields) {
        // Called directly, not passed as a field, so RankId and RoomId stand beside DeviceId in
        // the same JSON object and not in a nested one.
        room.Describe(fields);
        fields("DeviceId", DeviceId);
    }
};

// The upload: who the player is, the room held so far, and the stars. The room goes out with the
// values stored now, and an accepted reply replaces them.
struct ReqWeekRankData {
    std::string DeviceId = WeekendRankManager::DeviceId();
    std::string FBid = DataManager::FireBaseData().FbUserId();
    std::string HeadImage = DataManager::FireBaseData().FaceBookImageUrl();
    std::string AppVer = PlatformUtil::GetVersionName();
    std::string Country = PlatformUtil::GetNativeCountry();
    std::string PlayerTag = DataManager::BusinessData().PlayerTag();
    ReqWeekRankParamData room;
    std::string RoomerIndex = DataManager::WeekendRankData().RoomerIndex();
    std::string UserName = DataManager::WeekendRankData().UserName();
    int Star = DataManager::WeekendRankData().Star();
    int Level = DataManager::LevelData().CurrentAbsUnlockLevel();

    void Describe(JsonFields& fields) {
        fields("DeviceId", DeviceId);
        fields("FBid", FBid);
        fields("HeadImage", HeadImage);
        fields("AppVer", AppVer);
        fields("Country", Country);
        fields("PlayerTag", PlayerTag);
        room.Describe(fields);
        fields("RoomerIndex", RoomerIndex);
        fields("UserName", UserName);
        fields("Star", Star);
        fields("Level", Level);
    }
};

/// The reply to an upload and, without the room, to a request for the list.
struct RankingResponse : RepPacket {
    std::string message;
    int RankId = 0;
    int RoomId = 0;
    std::string RoomerIndex;
    bool IsEnd = false;
    RankRows RankingList;

    void Describe(JsonFields& fields) {
        RepPacket::Describe(fields);
        fields("message", message);
        fields("RankId", RankId);
        fields("RoomId", RoomId);
        fields("RoomerIndex", RoomerIndex);
        fields("IsEnd", IsEnd);
        fields("RankingList", RankingList);
        // Must come after the list has been filled. It drops null rows, so the row count and the
        // stored ranking take in real rows only.
        std::erase(RankingList, nullptr);
    }
};

// Figures are written at the top level after the room and the device. With {"RemainSeconds", 0}
// the object holds RankId, RoomId, DeviceId and RemainSeconds. The names are kept as bare
// pointers, so pass string literals.
struct PlainReport {
    std::vector<std::pair<const char*, int>> figures;
    ReqWeekRankParamData room{};
    std::string DeviceId = WeekendRankManager::DeviceId();

    void Describe(JsonFields& fields) {
        room.Describe(fields);
        fields("DeviceId", DeviceId);
        for (auto& [name, value] : figures) fields(name, value);
    }
};

// ---- Replies

class ActivityConfigHandler : public IPacketHandler {
public:
    ActivityConfigHandler() : IPacketHandler(OpCodes::ActivityConfig) {}

    void Handle(const IncomingMessage& message) override {
        auto reply = message.Deserialize<ActivityResponse>();
        if (!reply.Succeeded()) {
            LogRefusal(reply.code);
            // A refused reply may still have carried a config. Clearing it means that the manager
            // hears of every reply, but gets a config, and the event follows, only from one that
            // succeeded.
            reply.config.reset();
        }
        WeekendRankManager::Instance->OnActivityConfigLoaded(reply.config);
        if (reply.config) EventDispatcher::TriggerEvent(GlobalEvents::RemoteActivityConfigLoaded);
    }
};

/// What the upload and the list have in common. A window may be waiting, so every reply ends in a result.
class RankingHandler : public IPacketHandler {
protected:
    using IPacketHandler::IPacketHandler;

    /// One that cannot be read counts as a refusal.
    static RankingResponse Read(const IncomingMessage& message) {
        RankingResponse reply = TryFromJson<RankingResponse>(message.body).value_or(RankingResponse());
        LogReply(reply.code, message);
        return reply;
    }

    /// An answer taken is chatter for testers; one refused, or none at all, is a failure that the tournament goes on
    /// after, written in every build.
    static void LogOutcome(const RankingResponse& reply, std::string_view request, const IncomingMessage& message) {
        if (reply.Succeeded()) return LogTournament(fmt::format("{}成功 {}", request, message.body));
        LoggerHelper::Warning("##WeekRank## {} error {}", request, message.body);
    }

    // Keeps the rows as the current ranking and, when the reply says the tournament is over, as
    // the final one too. It must run before Accept, which tells the manager of the end: the test
    // for news below depends on IsDuringRank as it stood when the reply came.
    static void StoreRanking(const RankingResponse& reply) {
        WeekendRankData& data = DataManager::WeekendRankData();
        WeekendRankManager& manager = *WeekendRankManager::Instance;
        data.RankList = reply.RankingList;
        manager.GetRankList();
        if (!reply.IsEnd) return;

        // Worked out before FinalRankList is overwritten, since it asks whether that was empty.
        // With tournament 7 stored, a first ended reply for 7 is news; the same reply again, with
        // a final list held and the tournament no longer running, is not. A reply for 8 is not
        // news either.
        const bool isNews = data.RankId() == reply.RankId && (data.FinalRankList().empty() || data.IsDuringRank());
        data.FinalRankList = reply.RankingList;
        // FinalResult is asked for only after the new final list is in place.
        if (const RankPlayer result = manager.FinalResult(); isNews) {
            BQAnalyReport::WeekRankEnd({.deviceId = WeekendRankManager::DeviceId(),
                                        .rank = result.Rank,
                                        .star = data.Star(),
                                        .rankId = data.RankId(),
                                        .roomId = data.RoomId()});
        }
        // Stands outside the test for news, so a repeated ended reply reaches it as well.
        manager.ReportWeekRankEnd();
    }

    // Closes the tournament only if the reply says it ended, names the stored tournament, and that
    // one still counts as running. An ended reply for 6 while 7 is stored closes nothing. The two
    // events go out in each case, after any closing, so listeners see the state as it then is.
    static void Accept(const RankingResponse& reply, const char* reasonForEnd) {
        const WeekendRankData& data = DataManager::WeekendRankData();
        if (reply.IsEnd && reply.RankId == data.RankId() && data.IsDuringRank()) {
            WeekendRankManager::Instance->OnCurRankEnd();
            ReportDataManager::WeekRankEnd(reasonForEnd);
        }
        EventDispatcher::TriggerEvent(GlobalEvents::WeekendRankStateChanged);
        AnnounceResult(true);
    }

    // ERROR_RINK_ID means that the stored tournament is not the server's current one, so its data
    // is dropped and the config is asked for afresh. Any other code leaves the stored data alone,
    // and the player's room with it. The failure is announced either way.
    void Refuse(const RankingResponse& reply, const char* reasonForReset) const {
        if (reply.code == RepCodes::ERROR_RINK_ID) {
            WeekendRankManager::Instance->ResetRankData();
            ReportDataManager::WeekRankReset(fmt::format("{} {}", reasonForReset, reply.message));
            WeekendRankManager::Instance->RequestConfig();
        }
        LogRefusal(reply.code);
        AnnounceResult(false);
    }

    static void AnnounceResult(bool success) {
        EventDispatcher::TriggerEvent(GlobalEvents::WeekendRankRequestRankResult, success);
    }
};

class WeekRankUploadHandler : public RankingHandler {
public:
    WeekRankUploadHandler() : RankingHandler(OpCodes::WeekRankUpload) {}

    void Handle(const IncomingMessage& message) override {
        WeekendRankData& data = DataManager::WeekendRankData();
        // Cleared before anything can return, so the test switch and a refusal lift the flag that
        // Execute set, just as a success does.
        data.IsUploading = false;
        // The reply is thrown away unread, even a good one. UploadDataSuccess stays false, as
        // Execute left it, and the stored room does not change.
        if (data.TestUploadNetFail()) {
            LogTournament("UploadRecord 测试设置成失败");
            return AnnounceResult(false);
        }

        const RankingResponse reply = Read(message);
        LogOutcome(reply, "UploadRecord", message);
        if (!reply.Succeeded()) return Refuse(reply, "UploadDataError");

        data.UploadDataSuccess = true;
        // An upload may be accepted without any rows. The ranking held before is then kept, while
        // the room below is still taken over.
        if (!reply.RankingList.empty()) StoreRanking(reply);
        // The order matters on both sides. StoreRanking has compared the reply with the tournament
        // stored before it, and Accept compares it with the one stored here, so for an upload the
        // IDs there agree.
        data.RankId = reply.RankId;
        data.RoomId = reply.RoomId;
        data.RoomerIndex = reply.RoomerIndex;
        Accept(reply, "UploadData");
    }
};

// Answers are matched to their requests by PeerId, the number that Send returned, because the
// reply itself does not say which tag asked for it.
class WeekRankGetListHandler : public RankingHandler {
public:
    WeekRankGetListHandler() : RankingHandler(OpCodes::WeekRankGetList) {}

    void Handle(const IncomingMessage& message) override {
        const RankingResponse reply = Read(message);
        LogOutcome(reply, "GetRankList", message);
        const std::string error = ErrorOf(reply);
        BQAnalyReport::WeekRankGetList({.deviceId = WeekendRankManager::DeviceId(),
                                        .path = IdPath[message.PeerId],
                                        .requestId = message.PeerId,
                                        .succeeded = error.empty(),
                                        .error = error});
        // Done before the refusal can return, so the map does not grow with failed requests.
        IdPath.erase(message.PeerId);
        if (!reply.Succeeded()) return Refuse(reply, "GetRankError");

        StoreRanking(reply);
        Accept(reply, "GetRank");
    }

    /// The tags of the requests that are on their way.
    static inline std::map<int, std::string> IdPath;

private:
    // An empty text means no error. This serves the report alone: a successful reply with 40 rows
    // is reported as "no rank list" and one with 41 as no error, yet Handle stores both.
    static std::string ErrorOf(const RankingResponse& reply) {
        if (reply.Succeeded()) return reply.RankingList.size() > kSuspiciouslyFewRows ? "" : "no rank list";
        return reply.code == RepCodes::ERROR_RINK_ID ? "not cur rank" : "err_code " + RepCodeName(reply.code);
    }
};

// ---- The two plain reports

struct ReportKind {
    // What sets the two reports apart. The pointer to member picks the slot in WeekendRankData
    // that holds the report's text, so SendReport can serve both.
    URLSetting::Endpoint endpoint;
    WeekendRankData::HeldReport WeekendRankData::*held;
    const char* logText;
};

constexpr ReportKind kEndReport{URLSetting::SERVER_WEEKRANK_REPORT_END_URL, &WeekendRankData::WeekRankEndFbRecord,
                                "上报结束状态到Firebase"};
constexpr ReportKind kClaimReport{URLSetting::SERVER_WEEKRANK_REPORT_CLAIM_URL, &WeekendRankData::WeekRankClaimFbRecord,
                                  "上报领奖状态到Firebase"};

/// A report's callback does all the work, but the message layer wants a handler.
class ReportHandler : public IPacketHandler {
public:
    ReportHandler() : IPacketHandler(kReportCode) {}
    void Handle(const IncomingMessage&) override {}
};

/// The usual envelope, or its code alone.
bool IsAcceptance(const std::string& reply) {
    return ParseNumber<int>(reply) == static_cast<int>(RepCodes::SUCCESSED) ||
           TryFromJson<RepPacket>(reply).value_or(RepPacket()).Succeeded();
}

// Stores the text first and sends it second, so a report whose answer never comes is still there
// for Resend. Each kind has a single slot: a new report of the same kind takes the place of one
// still waiting.
void SendReport(const ReportKind& kind, std::string body) {
    LogTournament(kind.logText);
    // Held in the frame of the act that made it; sending it again later leaves the store as it is.
    auto& held = DataManager::WeekendRankData().*kind.held;
    if (held() != body) held = body;
    // The callback runs after this function may have returned, so it takes copies of kind and
    // body. The copy of body must be made here, before the text is moved into SendMessage.
    const auto onResult = [kind, body](ResponseStatus status, const IncomingMessage& reply) {
        auto& held = DataManager::WeekendRankData().*kind.held;
        // The slot is emptied only if it still holds the text this reply answers. If report A is
        // under way when B is stored, the acceptance of A leaves B in place. A failed or refused
        // request keeps the text as well.
        if (status == ResponseStatus::Success && IsAcceptance(reply.body) && held() == body) held.Delete();
        LogTournament(fmt::format("{} result={}", kind.logText, reply.body));
    };
    // Handler and URL are set on the shared network manager and apply to the message sent next, so
    // these three calls belong together in this order.
    AppEngine::SNetworkManager->SetHandler(std::make_shared<ReportHandler>());
    AppEngine::SNetworkManager->SetUrl(kind.endpoint());
    AppEngine::SNetworkManager->SendMessage(kReportCode, std::move(body), Unowned(onResult), kReportTimeout);
}

}  // namespace

void WeekendRank::Describe(JsonFields& fields) {
    fields("IsStart", IsStart);
    fields("RankId", RankId);
    fields("EndDateTime", EndDateTime);
}

ActivityConfigCommand::ActivityConfigCommand() : RequestCommand(std::make_shared<ActivityConfigHandler>()) {}

void ActivityConfigCommand::Execute() {
    Send(URLSetting::SERVER_ACTIVITY_CONFIG_URL, ToJson(ReqActivityParamData()));
}

WeekRankUploadCommand::WeekRankUploadCommand() : RequestCommand(std::make_shared<WeekRankUploadHandler>()) {}

void WeekRankUploadCommand::Execute() {
    // Both flags are set before the request leaves. UploadDataSuccess becomes true again only
    // through an accepted reply.
    DataManager::WeekendRankData().IsUploading = true;
    DataManager::WeekendRankData().UploadDataSuccess = false;
    Send(URLSetting::SERVER_WEEKRANK_UPLOAD_URL, ToJson(ReqWeekRankData()));
}

WeekRankGetListCommand::WeekRankGetListCommand() : RequestCommand(std::make_shared<WeekRankGetListHandler>()) {}

void WeekRankGetListCommand::Request(std::string tag) {
    CommandBinder::DispatchBinding(GameEvent::WeekRankGetList, std::move(tag));
}

void WeekRankGetListCommand::Execute() {
    // A command dispatched without data is reported with an empty tag.
    const std::string tag = DataAs<std::string>() ? *DataAs<std::string>() : "";
    ReportDataManager::WeekRankGetList(tag);
    const int id = Send(URLSetting::SERVER_WEEKRANK_GET_URL, ToJson(ReqWeekRankListData()), kListTimeout);
    // The ID exists only once Send has returned, so the tag is filed here for the handler to find.
    // The analytics request below carries the same ID, which pairs it with the one made for the
    // reply.
    WeekRankGetListHandler::IdPath[id] = tag;
    BQAnalyReport::WeekRankGetList(
        {.deviceId = WeekendRankManager::DeviceId(), .path = tag, .isRequest = true, .requestId = id});
}

void TournamentReports::SendEnd(int remainSeconds) {
    SendReport(kEndReport, ToJson(PlainReport{{{"RemainSeconds", remainSeconds}}}));
}

void TournamentReports::SendClaim(const RankPlayer& result) {
    SendReport(kClaimReport,
               ToJson(PlainReport{{{"UserRinking", result.Rank}, {"UserRewardCoin", result.RewardCoin}}}));
}

// Sends the stored text itself and does not build a new report, because the room and figures are
// those of the moment it was made and may have changed since. An empty slot is passed over, and
// the end goes out before the claim.
void TournamentReports::Resend() {
    for (const ReportKind& kind : {kEndReport, kClaimReport}) {
        if (const auto& body = (DataManager::WeekendRankData().*kind.held)()) SendReport(kind, *body);
    }
}

void LogTournament(std::string_view text) {
    LoggerHelper::Log("##WeekRank## {}", text);
}

}  // namespace pemmle
