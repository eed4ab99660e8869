// The framework's names for writing to the log. They are `Log` under other names: `Log` decides what is written, so a
// warning or an error reaches the log in every build, and only `LoggerHelper::Log`, the testers' chatter, waits for
// debug mode.
#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace pemmle::LoggerHelper {

/// Turns the debug lines on in debug mode; each start sets it.
void Init(bool isLog);
bool LogEnable();

/// A debug line.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    pemmle::Log::Debug(format, std::forward<Args>(args)...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    pemmle::Log::Warning(format, std::forward<Args>(args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    pemmle::Log::Error(format, std::forward<Args>(args)...);
}

inline void Exception(const std::exception& error) {
    pemmle::Log::Exception(error);
}

/// Always writes, marked up in red.
void LogRed(std::string_view text);

/// Runs `work`, and logs what it throws as an exception instead of passing it on.
template <class F>
void Contain(F&& work) {
    Guarded(std::forward<F>(work));
}

}  // namespace pemmle::LoggerHelper
