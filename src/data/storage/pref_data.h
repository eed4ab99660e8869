// A value bound to a preference key: read once when it is made, and written through whenever it is set.
//
//     IntPrefData wins{"wins", 0};
//     wins += 1;
//     if (wins() > 3) wins = 0;       // or Value() and SetValue()
#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "data/storage/u_player_prefs.h"
#include "engine/core/action.h"

namespace pemmle {

namespace detail {

/// How one kind of value is kept.
template <auto Read, auto Write>
struct PrefAccess {
    static constexpr auto Get = Read;
    static constexpr auto Set = Write;
};

/// Calls `read` unless nothing is stored. What cannot be decoded or read is logged.
void ReadPackedPref(std::string_view key, const std::function<void(const Json&)>& read);
void WritePackedPref(std::string_view key, const std::function<void(Json&)>& write);

/// For whatever json.h can read and write.
template <class T>
struct PrefStorage {
    static T Get(std::string_view key, T defaultValue) {
        ReadPackedPref(key, [&](const Json& json) {
            T value{};
            ReadJson(json, value);
            defaultValue = std::move(value);
        });
        return defaultValue;
    }
    static void Set(std::string_view key, const T& value) {
        WritePackedPref(key, [&](Json& json) { WriteJson(json, value); });
    }
};

// clang-format off
template <> struct PrefStorage<int> : PrefAccess<UPlayerPrefs::GetInt, UPlayerPrefs::SetInt> {};
template <> struct PrefStorage<bool> : PrefAccess<UPlayerPrefs::GetBool, UPlayerPrefs::SetBool> {};
template <> struct PrefStorage<float> : PrefAccess<UPlayerPrefs::GetFloat, UPlayerPrefs::SetFloat> {};
template <> struct PrefStorage<double> : PrefAccess<UPlayerPrefs::GetDouble, UPlayerPrefs::SetDouble> {};
template <> struct PrefStorage<std::int64_t> : PrefAccess<UPlayerPrefs::GetLong, UPlayerPrefs::SetLong> {};
template <> struct PrefStorage<std::string> : PrefAccess<UPlayerPrefs::GetString, UPlayerPrefs::SetString> {};
template <> struct PrefStorage<LocalTime> : PrefAccess<UPlayerPrefs::GetDate, UPlayerPrefs::SetDate> {};
// clang-format on

}  // namespace detail

enum class PrefWrite { Always, WhenChanged };

template <class T, PrefWrite Write = PrefWrite::Always>
class PrefData {
public:
    /// The default is not written to the store.
    explicit PrefData(std::string name, T defaultValue = {})
        : key(std::move(name)), data(detail::PrefStorage<T>::Get(key, std::move(defaultValue))) {}
    PrefData(const PrefData&) = delete;
    PrefData& operator=(const PrefData&) = delete;

    const T& Value() const { return data; }
    const T& operator()() const { return data; }

    void SetValue(T value) {
        if (NeedsWrite(value)) detail::PrefStorage<T>::Set(key, value);
        data = std::move(value);
        onChange();
    }
    void operator=(T value) { SetValue(std::move(value)); }
    void operator+=(const T& amount) { SetValue(data + amount); }

    /// Writes the value that is held, which may be the default.
    void Save() const { detail::PrefStorage<T>::Set(key, data); }

    /// Changes a list or record in place and stores it: `names.Edit([&](auto& list) { list.push_back(name); })`.
    template <std::invocable<T&> Change>
    void Edit(Change change) {
        T value = data;
        change(value);
        SetValue(std::move(value));
    }

    /// Removes the key from the store and holds an empty value.
    void Delete() {
        UPlayerPrefs::DeleteKey(key);
        data = {};
        onChange();
    }

    /// Raised after every assignment, also of an equal value.
    Signal<> onChange;

private:
    bool NeedsWrite(const T& value) const {
        if constexpr (Write == PrefWrite::WhenChanged) return value != data;
        return true;
    }

    std::string key;
    T data;
};

using IntPrefData = PrefData<int, PrefWrite::WhenChanged>;
using BoolPrefData = PrefData<bool, PrefWrite::WhenChanged>;
using StringPrefData = PrefData<std::string>;
using FloatPrefData = PrefData<float>;
using DoublePrefData = PrefData<double>;
using DatePrefData = PrefData<LocalTime>;
/// Stored as CBOR in Base64.
template <class T>
using ObjectPrefData = PrefData<T>;

}  // namespace pemmle
