// TODO(analytics): delete this file once the reporters are defined. Their real definitions take the place of these.
#include "analytics/datasdk/custom_bvd_sdk.h"
#include "analytics/eventlog/report_data_manager.h"

namespace pemmle {

[[gnu::weak]] void ReportDataManager::PlayerLogin() {}
[[gnu::weak]] void CustomBVDSdk::BuisinessABTest(const EventParams&) {}

}  // namespace pemmle
