#include "data/storage/record.h"

#include <map>

#include "engine/storage/prefs.h"

namespace pemmle::Record {
namespace {

template <class T, auto Read, auto Write>
class RecordTable {
public:
    bool HasKey(const std::string& key) const { return values.contains(key); }

    T GetValue(const std::string& key, T defaultValue) {
        if (HasKey(key)) return values[key];
        if (!Prefs::HasKey(key)) return defaultValue;
        return values[key] = Read(key, {});
    }

    void SetValue(const std::string& key, T value) { Write(key, values[key] = std::move(value)); }

private:
    std::map<std::string, T> values;
};

RecordTable<std::string, Prefs::GetString, Prefs::SetString> stringTable;
RecordTable<int, Prefs::GetInt, Prefs::SetInt> intTable;
RecordTable<float, Prefs::GetFloat, Prefs::SetFloat> floatTable;

}  // namespace

bool HasKey(const std::string& key) {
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
