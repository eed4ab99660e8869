/*
 * Passes events on to the event log and to the social network's events, and keeps errors met in
 * sending from reaching the game. Events with a parameter list in GameAnalytics go through Send,
 * which tidies the list, turns it into JSON and adds the mask. LogEventWithPlatform and the
 * FBAppEvents functions go around Send, so their parameters are not tidied.
 */
#include "analytics/eventlog/game_analytics.h"

#include "framework/logging/logger_helper.h"
#include "platform/reporting/event_log.h"
#include "platform/reporting/social_events.h"

namespace pemmle {
namespace GameAnalytics {
namespace {

// Takes its own copy of the parameters, because it edits them. No mask is not the same as a mask
// of 0: the first leaves the choice to the event log, the second is passed on as it is.
void Send(const std::string& eventName, EventParams parameters, std::optional<int> platforms) {
    std::erase_if(parameters, [](const EventParam& param) { return param.key.empty(); });
    for (auto& [key, value] : parameters) {
        // A value that is absent is treated like an empty one. Both become the text "null", not a
        // JSON null.
        if (!value || value->empty()) value = "null";
    }
    LoggerHelper::Contain([&] { EventLog::Current().LogEvent(eventName, ParamsToJson(parameters), platforms); });
}

}  // namespace

void LogEvent(const std::string& eventName) {
    Send(eventName, {}, std::nullopt);
}

void LogEventWithParameters(const std::string& eventName, const EventParams& parameters) {
    Send(eventName, parameters, std::nullopt);
}

void fabricLogEvent(const std::string& eventName, const EventParams& parameters) {
    Send(eventName, parameters, P_Fabric);
}

void LogPartEvent(const std::string& eventName, const EventParams& parameters) {
    // 0x1000 | 0x100 | 0x1 gives 0x1101.
    Send(eventName, parameters, P_Facebook | P_Flurry | P_Fabric);
}

void LogAFEvent(const std::string& eventName) {
    Send(eventName, {}, P_Appsflyer);
}

void LogFirebaseAFEvent(const std::string& eventName, const EventParams& parameters) {
    Send(eventName, parameters, P_Firebase | P_Appsflyer);
}

void LogEventWithPlatforms(const std::string& eventName, const EventParams& parameters, int platform) {
    // Zero is let through; just negative masks stop here.
    if (platform < 0) return Log::Error("LogEventWithPlatform : {}  platform is None", eventName);
    Send(eventName, parameters, platform);
}

void LogEventWithPlatform(const std::string& eventName, const std::string& parameters, int platform) {
    Log::Info("如果上报了，是我{}上报的", parameters);
    // The text is passed on unchanged, so the caller must supply finished JSON.
    LoggerHelper::Contain([&] { EventLog::Current().LogEvent(eventName, parameters, platform); });
}

void FbLogPurchase(const std::string& purchaseAmount, const std::string& isoCurrencyCode) {
    LoggerHelper::Contain([&] { EventLog::Current().LogPurchase(purchaseAmount, isoCurrencyCode); });
}

void LogException(const std::exception& exception) {
    // The text is made inside the guarded call, so an error while describing the exception is held
    // back too.
    LoggerHelper::Contain([&] { EventLog::Current().LogException(ExceptionText(exception)); });
}

}  // namespace GameAnalytics

namespace FBAppEvents {

void LaunchEvent() {
    LoggerHelper::Contain([] { SocialEvents::Current().ActivateApp(); });
}

bool IsReady() {
    return SocialEvents::Current().IsActive();
}

void Log(const std::string& eventName, const EventParams& parameters) {
    // Empty keys and values are not handled here as they are in Send.
    LoggerHelper::Contain([&] { SocialEvents::Current().LogAppEvent(eventName, ParamsToJson(parameters)); });
}

void GameComplete(int score) {
    // The score is a number, not a text.
    const std::string parameters = fmt::format(R"({{"score":{}}})", score);
    LoggerHelper::Contain([&] { SocialEvents::Current().LogAppEvent("game_played", parameters); });
}

}  // namespace FBAppEvents
}  // namespace pemmle
