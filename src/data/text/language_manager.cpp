/*
 * Loads two sheets into maps once and answers look-ups from them for the rest of the run. Look-ups
 * go through Texts, so whichever call comes first does the loading, be it Init or a Get.
 */
#include "data/text/language_manager.h"

#include <map>

#include "data/config/sheets.h"
#include "engine/core/strings.h"

namespace pemmle {
namespace {

struct TextTables {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> byKey;
    std::map<int, std::string> byId;
};

std::string WithLineBreaks(std::string_view content) {
    // The sheet holds a backslash and an n as two characters, which become one line break.
    return ReplaceAll(content, "\\n", "\n");
}

TextTables ReadTables() {
    TextTables tables;
    for (const auto& row : Sheets::kLanguage->dataList)
        tables.byKey.emplace(row.LanguageKey, WithLineBreaks(row.Content));
    for (const auto& row : Sheets::kTileLanguage->dataList) tables.byId.emplace(row.ID, WithLineBreaks(row.Content));
    return tables;
}

/// Read on first use, because the loading screen needs texts before the sheets are preloaded.
const TextTables& Texts() {
    // The language runs this initialiser once, even when two threads arrive together.
    static const TextTables tables = ReadTables();
    return tables;
}

}  // namespace

void LanguageManager::Init() {
    Texts();
}

bool LanguageManager::Has(std::string_view key) {
    return Texts().byKey.contains(key);
}

std::string LanguageManager::Get(std::string_view key) {
    auto found = Texts().byKey.find(key);
    return found == Texts().byKey.end() ? std::string(key) : found->second;
}

std::optional<std::string> LanguageManager::Get(int id) {
    auto found = Texts().byId.find(id);
    if (found == Texts().byId.end()) return std::nullopt;
    return found->second;
}

std::string LocalLanguage::Item(int id) {
    // Written-out carriage returns are turned here and not at loading, so LanguageManager::Get
    // still returns them as two characters.
    return ReplaceAll(LanguageManager::Get(id).value_or(""), "\\r", "\r");
}

}  // namespace pemmle
