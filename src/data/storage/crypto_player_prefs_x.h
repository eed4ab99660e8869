// Whole arrays as single text entries of the preference store. Despite the name they are packed, not encrypted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pemmle::CryptoPlayerPrefsX {

/// False, leaving what was stored, for an empty array or a string of more than 255 characters.
bool SetStringArray(std::string_view key, const std::vector<std::string>& strings);
/// Empty when the key is missing or the record is damaged.
std::vector<std::string> GetStringArray(std::string_view key);

/// False, leaving what was stored, for an empty array.
bool SetIntArray(std::string_view key, const std::vector<int>& numbers);

}  // namespace pemmle::CryptoPlayerPrefsX
