// Writing to the log. Any thread may. Where entries go, and who hears of them, is in log_output.h.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>

namespace pemmle {

enum class LogLevel { Info, Warning, Error, Exception };

namespace Log {

void Write(LogLevel level, std::string message);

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

/// Runs `work`, and logs what it throws instead of passing it on.
template <class F>
void Guarded(F&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

}  // namespace pemmle
