// The texts that the game shows: by key from LanguageConfig_EnConfig.csv, and the tile game's by number from
// TileLanguage_Sheet1.csv. In a sheet, \n stands for a line break and {0}, {1}, ... for a caller's values.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

namespace pemmle {

namespace LanguageManager {

/// Reads both sheets, unless a look-up already has. Of two rows with one key, the first counts.
void Init();

bool Has(std::string_view key);
/// The key itself when it has no text.
std::string Get(std::string_view key);
std::optional<std::string> Get(int id);

/// With the placeholders filled: `Get("Common_Text_Level", 12)`. Throws when the text asks for more values.
template <class... Values>
std::string Get(std::string_view key, const Values&... values) {
    return fmt::format(fmt::runtime(Get(key)), values...);
}

}  // namespace LanguageManager

namespace Language {

struct LocalizationSettings {
    /// What pages and servers are told the player reads.
    const char* defaultLangCode = "en";
};
inline constexpr LocalizationSettings settings;

}  // namespace Language

namespace LocalLanguage {

/// A text of the tile game; empty when there is none.
std::string Item(int id);

template <class... Values>
std::string Item(int id, const Values&... values) {
    return fmt::format(fmt::runtime(Item(id)), values...);
}

}  // namespace LocalLanguage
}  // namespace pemmle
