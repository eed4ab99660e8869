// A string array is stored as Base64 of its type byte and one length byte for each string, then "|" and the strings run
// together. An integer array is Base64 of its type byte and four little-endian bytes for each number.
#include "data/storage/crypto_player_prefs_x.h"

#include <optional>

#include "engine/core/crypto.h"
#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "framework/logging/logger_helper.h"

namespace pemmle::CryptoPlayerPrefsX {
namespace {

constexpr char kInt32Type = 1;
constexpr char kStringType = 3;
constexpr std::size_t kLongestString = 255;

/// Lengths are stored in UTF-16 code units.
std::size_t UnitsOf(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

std::size_t StoredLength(std::string_view text) {
    std::size_t units = 0;
    for (char32_t character : DecodeUtf8(text)) units += UnitsOf(character);
    return units;
}

/// None when the lengths ask for more than there is.
std::optional<std::vector<std::string>> CutByLengths(std::u32string_view joined, std::string_view lengths) {
    std::vector<std::string> strings;
    for (unsigned char length : lengths) {
        std::size_t count = 0;
        for (std::size_t units = 0; units < length; units += UnitsOf(joined[count++])) {
            if (count == joined.size()) return std::nullopt;
        }
        strings.push_back(EncodeUtf8(joined.substr(0, count)));
        joined.remove_prefix(count);
    }
    return strings;
}

}  // namespace

bool SetStringArray(std::string_view key, const std::vector<std::string>& strings) {
    if (strings.empty()) {
        LoggerHelper::Error("The string array cannot have 0 entries when setting {}", key);
        return false;
    }
    std::string header{kStringType};
    std::string joined;
    for (const std::string& text : strings) {
        std::size_t length = StoredLength(text);
        if (length > kLongestString) {
            LoggerHelper::Error("Strings cannot be longer than 255 characters when setting {}", key);
            return false;
        }
        header += static_cast<char>(length);
        joined += text;
    }
    Prefs::SetString(key, Crypto::ToBase64(header) + "|" + joined);
    return true;
}

std::vector<std::string> GetStringArray(std::string_view key) {
    if (!Prefs::HasKey(key)) return {};
    std::string text = Prefs::GetString(key);
    std::size_t bar = text.find('|');
    std::string header = bar == std::string::npos ? "" : Crypto::FromBase64(text.substr(0, bar)).value_or("");
    if (header.starts_with(kStringType)) {
        if (auto strings = CutByLengths(DecodeUtf8(text.substr(bar + 1)), header.substr(1))) return *strings;
    } else if (!header.empty()) {
        LoggerHelper::Error("{} is not a string array", key);
        return {};
    }
    LoggerHelper::Error("Corrupt preference file for {}", key);
    return {};
}

bool SetIntArray(std::string_view key, const std::vector<int>& numbers) {
    if (numbers.empty()) {
        LoggerHelper::Error("The Int32 array cannot have 0 entries when setting {}", key);
        return false;
    }
    std::string bytes{kInt32Type};
    for (int number : numbers) {
        for (int shift : {0, 8, 16, 24}) bytes += static_cast<char>(number >> shift);
    }
    Prefs::SetString(key, Crypto::ToBase64(bytes));
    return true;
}

}  // namespace pemmle::CryptoPlayerPrefsX
