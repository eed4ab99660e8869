// The way out for every named analytics event. A mask that travels with the event picks the services that get it.
// Nothing here throws or answers. Main thread only.
#pragma once

#include <exception>
#include <string>

#include "platform/reporting/event_params.h"

namespace pemmle {

namespace GameAnalytics {

inline constexpr int P_Fabric = 0x1;
inline constexpr int P_Firebase = 0x10;
inline constexpr int P_Flurry = 0x100;
inline constexpr int P_Facebook = 0x1000;
inline constexpr int P_Appsflyer = 0x10000;
inline constexpr int P_All = 0x11111111;

/// Without a mask: the event log picks the services. An entry with an empty key is dropped, and an empty value
/// arrives as "null".
void LogEvent(const std::string& eventName);
void LogEventWithParameters(const std::string& eventName, const EventParams& parameters);

/// With the mask that the name suggests; a "part" event goes to Facebook, Flurry and Fabric.
void fabricLogEvent(const std::string& eventName, const EventParams& parameters = {});
void LogPartEvent(const std::string& eventName, const EventParams& parameters = {});
void LogAFEvent(const std::string& eventName);
void LogFirebaseAFEvent(const std::string& eventName, const EventParams& parameters = {});

/// With the caller's mask. A negative one sends nothing.
void LogEventWithPlatforms(const std::string& eventName, const EventParams& parameters, int platform);
/// The parameters are a JSON object, so they can hold numbers.
void LogEventWithPlatform(const std::string& eventName, const std::string& parameters, int platform);

void FbLogPurchase(const std::string& purchaseAmount, const std::string& isoCurrencyCode);
void LogException(const std::exception& exception);

}  // namespace GameAnalytics

/// The social network's app events.
namespace FBAppEvents {

/// The social SDK calls this when it has initialised.
void LaunchEvent();
/// Whether it has.
bool IsReady();
void Log(const std::string& eventName, const EventParams& parameters = {});
void GameComplete(int score);

}  // namespace FBAppEvents
}  // namespace pemmle
