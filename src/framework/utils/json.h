// Reading and writing JSON. A struct lists its members once, in the order they are written:
//
//     struct Reward {
//         int id = 0;
//         std::vector<int> counts;
//
//         void Describe(JsonFields& fields) {
//             fields("Id", id);
//             fields("Counts", counts);
//         }
//     };
//     Reward reward = FromJson<Reward>(text);
//     std::string again = ToJson(reward);
//
// Reading ignores the case of names and skips unknown members. An absent member keeps its default, and so does a text,
// list or struct that is null. A value of the wrong type is a `JsonError` that says where it is.
//
// A member can be bool, a number, an enum (as its number), std::string, a struct with `Describe`, a raw `Json`, or a
// std::optional, std::shared_ptr, std::vector or std::map (by text or by number) of these.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace pemmle {

/// A document whose members keep their order. Include <nlohmann/json.hpp> to work with one directly.
using Json = nlohmann::ordered_json;

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws `JsonError` when the text is not JSON.
Json ParseJson(std::string_view text);
/// Compact. Broken UTF-8 is replaced rather than refused.
std::string DumpJson(const Json& json);
/// The member of that name, or else one that differs only in case. Null when there is none or `json` is no object.
const Json* FindMember(const Json& json, std::string_view name);

template <class T>
void ReadJson(const Json& json, T& value);
template <class T>
void WriteJson(Json& json, const T& value);

// Everything that needs the JSON library is behind these, which keeps its templates out of the callers' builds.
namespace json_detail {

bool IsNull(const Json& json);
void Read(const Json& json, bool& value);
void Read(const Json& json, double& value);
void Read(const Json& json, std::string& value);
void Read(const Json& json, Json& value);
std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::uint64_t highest);
void ExpectObject(const Json& json);
void ReadItems(const Json& json, const std::function<void(const Json&)>& read);
void ReadMembers(const Json& json, const std::function<void(const std::string&, const Json&)>& read);
void ReadMember(const Json& json, std::string_view name, const std::function<void(const Json&)>& read);
void ReadText(std::string_view text, const std::function<void(const Json&)>& read);

void Write(Json& json, bool value);
void Write(Json& json, std::int64_t value);
void Write(Json& json, float value);
void Write(Json& json, double value);
void Write(Json& json, const std::string& value);
void Write(Json& json, const Json& value);
void MakeArray(Json& json);
void MakeObject(Json& json);
Json& AddItem(Json& json);
Json& AddMember(Json& json, std::string_view name);
std::string WriteText(const std::function<void(Json&)>& write);

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class Key>
Key ReadKey(const std::string& name) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return name;
    } else {
        if (auto number = ParseNumber<Key>(name)) return *number;
        throw JsonError("expected a whole number as the name");
    }
}

}  // namespace json_detail

/// What a struct's `Describe` talks to.
class JsonFields {
public:
    static JsonFields Reading(const Json& source) { return {&source, nullptr}; }
    static JsonFields Writing(Json& target) { return {nullptr, &target}; }

    /// An empty optional or pointer is written as null.
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (source) {
            json_detail::ReadMember(*source, name, [&](const Json& member) { ReadJson(member, value); });
        } else {
            WriteJson(json_detail::AddMember(*target, name), value);
        }
    }

    /// For an optional or a pointer that is left out when it is empty.
    template <class T>
    void IfPresent(std::string_view name, T& value) {
        if (source || value) (*this)(name, value);
    }

    bool IsReading() const { return source != nullptr; }

private:
    JsonFields(const Json* source, Json* target) : source(source), target(target) {}

    const Json* source;
    Json* target;
};

template <class T>
void ReadJson(const Json& json, T& value) {
    using namespace json_detail;
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
        Read(json, value);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        ReadJson(json, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        double number = 0;
        Read(json, number);
        value = static_cast<T>(number);
    } else if constexpr (kIs<T, std::optional>) {
        value.reset();
        if (!IsNull(json)) ReadJson(json, value.emplace());
    } else if constexpr (kIs<T, std::shared_ptr>) {
        value = IsNull(json) ? nullptr : std::make_shared<typename T::element_type>();
        if (value) ReadJson(json, *value);
    } else if (IsNull(json)) {
        return;
    } else if constexpr (kIs<T, std::vector>) {
        value.clear();
        ReadItems(json, [&](const Json& item) {
            typename T::value_type read{};
            ReadJson(item, read);
            value.push_back(std::move(read));
        });
    } else if constexpr (kIs<T, std::map>) {
        value.clear();
        ReadMembers(json, [&](const std::string& name, const Json& member) {
            ReadJson(member, value[ReadKey<typename T::key_type>(name)]);
        });
    } else {
        ExpectObject(json);
        auto fields = JsonFields::Reading(json);
        value.Describe(fields);
    }
}

template <class T>
void WriteJson(Json& json, const T& value) {
    using namespace json_detail;
    if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> || std::is_same_v<T, std::string> ||
                  std::is_same_v<T, Json>) {
        Write(json, value);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        Write(json, static_cast<std::int64_t>(value));
    } else if constexpr (kIs<T, std::optional> || kIs<T, std::shared_ptr>) {
        if (value) WriteJson(json, *value);
    } else if constexpr (kIs<T, std::vector>) {
        MakeArray(json);
        for (const typename T::value_type& item : value) WriteJson(AddItem(json), item);
    } else if constexpr (kIs<T, std::map>) {
        MakeObject(json);
        for (const auto& [key, member] : value) WriteJson(AddMember(json, fmt::to_string(key)), member);
    } else {
        MakeObject(json);
        auto fields = JsonFields::Writing(json);
        const_cast<T&>(value).Describe(fields);  // one `Describe` serves both ways; writing changes nothing
    }
}

/// Throws `JsonError` when the text is not JSON or does not fit a `T`.
template <class T>
T FromJson(std::string_view text) {
    T value{};
    json_detail::ReadText(text, [&](const Json& json) { ReadJson(json, value); });
    return value;
}

/// None where `FromJson` throws, and for the text "null". A blank text, such as a preference never stored, is none
/// without a parse: unwinding an error reads tables of the whole program in, which play has no other need of.
template <class T>
std::optional<T> TryFromJson(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    try {
        return FromJson<std::optional<T>>(text);
    } catch (const JsonError& error) {
        Log::Warning("{} cannot be read, and is taken as none: {}", TypeName(typeid(T)), error.what());
        return std::nullopt;
    }
}

template <class T>
std::string ToJson(const T& value) {
    return json_detail::WriteText([&](Json& json) { WriteJson(json, value); });
}

}  // namespace pemmle
