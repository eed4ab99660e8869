// The game's side of the data SDK. Every call is logged. Events are dropped until `init` has succeeded, which then
// holds for the whole process. Nothing here throws, and callbacks run on the main thread in a later frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "platform/reporting/event_params.h"

namespace pemmle::BVDSdk {

/// None reaches the SDK as the empty text, an empty list as "{}".
using CustomParams = std::optional<EventParams>;

enum class AttributeChannel { AppsFlyer, Adjust };

struct Login {
    std::string type{}, channel{}, name{};
    std::int64_t intime = 0, outtime = 0;
    std::string toplevelid{}, userlevel{};
    int coinnum = 0, diamondnum = 0, starnum = 0;
};

/// Prices are in cents.
struct Purchase {
    std::string channel{}, itemid{}, itemName{};
    int usdPrice = 0, price = 0;
    std::string currency{};
    bool isTest = false, isTrial = false, isScalp = false;
};

struct Tutorial {
    std::string type{}, state{}, channel{}, levelid{}, userlevel{}, abtest{};
    int length = 0;
    std::string userfrom{};
};

struct Ad {
    std::string type{}, adtype{}, entryid{}, adid{}, adplatform{}, positionid{};
    std::string levelid{}, userlevel{}, toplevelid{};
    int coinnum = 0, diamondnum = 0, starnum = 0;
};

struct Level {
    std::string type{}, levelid{}, userlevel{}, activityid{};
    int playtimes = 0;
    std::string leveltype{}, result{}, source{}, abtest{};
    int usepropcont = 0;
    std::string toplevelid{};
    int coinnum = 0, diamondnum = 0, starnum = 0;
};

struct Product {
    std::string type{}, proptype{}, propid{}, propname{};
    int propnum = 0, propnewnum = 0;
    std::string scene{}, levelid{}, userlevel{}, uniqueid{}, source{}, abtest{}, toplevelid{}, inlevel{};
};

/// Starts the SDK with the id, key and sign way under "dataSdk" in the settings.
void init();
/// Refuses a value with a blank inside it.
void init(const std::string& appId, const std::string& appKey, const std::string& signWay, bool isDebug = false);

/// The listener gets the attribution as JSON text.
void setOnAttributeListener(Action<const std::string&> listener);
void setHttpCallback(Action<int /*code*/, const std::string& /*request*/, const std::string& /*response*/> callback);
/// The callback gets JSON text, or none when the SDK knows nothing.
void getDeviceInfo(Action<std::optional<std::string>> callback);

void sendAttributeData(const std::string& channel, const std::string& jsonAttr);
void logEventLogin(const Login& login, const CustomParams& custom = {});
void logEventRegister(const std::string& registerChannel, const std::string& name, const CustomParams& custom = {});
void logEventPurchase(const Purchase& purchase, const CustomParams& custom = {});
void logEventCompletedTutorial(const Tutorial& tutorial, const CustomParams& custom = {});
void logCustomEvent(const std::string& eventName, const std::string& eventId, const CustomParams& custom);
void logAppsFlyerCustomEvent(const std::string& eventName, const CustomParams& custom);
void trackAd(const Ad& ad, const CustomParams& custom = {});
void trackLevel(const Level& level, const CustomParams& custom = {});
void trackProduct(const Product& product, const CustomParams& custom = {});
void trackEventLoading(bool isSuccess, const CustomParams& custom = {});
void trackCCPA(bool isAgree, const CustomParams& custom = {});
void setTags(const std::vector<std::string>& tags);
void sendNewUserEvent(const CustomParams& custom);

// These work before `init` too.
void setOnlineTimeParams(const EventParams& onlineTimeParams);
std::string getAttributeWithChannel(AttributeChannel channel);
void setUserIsAgreePrivatePolicy(bool isAgree);
bool isUserAgreePrivatePolicy();

}  // namespace pemmle::BVDSdk
