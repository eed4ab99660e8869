// Attribution: which campaign, if any, brought this install. It is taken once, and gives the player their first tag.
#pragma once

#include <optional>
#include <string>

namespace pemmle {

class JsonFields;

struct AFConversionEntity {
    /// The install's record, from the moment it has arrived, in that run or any later one.
    static std::optional<AFConversionEntity> Known();

    void Describe(JsonFields& fields);

    std::optional<std::string> install_time;
    std::optional<std::string> media_source = "";
    std::optional<std::string> af_status = "";
    std::optional<std::string> campaign;
    std::optional<std::string> campaign_id = "";
    std::optional<std::string> af_channel = "";
    std::optional<std::string> adgroup_id;
    std::optional<std::string> adset_id;
    std::optional<std::string> site_id;
    std::optional<std::string> ad_id;
};

namespace AppsflyerSDK {

/// The data SDK's listener. Once a text has been taken, later ones are only logged.
void onAttributionChanged(const std::string& jsonAttr);
/// The attribution network's name for this device.
std::string DeviceId();

}  // namespace AppsflyerSDK
}  // namespace pemmle
