// The preference store: everything the game remembers, as typed entries by key. Main thread only.
//
// All writes of one frame reach the disk together when it ends, so there is no need to ask for a save, and a kill never
// splits a payment from what it bought. Until `Open` is called the store lives in memory only.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/action.h"

namespace pemmle::Prefs {

using Value = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

bool HasKey(std::string_view key);

/// The fallback answers for a missing entry, and for one of another type.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

void DeleteKey(std::string_view key);
void DeleteAll();

const Entries& All();

/// Reads the store in `file`, in place of what is in memory. A damaged one is set aside and a new one begun.
/// Throws when the store cannot be read for any other reason.
void Open(const std::filesystem::path& file);
/// Writes what is pending, and goes back to an empty store in memory.
void Close();

/// For the frame loop: writes what changed as one transaction. After a failure it tries again every few seconds.
void Commit();
/// The same without the pause between tries, for when there may be no next frame. False when changes remain unsaved.
bool Flush();

}  // namespace pemmle::Prefs
