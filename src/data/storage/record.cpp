/*
 * Serves typed preference reads and writes from three in-memory tables, one each for strings, ints
 * and floats, with the store behind them. A read tries its table, then the store, then the
 * caller's default, while a write goes to the table and the store in one step. Init empties the
 * tables and fills them again from lists of names that the store itself holds.
 */
#include "data/storage/record.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace pemmle::Record {
namespace {

constexpr char kCacheKey[] = "UF_RT_Cache";

// Read and Write are functions given as template arguments, so a table is tied to one kind of
// entry when it is compiled.
template <class T, auto Read, auto Write>
class RecordTable {
public:
    /// `typeName` is the last part of the key of the list of names to read at once.
    explicit RecordTable(const char* typeName) : typeName(typeName) {}

    /// Starts again from the store, as each start of the game does: what an earlier run remembered may be stale.
    void LoadCache() {
        values.clear();
        const auto listed =
            nlohmann::json::parse(Prefs::GetString(std::string(kCacheKey) + typeName, ""), nullptr, false);
        // Parsing runs with exceptions off, so malformed text gives a discarded value, which is no
        // array, and the table stays empty.
        if (!listed.is_array()) return;
        for (const auto& key : listed) {
            if (key.is_string()) AddCache(key.get<std::string>());
        }
    }

    bool HasKey(const std::string& key) const { return values.contains(key); }

    // A default is handed back without being remembered, so a key stored later is still found.
    T GetValue(const std::string& key, T defaultValue) {
        if (HasKey(key)) return values[key];
        if (!Prefs::HasKey(key)) return defaultValue;
        return values[key] = Read(key, {});
    }

    // The assignment runs before the call and its result is what Write gets, so table and store
    // receive the same value.
    void SetValue(const std::string& key, T value) { Write(key, values[key] = std::move(value)); }

private:
    void AddCache(const std::string& key) {
        // A name listed twice, as in ["a", "a"], is read once and logged the second time.
        if (HasKey(key)) return Log::Error("Double Key {}", key);
        values[key] = Read(key, {});
    }

    const char* typeName;
    std::map<std::string, T> values;
};

RecordTable<std::string, Prefs::GetString, Prefs::SetString> stringTable("System.String");
RecordTable<int, Prefs::GetInt, Prefs::SetInt> intTable("System.Int32");
RecordTable<float, Prefs::GetFloat, Prefs::SetFloat> floatTable("System.Single");

}  // namespace

void Init() {
    stringTable.LoadCache();
    intTable.LoadCache();
    floatTable.LoadCache();
}

bool HasKey(const std::string& key) {
    // The kind is not checked: a key held as a string answers true even to a caller who goes on to
    // read an int.
    return stringTable.HasKey(key) || intTable.HasKey(key) || floatTable.HasKey(key) || Prefs::HasKey(key);
}

std::string GetString(const std::string& key, std::string defaultValue) {
    return stringTable.GetValue(key, std::move(defaultValue));
}

int GetInt(const std::string& key, int defaultValue) {
    return intTable.GetValue(key, defaultValue);
}

float GetFloat(const std::string& key, float defaultValue) {
    return floatTable.GetValue(key, defaultValue);
}

void SetString(const std::string& key, std::string value) {
    stringTable.SetValue(key, std::move(value));
}

void SetInt(const std::string& key, int value) {
    intTable.SetValue(key, value);
}

void SetFloat(const std::string& key, float value) {
    floatTable.SetValue(key, value);
}

}  // namespace pemmle::Record
