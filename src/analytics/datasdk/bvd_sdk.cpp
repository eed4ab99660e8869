/*
 * Turns game events into named calls on the data SDK, each with its arguments as a JSON object and
 * its custom parameters as JSON text. Most event functions only list their arguments and hand them
 * to Call, which writes the parameters and passes on to LogAndSend. That logs the call first and
 * then sends it if isInit is set, which the longer init does. Calls that must work earlier go to
 * DataSdk directly and skip this check.
 */
#include "analytics/datasdk/bvd_sdk.h"

#include <nlohmann/json.hpp>

#include "engine/core/settings.h"
#include "framework/logging/logger_helper.h"
#include "framework/utils/json.h"
#include "platform/reporting/data_sdk.h"

namespace pemmle::BVDSdk {
namespace {

constexpr const char* kBridgeVersion = "4.0.6";

bool isInit = false;

bool CheckAvailable() {
    if (!isInit) Log::Info("BVDSdk: SDK not init .");
    return isInit;
}

// Blanks at the ends do not count: " ab " passes, "a b" does not.
bool HasInnerBlank(std::string_view value) {
    return Contains(Trim(value), " ");
}

// Strings appear without the quotes that a JSON dump would put around them, and booleans as True
// or False.
std::string ValueText(const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return value.is_string() ? value.get<std::string>() : DumpJson(value);
}

/// The log shows the arguments of some calls with nothing between them.
constexpr const char* kApart = " || ";
// This changes the log line only, as in "type=1levelid=5"; the SDK gets the JSON object itself.
constexpr const char* kRunTogether = "";

/// Such as "a=1 || b=2". The player's name is kept out of the log.
std::string ArgumentsText(const Json& args, const char* separator) {
    // The separator depends on whether the text is still empty, not on the position, so a skipped
    // name at the front leaves no stray separator. Only the exact key "name" is skipped: itemName,
    // propname and eventName do appear in the log.
    std::string text;
    for (const auto& [name, value] : args.items()) {
        if (name != "name") text += fmt::format("{}{}={}", text.empty() ? "" : separator, name, ValueText(value));
    }
    return text;
}

/// Logs a call, and makes it once the SDK has started.
void LogAndSend(const std::string& method, const Json& args, const std::string& params, const std::string& line) {
    // Logged before the check, so an event that is dropped still shows, followed by the line that
    // the SDK is not started.
    Log::Info("{} . >>>>>{}", method, line);
    if (CheckAvailable()) LoggerHelper::Contain([&] { DataSdk::Current().Send(method, args, params); });
}

/// A call that has custom parameters.
void Call(const std::string& method, const Json& args, const CustomParams& custom, const char* separator = kApart) {
    // Writing the parameters and the log text happens inside Contain as well, not just the
    // sending.
    LoggerHelper::Contain([&] {
        // This tests whether a list was given, not whether it has entries.
        const std::string params = custom ? ParamsToJson(*custom) : "";
        LogAndSend(method, args, params, fmt::format("{} || customParams={}", ArgumentsText(args, separator), params));
    });
}

}  // namespace

void init() {
    // The settings are read inside Contain too, so a failure there is handled like one of the SDK.
    // Three arguments select the other overload, with isDebug false.
    LoggerHelper::Contain([] {
        init(Settings::GetString("dataSdk.appId"), Settings::GetString("dataSdk.appKey"),
             Settings::GetString("dataSdk.signWay"));
    });
}

void init(const std::string& appId, const std::string& appKey, const std::string& signWay, bool isDebug) {
    // A refusal leaves isInit as it was: after a first refused start, events go on being dropped.
    if (HasInnerBlank(appId) || HasInnerBlank(appKey) || HasInnerBlank(signWay)) return Log::Info("Invalid parameters");

    Log::Info("initAndroid.");
    LoggerHelper::Contain([&] {
        DataSdk::Current().Init({appId, appKey, ToLower(signWay), isDebug, kBridgeVersion, Settings::Version()});
        // Set after Init has returned, so an exception from it skips this line and the SDK still
        // counts as not started.
        isInit = true;
    });
}

void setOnAttributeListener(Action<const std::string&> listener) {
    Log::Info("setOnAttributeListener success.");
    // A listener given before init is dropped, not kept for later, so it has to be set after init.
    if (CheckAvailable()) LoggerHelper::Contain([&] { DataSdk::Current().SetAttributionListener(listener); });
}

void setHttpCallback(Action<int, const std::string&, const std::string&> callback) {
    Log::Info("setHttpCallback success.");
    if (CheckAvailable()) DataSdk::Current().SetHttpCallback(std::move(callback));
}

void getDeviceInfo(Action<std::optional<std::string>> callback) {
    // In these cases the callback is never run, so a caller must not depend on getting an answer.
    if (!CheckAvailable() || !callback) return;
    DataSdk::Current().RequestDeviceInfo(
        Unowned([callback](const std::string& info) { callback(info.empty() ? std::nullopt : std::optional(info)); }));
}

void sendAttributeData(const std::string& channel, const std::string& jsonAttr) {
    LoggerHelper::Contain([&] {
        // The text is parsed so that it nests as a value under "json" instead of arriving as a
        // quoted string. A braced list of pairs that each begin with a string becomes a JSON
        // object.
        const Json args{{"channel", channel}, {"json", ParseJson(jsonAttr)}};
        LogAndSend("sendAttributeData", args, "", ArgumentsText(args, kApart));
    });
}

// The arguments, in the order that the SDK takes them.
// clang-format off
void logEventLogin(const Login& e, const CustomParams& custom) {
    Call("logEventLogin",
         {{"type", e.type}, {"loginChannel", e.channel}, {"name", e.name}, {"intime", e.intime}, {"outtime", e.outtime},
          {"toplevelid", e.toplevelid}, {"userlevel", e.userlevel}, {"coinnum", e.coinnum},
          {"diamondnum", e.diamondnum}, {"starnum", e.starnum}},
         custom, kRunTogether);
}

void logEventPurchase(const Purchase& e, const CustomParams& custom) {
    // The keys tie each value to its field, so it does not matter that Purchase declares isTest
    // before isTrial.
    Call("logEventPurchase",
         {{"channel", e.channel}, {"itemid", e.itemid}, {"itemName", e.itemName}, {"usdPrice", e.usdPrice},
          {"price", e.price}, {"currency", e.currency}, {"isTrial", e.isTrial}, {"isTest", e.isTest},
          {"isScalp", e.isScalp}},
         custom);
}

void logEventCompletedTutorial(const Tutorial& e, const CustomParams& custom) {
    Call("logEventCompletedTutorial",
         {{"type", e.type}, {"state", e.state}, {"channel", e.channel}, {"levelid", e.levelid},
          {"userlevel", e.userlevel}, {"abtest", e.abtest}, {"length", e.length}, {"userfrom", e.userfrom}},
         custom, kRunTogether);
}

void trackAd(const Ad& e, const CustomParams& custom) {
    Call("trackAd",
         {{"type", e.type}, {"adtype", e.adtype}, {"entryid", e.entryid}, {"adid", e.adid},
          {"adplatform", e.adplatform}, {"positionid", e.positionid}, {"levelid", e.levelid},
          {"userlevel", e.userlevel}, {"toplevelid", e.toplevelid}, {"coinnum", e.coinnum},
          {"diamondnum", e.diamondnum}, {"starnum", e.starnum}},
         custom, kRunTogether);
}

void trackLevel(const Level& e, const CustomParams& custom) {
    // usepropcont goes out as text, 1 as "1", while playtimes and the holdings stay numbers.
    Call("trackLevel",
         {{"type", e.type}, {"levelid", e.levelid}, {"userlevel", e.userlevel}, {"activityid", e.activityid},
          {"playtimes", e.playtimes}, {"leveltype", e.leveltype}, {"result", e.result}, {"source", e.source},
          {"abtest", e.abtest}, {"usepropcont", std::to_string(e.usepropcont)}, {"toplevelid", e.toplevelid},
          {"coinnum", e.coinnum}, {"diamondnum", e.diamondnum}, {"starnum", e.starnum}},
         custom);
}

void trackProduct(const Product& e, const CustomParams& custom) {
    Call("trackProduct",
         {{"type", e.type}, {"proptype", e.proptype}, {"propid", e.propid}, {"propname", e.propname},
          {"propnum", e.propnum}, {"propnewnum", e.propnewnum}, {"scene", e.scene}, {"levelid", e.levelid},
          {"userlevel", e.userlevel}, {"uniqueid", e.uniqueid}, {"source", e.source}, {"abtest", e.abtest},
          {"toplevelid", e.toplevelid}, {"inlevel", e.inlevel}},
         custom);
}
// clang-format on

void logEventRegister(const std::string& registerChannel, const std::string& name, const CustomParams& custom) {
    // The method and key texts are what the SDK receives. They differ from the C++ names here, so
    // renaming a function or parameter must leave them alone.
    Call("logEventRegist", {{"registChannel", registerChannel}, {"name", name}}, custom);
}

void logCustomEvent(const std::string& eventName, const std::string& eventId, const CustomParams& custom) {
    Call("logCustomEvent", {{"eventName", eventName}, {"eventId", eventId}}, custom);
}

void logAppsFlyerCustomEvent(const std::string& eventName, const CustomParams& custom) {
    Call("afSendEvent", {{"eventName", eventName}}, custom);
}

void trackEventLoading(bool isSuccess, const CustomParams& custom) {
    Call("trackEventLoading", {{"isSuccess", isSuccess}}, custom);
}

void trackCCPA(bool isAgree, const CustomParams& custom) {
    Call("trackccpa", {{"isAgree", isAgree}}, custom);
}

void setTags(const std::vector<std::string>& tags) {
    // An empty list is neither logged nor sent, so this call cannot be used to clear earlier tags.
    if (tags.empty()) return;
    const Json args{{"tags", tags}};
    LogAndSend("setTags", args, "", ArgumentsText(args, kApart));
}

void sendNewUserEvent(const CustomParams& custom) {
    // An explicit empty object, because a default Json would be null.
    Call("sendNewUserEvent", Json::object(), custom);
}

void setOnlineTimeParams(const EventParams& onlineTimeParams) {
    const std::string params = ParamsToJson(onlineTimeParams);
    Log::Info("onlineTimeParams . >>>>>onlineTimeParams={}", params);
    // Sent without CheckAvailable, which is what lets it work before init. The values travel as
    // the parameters text and the arguments stay empty.
    LoggerHelper::Contain([&] { DataSdk::Current().Send("setOnlineTimeParams", Json::object(), params); });
}

std::string getAttributeWithChannel(AttributeChannel channel) {
    // Every channel other than AppsFlyer is asked for as "adjust", so a new enumerator needs a
    // branch of its own.
    return DataSdk::Current().Attribution(channel == AttributeChannel::AppsFlyer ? "appsflyer" : "adjust");
}

void setUserIsAgreePrivatePolicy(bool isAgree) {
    DataSdk::Current().SetPrivacyAgreed(isAgree);
}

bool isUserAgreePrivatePolicy() {
    return DataSdk::Current().IsPrivacyAgreed();
}

}  // namespace pemmle::BVDSdk
