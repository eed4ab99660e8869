#include "framework/logging/logger_helper.h"

#include <atomic>

namespace pemmle::LoggerHelper {
namespace {

std::atomic<bool> enabled = false;
std::atomic<bool> alwaysLogExceptions = false;

}  // namespace

void Init(bool isLog) {
    enabled = isLog;
}

bool LogEnable() {
    return enabled;
}

void AlwaysLogExceptions() {
    alwaysLogExceptions = true;
}

void LogExceptionsOnlyInDebugMode() {
    alwaysLogExceptions = false;
}

void Exception(const std::exception& error) {
    if (enabled || alwaysLogExceptions) pemmle::Log::Exception(error);
}

void LogRed(std::string_view text) {
    pemmle::Log::Info("<color=#ff0000>{}</color>", text);
}

}  // namespace pemmle::LoggerHelper
