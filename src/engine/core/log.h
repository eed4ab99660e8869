// Writing to the log. Any thread may. Where entries go, and who hears of them, is in log_output.h.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>

namespace pemmle {

/// Debug lines are for testers and are written in debug mode only; every other level is written in every build.
enum class LogLevel { Debug, Info, Warning, Error, Exception };

namespace Log {

/// Whether an entry of that level is written at all. The one place that decides it.
bool Writes(LogLevel level);
/// Turns debug lines on or off; off at the start.
void WriteDebugLines(bool on);

void Write(LogLevel level, std::string message);

/// Chatter that only testers need. Its arguments are not even formatted outside debug mode.
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (Writes(LogLevel::Debug)) Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs "Type: message". An entry of this level means a bug, and fails any scenario test.
void Exception(const std::exception& error);

}  // namespace Log

/// "Type: message".
std::string ExceptionText(const std::exception& error);

/// Runs `work`, and logs what it throws, as an exception, instead of passing it on.
template <class F>
void Guarded(F&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

}  // namespace pemmle
