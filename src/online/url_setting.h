// Where the game's services are. The hosts are under "services" in the settings.
#pragma once

#include <string>
#include <string_view>

namespace pemmle {
namespace URLSetting {

/// The address of the setting "services.`name`", followed by `path`. A setting that starts with "/" lies on the backend
/// in use, and so does a missing one.
std::string Service(std::string_view name, std::string_view path = "");

enum class Host {
    Functions,
    EventFunctions,  ///< the same, but the test project's in debug mode
    GameServer,
};

/// Calling it gives the address as it is now.
struct Endpoint {
    Host host;
    std::string_view path;

    std::string operator()() const;
};

inline constexpr Endpoint APP_LOGIN_URL{Host::Functions, "/ZellRegister"};
inline constexpr Endpoint SERVER_SYNC_URL{Host::Functions, "/ZellUpdateAData"};
inline constexpr Endpoint SERVER_UPLOAD_URL{Host::Functions, "/ZellWriteAdata"};
inline constexpr Endpoint LoginGiftClaimUrl{Host::Functions, "/ZellClaimLoginGift"};
inline constexpr Endpoint SERVER_GIFT_URL{Host::Functions, "/ZellABusinessV2"};
inline constexpr Endpoint SERVER_ADS_URL{Host::Functions, "/ZellAAds"};
inline constexpr Endpoint DDL_Level_URL{Host::Functions, "/initDifficultyLevel"};
inline constexpr Endpoint SERVER_DAILYSIGN_CONFIG{Host::Functions, "/giftDailyInit"};
inline constexpr Endpoint SERVER_DAILYSIGN_CLAIM{Host::Functions, "/giftDailyWrite"};
inline constexpr Endpoint SERVER_ACTIVITY_CONFIG_URL{Host::EventFunctions, "/activeGetInit"};
inline constexpr Endpoint SERVER_WEEKRANK_UPLOAD_URL{Host::EventFunctions, "/activeUploadV2"};
inline constexpr Endpoint SERVER_WEEKRANK_GET_URL{Host::EventFunctions, "/activeGetLists"};
inline constexpr Endpoint SERVER_WEEKRANK_REPORT_END_URL{Host::EventFunctions, "/activeSetEnd"};
inline constexpr Endpoint SERVER_WEEKRANK_REPORT_CLAIM_URL{Host::EventFunctions, "/activeSetAward"};
inline constexpr Endpoint SERVER_FastRaceConfig_URL{Host::Functions, "/fastInit"};
inline constexpr Endpoint SERVER_FastRaceRoom_URL{Host::Functions, "/fastRoom"};
inline constexpr Endpoint SERVER_FastRaceUploadScore_URL{Host::Functions, "/fastUpdate"};
inline constexpr Endpoint SERVER_FastRaceReward_URL{Host::Functions, "/fastReward"};
inline constexpr Endpoint TimeServerUrl{Host::Functions, "/getTime"};
inline constexpr Endpoint SERVER_INSIGHTRANK_URL{Host::GameServer, "/rank/api"};

}  // namespace URLSetting

namespace PathConst {

/// The folder of this version's downloads, with no slash at the end.
std::string BundleReleaseUrl();

}  // namespace PathConst

namespace NetworkCheckUtility {

/// 0 without a network, 2 on a local one. A desktop is never on a carrier's, which is 1.
int NetworkState();
bool Reachable();
bool NotReachable();

}  // namespace NetworkCheckUtility
}  // namespace pemmle
