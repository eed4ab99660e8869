// The tables about what happens in play: adverts, levels, rewards, the tournament and the tile game.
#include "analytics/eventlog/report_data_manager.h"
#include "analytics/player_facts.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "analytics/warehouse/columns.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "engine/core/settings.h"
#include "engine/scene/scenes.h"
#include "framework/engine/framework_const.h"
#include "game/tile/flow/tile_report_facts.h"
#include "game/word/score_data.h"
#include "monetization/ads/advertisement_data.h"

namespace pemmle {

using namespace Warehouse;
using std::to_string;

namespace {

// Shared by WeekRankEnd and ResendWeekRankEnd, so that the row posted and the rows sent again name
// the same table and delivery rule.
constexpr Table kTournamentEnd{"tournamentEnd", "锦标赛记录表", Delivery::UntilAccepted};

/// For the tables that begin with their name; posting fills it in.
Row TableFirst() {
    return {{"table", ""}};
}

// For the tables that take the balance as text. HintConsumeNew, GetChance and the tile tables send
// it as a number instead, so the two forms cannot be swapped.
Column CoinsAsText() {
    return {"leftCoin", to_string(PlayerFacts::Coins())};
}

/// False before the start-up has made the models and during a restart, when a row would say nothing true.
bool HasLevelData() {
    return DataManager::LevelData.Exists();
}

// ---- Adverts

void PostImpression(const Table& table, const AdModel& ad) {
    // The builder captures its arguments by reference, here and in the functions below, so Post
    // has to run it before returning. A delivery that built the row later would read strings that
    // are gone.
    Post(table, [&] {
        return DeviceIds() +
               Row{{"ingame_position", ad.ingame_position},
                   {"ad_platform", ad.ad_platform},
                   {"placement_id", ad.placement_id},
                   {"video_id", ad.video_id},
                   {"ecpm", ad.ecpm},
                   EventTime(),
                   {"app_version", Settings::Version()}} +
               Device() + Row{ClassicLevel(), IsTestText()};
    });
}

// Holds references to the caller's strings, so it may live only as long as the call that reports
// the advert. It must not be stored or handed to later work.
struct AdOutcome {
    const std::string& path;
    const std::string& platform;
    const std::string& placementId;
    int countToday;
    // Filled in when the braces leave it out, as the callers do. AdVideoComplete then replaces it
    // for the tile game.
    std::string scene = PlayerFacts::SceneReportName();
};

// Level, days, coins and count go as text, while HintsLeft adds its values as they are. The report
// time is local, unlike EventTime, which is UTC. What "adcount" counts depends on the caller:
// interstitials shown, today's videos or failed videos.
Row AdOutcomeRow(const AdOutcome& ad) {
    return Player() +
           Row{{"address", ad.path},
               {"levelNum", to_string(PlayerFacts::LevelNum())},
               {"sceneName", ad.scene},
               {"installdays", to_string(WholeDaysSinceInstall())},
               {"onlinedays", to_string(PlayerFacts::LoginDays())},
               CoinsAsText()} +
           HintsLeft() +
           Row{{"adcount", to_string(ad.countToday)},
               {"reporttime", FormatTime(Time::LocalNow(), "yyyy-MM-dd HH:mm:ss")},
               {"platform", ad.platform},
               {"placementid", ad.placementId}};
}

// ---- The copies for the study of level difficulty

/// The game never asks for a difficulty record, so these always say that there is none.
Row DdlColumns() {
    return {{"ddlLevel", -1}, {"ddlVersion", -1}, {"ddlAB", "Unknown"}};
}

// Runs the builder twice, once for each table, so the builder must only read: a side effect in it
// would happen twice. The copy keeps the label but takes the default delivery, not the one of the
// first table.
void PostWithDdlCopy(const Table& table, const char* copyName, const std::function<Row()>& build) {
    Post(table, build);
    Post({copyName, table.label}, [&] { return build() + DdlColumns(); });
}

// ---- The tile game

constexpr int kFlipMode = 1;

// The columns that open a tile row. The level is passed in because some tables report a level
// other than the one being played.
Row TileHead(const TileReportFacts& tile, int level) {
    constexpr std::array kLevelTypes{"Tile", "Tile_memory", "Tile_mahjong"};
    std::optional<std::string> levelType;
    // The play mode is an index into the names: 1 gives "Tile_memory". A mode outside 0 to 2
    // leaves the level type empty, where at() alone would throw and lose the row.
    if (tile.playMode >= 0 && tile.playMode < std::ssize(kLevelTypes)) levelType = kLevelTypes.at(tile.playMode);
    return {UserId(),
            {"version", Settings::Version()},
            UserType(),
            {"eventId", tile.eventId},
            {"levelType", levelType},
            {"levelNum", level}};
}

// Each pair ties a column to the id whose count fills it, and the order of the pairs is the order
// of the columns. A new prop needs only a new pair. The coins come first and are not a prop, so
// they are read from PlayerFacts.
Row TileProps() {
    constexpr std::pair<const char*, int> kProps[] = {
        {"leftTileRecall", 19002},    {"leftTileMagnet", 19003},    {"leftTileShuffle", 19004},
        {"leftTileRay", 19006},       {"leftTileFreezer", 19007},   {"leftTileBlitz", 19008},
        {"leftTileRecallNew", 19009}, {"leftTileMagnetNew", 19010}, {"leftTileHint", 19011},
        {"LeftLife", 19001},
    };
    Row row{{"leftCoin", PlayerFacts::Coins()}};
    for (auto [column, id] : kProps) row.emplace_back(column, TileReportFacts::PropCount(id));
    return row;
}

/// A tile table's own columns, by where they stand among the shared ones.
struct TileColumns {
    // Callers name the members they set, and C++ accepts such names only in the order of
    // declaration, so moving a member here breaks the calls below.
    std::optional<int> level{};  ///< the one being played, unless given
    Row beforeProps{};
    Row afterProps{};
    Row last{};
};

// Lays out a tile row as head, beforeProps, coins and props, afterProps, progress, last. For
// Tile_LevelPass that puts playTime before the props, isReplay after them, and PlayOnTimes and
// clickNum at the very end. The tables posted through here share the Retry delivery.
void PostTileRow(const char* name, const char* label, const std::function<TileColumns()>& own) {
    Post({name, label, Delivery::Retry}, [&] {
        // One snapshot serves both the head and the progress columns, so the level and the
        // progress in a row belong to the same moment.
        TileReportFacts tile = TileReportFacts::Now();
        TileColumns columns = own();
        Row progress{{"LastCheckPointLevel", tile.checkPointLevel},
                     {"MaxReachLevel", tile.maxReachLevel},
                     {"TileNew_LevelConfig_Id", tile.newPlayerLevelId}};
        // A given level wins over the one being played: with 12 given while 9 is played, levelNum
        // is 12. Presence decides and not the value, so a given 0 is sent as 0.
        return TileHead(tile, columns.level.value_or(tile.playingLevel)) + columns.beforeProps + TileProps() +
               columns.afterProps + progress + columns.last;
    });
}

// In flip mode the caller's value is ignored and the game's own repeat flag goes out as 0 or 1. In
// the other modes the given number passes through unchanged.
Column IsReplay(int given) {
    TileReportFacts tile = TileReportFacts::Now();
    return {"isReplay", tile.playMode == kFlipMode ? static_cast<int>(tile.isRepeatPlay) : given};
}

}  // namespace

void BQAnalyReport::RewardAD(const AdModel& model) {
    PostImpression({"RewardAD", "奖励视频"}, model);
}
void BQAnalyReport::InterAD(const AdModel& model) {
    PostImpression({"InterAD", "插屏"}, model);
}

void BQAnalyReport::BannerAD(const AdModel& model) {
    static bool bannerLoaded = false;
    // The exchange hands back the old value while setting the flag: the first call sees false and
    // posts nothing, and later calls see true. The flag is static, so it lasts until the process
    // ends.
    if (std::exchange(bannerLoaded, true)) PostImpression({"BannerAD", "Banner"}, model);
}

void BQAnalyReport::AdInterstitialComplete(const std::string& path, const std::string& adPlatform,
                                           const std::string& placementId, const std::string& ecpm) {
    // The row needs the level and player models. Without them the advert is dropped without a
    // trace, unlike CoinConsumeNew and Output, which leave a tag.
    if (!HasLevelData()) return;
    Post({"ad_interstitial_complete", "插屏完成表"}, [&] {
        return TableFirst() +
               AdOutcomeRow({path, adPlatform, placementId, DataManager::AdData().InterstitialAdDisplayCount()}) +
               Row{{"ecpm", ecpm}};
    });
}

void BQAnalyReport::AdVideoComplete(const std::string& path, const std::string& adPlatform,
                                    const std::string& placementId, const std::string& ecpm) {
    if (!HasLevelData()) return;
    Post({"ad_video_complete", "视频广告成功表"}, [&] {
        AdOutcome outcome{path, adPlatform, placementId, PlayerFacts::VideosToday()};
        // Only this table spells out the tile level, such as "tile-7-005". The interstitial and
        // failure tables keep the plain "Tile".
        if (outcome.scene == "Tile") outcome.scene = TileSceneName();
        return AdOutcomeRow(outcome) + Row{{"ecpm", ecpm}};
    });
}

void BQAnalyReport::AdVideoShowFail(const std::string& path, const std::string& adPlatform,
                                    const std::string& placementId) {
    if (!HasLevelData()) return;
    Post({"ad_video_fail", "视频失败表"}, [&] {
        // The count is that of failed showings, not of today's videos as in AdVideoComplete. This
        // table has no "ecpm" column.
        return TableFirst() +
               AdOutcomeRow({path, adPlatform, placementId, DataManager::PlayerData().VideoShowFailTimes()});
    });
}

// The status goes out as the caller gives it, with no check. Whether this is the daily challenge
// is judged by the active scene, while LevelPass judges by the game mode.
void BQAnalyReport::GetChance(RewardItemType itemID, int itemCount, int status, const std::string& chanceType,
                              int subId) {
    Post({"GetChance", "机会打点"}, [&] {
        PlayerFacts::Hints hints = PlayerFacts::HintsLeft();
        return Row{UserId(),
                   {"Level", PlayerFacts::LevelNum()},
                   {"IsDailyChallenge", Scenes::ActiveName() == SceneNames::kDaily ? 1 : 0},
                   {"ChanceType", chanceType},
                   {"Reward", static_cast<int>(itemID)},
                   {"RewardQuantity", itemCount},
                   {"Status", status},
                   {"Leftcoin", PlayerFacts::Coins()},
                   {"LeftHint1", hints.normal},
                   {"LeftHint2", hints.specific},
                   {"LeftHint3", hints.multi},
                   {"SubID", subId}};
    });
}

// The enumerator's number is what the table receives: click 0, cancel 1, fail 2, success 3.
// Reordering AdsBtnStatus or inserting a value in the middle would change the meaning of the rows.
void BQAnalyReport::AdsBtnShow(AdsBtnStatus status) {
    Post({"AdsBtnShow", "激励视频打点"}, [&] {
        return Row{UserId(),
                   {"Level", PlayerFacts::LevelNum()},
                   {"AdsScene", PlayerFacts::SceneReportName()},
                   {"Status", static_cast<int>(status)}};
    });
}

void BQAnalyReport::LevelPass(const LevelPassReport& level) {
    // Read ahead of the post because it chooses the table's name. It therefore goes through
    // PlayerFacts::Read and not through the builder.
    bool isDaily = PlayerFacts::Read([] { return DataManager::LevelData().gameMode == GameMode::Daily; });
    // A daily level goes to Ddl_LevelPass instead of LevelPass, not to both as PostWithDdlCopy
    // would do. Only the daily row gets the difficulty columns, at its end.
    Post({isDaily ? "Ddl_LevelPass" : "LevelPass", "过关表"}, [&] {
        const ScoreData& score = DataManager::ScoreData();
        return Row{UserId(), SceneName(), LevelNum(), Version(), UserType(), {"wordVersion", ""}, CoinsAsText()} +
               HintsLeft() +
               Row{{"CustomsState", level.passed ? 1 : 0},
                   {"playTimes", level.playTimes},
                   {"bonusWord", level.bonusWord},
                   {"Conjunction", level.conjunction},
                   {"leftMove", level.leftMove},
                   {"leftbutterfly", level.leftbutterfly},
                   {"dailyGetStar", level.dailyGetStar},
                   {"LetterNum", level.letterNum},
                   {"TotalInsightNow", score.All_PlayerScore()},
                   {"InsightIncreaseNum", score.PlayerScore()}} +
               (isDaily ? DdlColumns() : Row{});
    });
}

// The same builder fills both tables, and the copy only adds the difficulty columns. The
// "endurance" column carries the player's count of wrong words, not a member of the report.
void BQAnalyReport::HintConsumeNew(const HintConsumeReport& hint) {
    PostWithDdlCopy({"HintConsumeNew", "道具消耗表"}, "Ddl_HintConsumeNew", [&] {
        return Row{UserId(),
                   Version(),
                   LevelNum(),
                   SceneName(),
                   UserType(),
                   {"wordVersion", ""},
                   {"leftCoin", PlayerFacts::Coins()}} +
               HintsLeft() +
               Row{{"endurance", DataManager::PlayerData().WordWrongTimes},
                   {"CheckoutSchedule", hint.checkOutSchedule},
                   {"spendCoin", hint.spendCoin},
                   {"hintType", hint.hintType},
                   {"butterflySchedule", hint.butterflySchedule},
                   {"DiscountNum", hint.discountNum}};
    });
}

void BQAnalyReport::CoinConsumeNew(int /*coin*/, const std::string& location, int tileLevel, bool isTile) {
    // The level model is missing during start-up and a restart. The tag leaves a trace that a row
    // was dropped.
    if (!HasLevelData()) return ReportDataManager::AnlyTag("CoinConsumeNew_return");
    Post({"CoinConsumeNew", "金币消耗表"}, [&] {
        // Outside the tile game tileLevel is ignored and the word level is used. In the tile game
        // -1 means the level being played, and another number, such as 42, is sent as it is.
        int level = !isTile           ? PlayerFacts::LevelNum()
                    : tileLevel == -1 ? TileReportFacts::Now().playingLevel
                                      : tileLevel;
        return Row{UserId(),
                   Version(),
                   {"levelNum", to_string(level)},
                   isTile ? Column{"sceneName", TileSceneName()} : SceneName(),
                   UserType(),
                   {"coinItem", location},
                   CoinsAsText()};
    });
}

void BQAnalyReport::Output(const OutputReport& reward) {
    // The row is posted only when both models exist; otherwise a tag records the drop. As the
    // check comes before PostWithDdlCopy, the two tables are skipped together.
    if (!HasLevelData() || !DataManager::BusinessData.Exists()) return ReportDataManager::AnlyTag("Output_return");
    PostWithDdlCopy({"getreward_new", "产出表"}, "Ddl_getreward_new", [&] {
        // Both cases give the same two column names, so the row keeps its shape and only the
        // source of the place changes.
        Row where = reward.isTile
                        ? Row{{"levelNum", TileReportFacts::Now().playingLevel}, {"sceneName", TileSceneName()}}
                        : Row{LevelNum(), SceneName()};
        // Some columns are named differently from the members that fill them: revive goes to
        // "getBuyLife" and hint4 to "getBee". Match by the pairs here, not by similar names.
        return Row{UserId(), Version()} + where +
               Row{UserType(),
                   {"getBuyLife", reward.revive},
                   {"getRebirth", reward.rebirth},
                   {"getHint1", reward.hint1},
                   {"getHint2", reward.hint2},
                   {"getHint3", reward.hint3},
                   {"getBee", reward.hint4},
                   {"getCoin", reward.coin},
                   {"source", reward.source},
                   {"buyItem", reward.buyItem},
                   {"money", reward.money},
                   {"payType", reward.paytype},
                   {"isPieces", reward.isPieces},
                   {"getPictureID", reward.getPictureID},
                   {"getFrameID", reward.getFrameID}};
    });
}

// The "gameMode" column receives the scene's report name, not the GameMode that LevelPass tests.
void BQAnalyReport::InsertBonusWord(const std::string& word) {
    Post({"BonusWord", "补充额外词表"}, [&] {
        return TableFirst() + Row{{"word", word},
                                  {"level", to_string(PlayerFacts::LevelNum())},
                                  {"gameMode", PlayerFacts::SceneReportName()}};
    });
}

void BQAnalyReport::ReportWord(const std::string& source, int steps) {
    Post({"ReportWord", "反馈词打点"}, [&] {
        // Sends the level before the current one: at level 11 the row says 10. The other tables
        // send the level number unshifted.
        return Player() + Row{{"levelNum", PlayerFacts::LevelNum() - 1}, {"source", source}, {"steps", steps}};
    });
}

// Before, after and points are sent as given, without a check that they add up. The label is the
// same as in Output and FurnitureOut, so only the name tells these tables apart.
void BQAnalyReport::GetBpPoints(const std::string& source, int points, int before, int after) {
    Post({"GetBpPoints", "产出表"}, [&] {
        return Row{UserId(),
                   Version(),
                   LevelNum(),
                   UserType(),
                   {"source", source},
                   {"getBpPoints", points},
                   {"BpPointsBefore", before},
                   {"BpPointsAfter", after}};
    });
}

// The table and column names are sent exactly as spelt here, so the receiving table has to use the
// same spelling. Changing one side alone breaks the match.
void BQAnalyReport::FurnitureOut(int id, int number) {
    Post({"FurntureOuy", "产出表"}, [&] {
        return Row{
            UserId(), Version(), LevelNum(), SceneName(), UserType(), {"furntureId", id}, {"furntureCount", number}};
    });
}

// The player is the one named in the report, not PlayerFacts::UserId(), so the row stays tied to
// the id that the caller took for the tournament.
void BQAnalyReport::WeekRankEnd(const TournamentEndReport& end) {
    Post(kTournamentEnd, [&] {
        return TableFirst() + Row{{"userid", end.deviceId}, {"rank", end.rank},     {"star", end.star},
                                  {"rankId", end.rankId},   {"roomid", end.roomId}, Version(),
                                  {"appid", PackageId()}};
    });
}

void BQAnalyReport::ResendWeekRankEnd() {
    // The resend does not go through Post, so Contain is what keeps an exception in it from
    // reaching the caller.
    LoggerHelper::Contain([] { ResendUnaccepted(kTournamentEnd); });
}

// A request and its reply are two rows in one table, told apart by "request". A request has no
// outcome yet, so its "success" is -1 whatever the report holds; a reply sends 0 or 1.
void BQAnalyReport::WeekRankGetList(const TournamentListReport& list) {
    Post({"tournamentGetList", "锦标赛拉取排行榜记录表", Delivery::Retry}, [&] {
        return TableFirst() + Row{{"userid", list.deviceId},
                                  Version(),
                                  {"appid", PackageId()},
                                  {"request", list.isRequest ? 1 : 0},
                                  {"requestId", list.requestId},
                                  {"path", list.path},
                                  {"success", list.isRequest ? -1 : static_cast<int>(list.succeeded)},
                                  {"responseError", list.error}};
    });
}

// The reward's own columns stand before the props, but spendCoin comes after them. No level is
// set, so the row carries the one being played.
void BQAnalyReport::PutTileGetReward(const TileRewardReport& reward) {
    PostTileRow("Tile_GetReward", "Tile获得奖励", [&] {
        return TileColumns{.beforeProps = {{"sceneName", reward.sceneName},
                                           {"source", reward.source},
                                           {"RewardTypeId", reward.typeId},
                                           {"RewardId", reward.id},
                                           {"RewardCount", reward.count}},
                           .afterProps = {{"spendCoin", reward.spendCoin}}};
    });
}

void BQAnalyReport::PutTileLevelEntry(int isReplay) {
    // The replay column stands before the props here, whereas the pass, choose and lose tables
    // have it after them.
    PostTileRow("Tile_LevelEntry", "Tile进入关卡", [&] { return TileColumns{.beforeProps = {IsReplay(isReplay)}}; });
}

void BQAnalyReport::PutTileHintConsume(int hintID) {
    PostTileRow("Tile_HintConsume", "Tile使用道具", [&] { return TileColumns{.beforeProps = {{"HintId", hintID}}}; });
}

// The level member of the report is not read here: the row takes the level being played from the
// snapshot.
void BQAnalyReport::PutTileLevelPass(const TileTryReport& play) {
    PostTileRow("Tile_LevelPass", "Tile过关", [&] {
        return TileColumns{.beforeProps = {{"playTime", play.playTime}},
                           .afterProps = {IsReplay(play.isReplay)},
                           .last = {{"PlayOnTimes", play.playOnTimes}, {"clickNum", play.clickNum}}};
    });
}

void BQAnalyReport::PutTileLevelChoose(const TileTryReport& play) {
    PostTileRow("Tile_LevelChoose", "Tile选关", [&] {
        // Sets the level itself, because a level picked from the list need not be the one that the
        // snapshot holds as being played.
        return TileColumns{.level = play.level,
                           .beforeProps = {{"isChooseReplay", play.isChooseReplay}},
                           .afterProps = {IsReplay(play.isReplay), {"spendCoin", play.spendCoin}}};
    });
}

// Takes the level from the report as PutTileLevelChoose does, but the play time and the final
// columns resemble those of a pass, with leftTile in place of PlayOnTimes.
void BQAnalyReport::PutTileLevelLosePopup(const TileTryReport& play) {
    PostTileRow("Tile_LevelLosePopup", "Tile失败弹窗", [&] {
        return TileColumns{.level = play.level,
                           .beforeProps = {{"playTime", play.playTime}},
                           .afterProps = {IsReplay(play.isReplay)},
                           .last = {{"clickNum", play.clickNum}, {"leftTile", play.leftTile}}};
    });
}

void BQAnalyReport::LoadRetryReportData() {
    // Contain takes the function itself, so LoadQueued runs inside it and an exception there does
    // not get out.
    LoggerHelper::Contain(LoadQueued);
}

void BQAnalyReport::RetryFailedReport() {
    // One call deals with one table, so rows waiting for several tables need several calls.
    LoggerHelper::Contain(RetryQueued);
}

}  // namespace pemmle
