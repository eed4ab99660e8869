/*
 * Hands the debug switch and the red lines on to `Log`, and keeps no state itself.
 */
#include "framework/logging/logger_helper.h"

namespace pemmle::LoggerHelper {

void Init(bool isLog) {
    pemmle::Log::WriteDebugLines(isLog);
}

bool LogEnable() {
    return pemmle::Log::Writes(LogLevel::Debug);
}

void LogRed(std::string_view text) {
    pemmle::Log::Info("<color=#ff0000>{}</color>", text);
}

}  // namespace pemmle::LoggerHelper
