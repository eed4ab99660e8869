// The addresses and ids that belong to whoever publishes the game, from assets/settings.json.
#pragma once

#include <string>
#include <vector>

namespace pemmle::Const {

std::string APP_EMAIL();
std::string APPSTORE_URL();
std::string FACEBOOKMAINURL();
std::string PrivacyPolicyUrl();
std::string TermsOfServiceUrl();

/// Where bundles are downloaded from, and where their current version is asked for.
std::string ServerRootUrl();
std::string BundleVersionCodeUrl();

/// The advertising campaigns whose installs the attribution report singles out.
std::vector<std::string> UAC_CampaignID();

}  // namespace pemmle::Const
