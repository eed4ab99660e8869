/*
 * Looks up the publisher's links and campaign ids in the settings anew on every call, keeping no
 * copy here. The links pass through one helper that completes bare paths.
 */
#include "data/config/links.h"

#include <nlohmann/json.hpp>

#include "engine/core/settings.h"

namespace pemmle::Const {
namespace {

/// A link that is only a path lies on the backend in use.
std::string Link(std::string_view name) {
    std::string link = Settings::GetString(name);
    // `/terms` becomes `serverUrl` followed by `/terms`, with no slash added or removed between
    // them. An empty setting comes back empty.
    return link.starts_with('/') ? Settings::Launch().serverUrl + link : link;
}

}  // namespace

std::string APP_EMAIL() {
    return Link("links.supportEmail");
}

std::string APPSTORE_URL() {
    return Link("links.storePage");
}

std::string FACEBOOKMAINURL() {
    return Link("links.socialPage");
}

std::string PrivacyPolicyUrl() {
    return Link("links.privacyPolicy");
}

std::string TermsOfServiceUrl() {
    return Link("links.termsOfService");
}

std::string ServerRootUrl() {
    return Link("links.downloadRoot");
}

std::string BundleVersionCodeUrl() {
    return Link("links.bundleVersion");
}

std::vector<std::string> UAC_CampaignID() {
    const auto& ids = Settings::GetJson("attribution.campaignIds");
    // A null setting means no campaigns; a value that isn't an array of strings makes `get` throw.
    return ids.is_null() ? std::vector<std::string>() : ids.get<std::vector<std::string>>();
}

}  // namespace pemmle::Const
