// Typed access to the preference store.
//
// A key's legacy copy, "CTU" + key, stands in for the key whenever it exists: reads return it and writes go to it.
// An entry of the wrong kind reads as the default. Writes reach the disk when the frame ends, so nothing asks to save.
// The keys that hold what a player has and is owed (coins, hints, scores, the marks of a payout) refuse to be written
// or deleted by deferred code while the guard is on (engine/core/deferred.h).
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/action.h"
#include "engine/core/time.h"
#include "framework/utils/json.h"

namespace pemmle::UPlayerPrefs {

std::string GetCTUKey(std::string_view key);
bool HasKey(std::string_view key);
/// Deletes the legacy copy too.
void DeleteKey(std::string_view key);
void DeleteAll();

int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetString(std::string_view key, std::string value);
/// Only a stored 1 is true.
bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);

/// These are stored as text. One that is not a number reads as 0, not as the default.
float GetFloat(std::string_view key, float defaultValue = 0);
void SetFloat(std::string_view key, float value);
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
void SetLong(std::string_view key, std::int64_t value);
/// Doubles alone have no legacy copy.
double GetDouble(std::string_view key, double defaultValue = 0);
void SetDouble(std::string_view key, double value);

/// Stored to the second, as "03/05/2024 12:00:00". An unreadable one reads as the default.
LocalTime GetDate(std::string_view key, LocalTime defaultValue = {});
void SetDate(std::string_view key, LocalTime date);

namespace detail {
void LogUnreadable(std::string_view key, const std::exception& error);
}

/// The stored JSON as a `T` (see json.h). The default when it is missing, null or unreadable.
template <class T>
T GetObject(std::string_view key, T defaultValue = {}) {
    try {
        std::string text = GetString(key);
        if (auto object = text.empty() ? std::nullopt : FromJson<std::optional<T>>(text)) return *object;
    } catch (const JsonError& error) {
        detail::LogUnreadable(key, error);
    }
    return defaultValue;
}

/// An empty optional or pointer is stored as the empty text.
template <class T>
void SetObject(std::string_view key, const T& object) {
    std::string text = ToJson(object);
    if (!key.empty()) SetString(key, text == "null" ? "" : text);
}

/// Small files in the data folder. A name that would lead out of it is no file, and reading or writing it fails.
bool HasFile(std::string_view filename);
/// Throws `FileError` when the file is missing.
std::string LoadFileByBytes(std::string_view filename);
/// Reads in the background, and answers on the main thread. A failure is only logged.
void LoadFileAsync(std::string filename, Action<std::string> onComplete);
/// Writes in the background. A failure is only logged.
void SaveStringInFileAsync(std::string bytes, std::string filename);
void DeleteFile(std::string_view filename);

}  // namespace pemmle::UPlayerPrefs
