/*
 * Maps typed values onto a store that is used here for ints and text: bools travel as ints, and
 * floats, longs, doubles and dates as text. Apart from the doubles, reads and writes first pick
 * their entry through EntryOf. Writes pass CheckHeld before they touch the store, either directly
 * or by way of SetInt or SetString. The file helpers at the end are separate from the store; they
 * work in the data folder and leave background work to Loom.
 */
#include "data/storage/u_player_prefs.h"

#include <algorithm>
#include <array>

#include "data/storage/pref_keys.h"
#include "engine/core/deferred.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "framework/logging/logger_helper.h"
#include "framework/runtime/loom.h"
#include "framework/utils/date_time.h"

namespace pemmle::UPlayerPrefs {
namespace {

/// The entry that holds a key's value.
std::string EntryOf(std::string_view key) {
    // With both "CTUa" and "a" stored, the key "a" leads to "CTUa"; once that is deleted, it leads
    // to "a" again. The choice is made afresh on each call.
    std::string legacy = GetCTUKey(key);
    return Prefs::HasKey(legacy) ? legacy : std::string(key);
}

/// Deferred code shows what a player holds, and never stores it (engine/core/deferred.h). The keys that hold it are
/// marked where they are declared: the coins, the hints, the scores, the level reached, the tile game's props, hearts
/// and gifts, and the marks of a payout that is still to be made or has been made.
void CheckHeld(std::string_view key) {
    // Callers pass the key as they were given it, before EntryOf can put the prefix in front,
    // because the marks belong to the declared keys.
    if (Deferred::Inside() && Deferred::IsHeld(key)) Deferred::CheckStore(key);
}

template <class Number>
Number ReadNumberText(std::string_view entry, Number defaultValue) {
    // The default takes the same road as a stored value: for a missing entry 5 becomes "5" and is
    // parsed back to 5. The 0 is thus left for text that is present but is no number.
    return ParseNumber<Number>(Prefs::GetString(entry, fmt::to_string(defaultValue))).value_or(0);
}

}  // namespace

std::string GetCTUKey(std::string_view key) {
    return fmt::format("CTU{}", key);
}

bool HasKey(std::string_view key) {
    return Prefs::HasKey(EntryOf(key));
}

void DeleteKey(std::string_view key) {
    CheckHeld(key);
    // The call to itself also removes a copy of the copy, and ends at the first prefixed name that
    // the store lacks. The plain entry is deleted afterwards in either case, or its older value
    // would show again once the copy is gone.
    if (std::string legacy = GetCTUKey(key); Prefs::HasKey(legacy)) DeleteKey(legacy);
    Prefs::DeleteKey(key);
}

void DeleteAll() {
    Prefs::DeleteAll();
}

int GetInt(std::string_view key, int defaultValue) {
    return Prefs::GetInt(EntryOf(key), defaultValue);
}

void SetInt(std::string_view key, int value) {
    CheckHeld(key);
    Prefs::SetInt(EntryOf(key), value);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Prefs::GetString(EntryOf(key), defaultValue);
}

void SetString(std::string_view key, std::string value) {
    CheckHeld(key);
    Prefs::SetString(EntryOf(key), std::move(value));
}

bool GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

float GetFloat(std::string_view key, float defaultValue) {
    return ReadNumberText(EntryOf(key), defaultValue);
}

void SetFloat(std::string_view key, float value) {
    // fmt writes the shortest text that parses back to the same float, so 0.1f is stored as "0.1"
    // and nothing is lost.
    SetString(key, fmt::to_string(value));
}

std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
    return ReadNumberText(EntryOf(key), defaultValue);
}

void SetLong(std::string_view key, std::int64_t value) {
    SetString(key, fmt::to_string(value));
}

double GetDouble(std::string_view key, double defaultValue) {
    // This and SetDouble both use the bare key. They must change together, or a value written by
    // one would be missed by the other.
    return ReadNumberText(key, defaultValue);
}

void SetDouble(std::string_view key, double value) {
    CheckHeld(key);
    Prefs::SetString(key, fmt::to_string(value));
}

LocalTime GetDate(std::string_view key, LocalTime defaultValue) {
    std::string text = GetString(key);
    auto date = ParseTime(text);
    // Empty text counts as no date and gives the default quietly; other text that does not parse
    // is logged first.
    if (!date && !text.empty()) detail::LogUnreadable(key, std::invalid_argument("not a date"));
    return date.value_or(defaultValue);
}

void SetDate(std::string_view key, LocalTime date) {
    if (!key.empty()) SetString(key, FormatTime(date));
}

void detail::LogUnreadable(std::string_view key, const std::exception& error) {
    Log::Error("The stored value of \"{}\" cannot be read, and its default stands: {}", key, error.what());
}

bool HasFile(std::string_view filename) {
    return Files::ExistsInDataFolder(filename);
}

std::string LoadFileByBytes(std::string_view filename) {
    return Files::Read(Files::InDataFolder(filename));
}

void LoadFileAsync(std::string filename, Action<std::string> onComplete) {
    // The bytes are read while the inner function is being built, so still in the background, and
    // just the finished text goes to the main thread. If the read throws, nothing is queued and
    // onComplete is not called.
    Loom::RunAsync([filename = std::move(filename), onComplete = std::move(onComplete)] {
        Loom::QueueOnMainThread(Unowned([bytes = LoadFileByBytes(filename), onComplete] { onComplete(bytes); }));
    });
}

void SaveStringInFileAsync(std::string bytes, std::string filename) {
    // The task owns both strings, since the caller may be gone when it runs. A load started right
    // after this call may still find the old contents.
    Loom::RunAsync([bytes = std::move(bytes), filename = std::move(filename)] {
        Files::Write(Files::InDataFolder(filename), bytes);
    });
}

void DeleteFile(std::string_view filename) {
    if (HasFile(filename)) Files::Delete(Files::InDataFolder(filename));
}

}  // namespace pemmle::UPlayerPrefs
