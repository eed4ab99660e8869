// Events that the services know, but that no moment of the game sends at present.
#pragma once

#include <string>

namespace pemmle::ReportDataManager {

void ButterflyGuideEvent(const std::string& eventName);
void PortOK(const std::string& progress);
/// Reports a player who came from one of the acquisition campaigns, and answers whether this is one.
bool ReportUACChannel(const std::string& campaignid);

}  // namespace pemmle::ReportDataManager
