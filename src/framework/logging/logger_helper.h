// The framework's names for `Log`, silent outside debug mode. `Log` is the one front that writes.
#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace pemmle::LoggerHelper {

void Init(bool isLog);
bool LogEnable();
/// Logs exceptions outside debug mode too, so that a test of a release run sees the ones the game contains.
void AlwaysLogExceptions();
/// Goes back to logging them in debug mode only.
void LogExceptionsOnlyInDebugMode();

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (LogEnable()) pemmle::Log::Info(format, std::forward<Args>(args)...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    if (LogEnable()) pemmle::Log::Warning(format, std::forward<Args>(args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    if (LogEnable()) pemmle::Log::Error(format, std::forward<Args>(args)...);
}

void Exception(const std::exception& error);

/// Always writes, marked up in red.
void LogRed(std::string_view text);

/// Runs `work`, and hands what it throws to `Exception` instead of passing it on.
template <class F>
void Contain(F&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Exception(error);
    }
}

}  // namespace pemmle::LoggerHelper
