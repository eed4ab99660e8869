// A second view of the preference store, without legacy copies. It remembers what passed through it for the whole
// run, so a later change to the same key by other means is not seen.
#pragma once

#include <string>

namespace pemmle::Record {

/// Remembers the values of the keys listed in the store under "UF_RT_Cache" and the table's type, as a JSON list of
/// names. Nothing lists any today, so every value is read on its first use.
void Init();

bool HasKey(const std::string& key);

std::string GetString(const std::string& key, std::string defaultValue = "");
int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);

void SetString(const std::string& key, std::string value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);

}  // namespace pemmle::Record
