#include "framework/engine/game_setting.h"

#include "analytics/eventlog/report_data_manager.h"
#include "engine/core/log_output.h"
#include "framework/logging/logger_helper.h"
#include "online/platform_util.h"

namespace pemmle::GameSetting {
namespace {

void ReportException(const LogEntry& entry) {
    // An entry has no stack trace, so its message stands in for one.
    if (entry.level == LogLevel::Exception) ReportDataManager::PostUseExceptoin_new(entry.message, entry.message);
}

}  // namespace

void Init() {
    IsDebugMode = !PlatformUtil::GetAppIsRelease(false);
    LoggerHelper::Init(IsDebugMode);
    Log::Written().AddOnce(&ReportException);
}

}  // namespace pemmle::GameSetting
