/*
 * Stores a level's summary as JSON by its level type, reads it back for the active scene, and
 * sends the notification state once from a main scene. Saving and reading are static and work
 * without the component; the report needs OnCreate, which subscribes to scene loads.
 */
#include "analytics/tracking/report_helper.h"

#include "analytics/player_facts.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/models/data_manager.h"
#include "data/models/player_data.h"
#include "engine/scene/scenes.h"
#include "framework/engine/app_engine.h"
#include "game/word/level_master.h"
#include "online/local_notification.h"

namespace pemmle {

PEMMLE_COMPONENT(ReportHelper);

namespace {

constexpr int kNotificationsAllowed = 1;

// Without a leveltype the whole text counts as no summary. A counter that is missing or unreadable
// becomes 0, but level stays empty, so a caller can tell an unknown level from a number.
std::optional<LevelSummary> ParseSummary(std::string_view json) {
    const auto values = ParamsFromJson(json);
    if (!values || FindParam(*values, "leveltype").empty()) return std::nullopt;

    const auto number = [&](std::string_view key) { return ParseNumber<int>(FindParam(*values, key)); };
    return LevelSummary{.levelType = FindParam(*values, "leveltype"),
                        .spendtime = number("spendtime").value_or(0),
                        .hint1 = number("hint1").value_or(0),
                        .hint2 = number("hint2").value_or(0),
                        .hint3 = number("hint3").value_or(0),
                        .freecoin = number("freecoin").value_or(0),
                        .buycoin = number("coin").value_or(0),
                        .videocoin = number("videocoin").value_or(0),
                        .level = number("level")};
}

}  // namespace

void ReportHelper::OnCreate() {
    // A second copy leaves before it subscribes, so a scene load is handled once.
    if (instance) return Destroy(*this);
    instance = this;
    AppEngine::AddDontGameObject(Object());
    Scenes::Loaded().Add({this, &ReportHelper::OnSceneLoaded});
}

void ReportHelper::OnSceneLoaded(const std::string& sceneName) {
    if (PlayerFacts::LevelTypeOfScene(sceneName) != "main") return;
    auto& reported = DataManager::PlayerData().NotificationReported;
    if (!reported().empty()) return;

    // Marked before the state is read and sent, so a later main scene doesn't report again.
    reported = "true";
    const bool allowed = LocalNotification::GetNotificationState() == kNotificationsAllowed;
    BQAnalyReport::NotificationPop(PlayerFacts::UserId(), allowed ? "1" : "0");
}

void ReportHelper::SaveLevelData(const LevelSummary& summary) {
    if (!LevelMaster::instance) return;
    LoggerHelper::Contain([&] {
        const EventParams state{{"level", PlayerFacts::LevelNum()}, {"levelstate", "0"}};
        // The level written is the player's current one, not summary.level. A type that has no
        // place to be stored is skipped.
        if (auto* stored = LevelSummary::Stored(summary.levelType)) *stored = ParamsToJson(summary.Counters() + state);
    });
}

std::optional<LevelSummary> ReportHelper::GetSavedLevelValue() {
    return PlayerFacts::Read([] {
        const auto* stored = LevelSummary::Stored(PlayerFacts::LevelTypeOfScene(Scenes::ActiveName()));
        return stored ? ParseSummary(stored->Value()) : std::nullopt;
    });
}

}  // namespace pemmle
