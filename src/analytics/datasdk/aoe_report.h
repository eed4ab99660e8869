// How milestones and advert income reach the services that campaigns are tuned on.
#pragma once

#include <string>

namespace pemmle::AOEReport {

/// Sends "F" + `name` to the event log, and a social app event. With a `standardName`, the app event has that name and
/// is skipped when the social SDK is not ready. Without one it is called `name`, and both wait up to a minute for it.
void LogMilestone(const std::string& name, const std::string& standardName = "");

/// Adds a paid impression to the advert income, and reports each threshold that the total passes.
void AD_INCOME(float ecpm);

}  // namespace pemmle::AOEReport
