/*
 * Turns text into a document and back, and supplies the untemplated steps that the header's
 * templates recurse through. Reading starts in ReadText, and the callbacks return here for each
 * member and item until a scalar Read checks the type. A failure rises as JsonError and gains a
 * place at each level it passes. Writing starts in WriteText with a null document, where AddMember
 * and AddItem hand out null slots for the next value to fill.
 */
#include "framework/utils/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace pemmle {
namespace {

/// Copying and writing a document recurse, so text from outside may not nest without bound.
constexpr int kMaxDepth = 64;
/// Up to here a double holds every whole number.
constexpr double kLargestExactInteger = 9007199254740992.0;

void Expect(bool fits, std::string_view wanted, const Json& json) {
    if (!fits) throw JsonError(fmt::format("expected {}, found {}", wanted, json.type_name()));
}

/// Adds the place to an error on its way out.
template <class Place, class F>
void Within(const Place& place, F read) {
    // The outer level adds its place last and so stands first: a text as third item of "Counts"
    // gives "Counts: 2: expected a whole number, found string".
    try {
        read();
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", place, error.what()));
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            // The outermost value has depth 0, so a value inside 64 lists is accepted and one
            // inside 65 is not. JsonError is no Json::exception, so it passes the catch below
            // unchanged.
            if (depth > kMaxDepth) throw JsonError("nested too deeply");
            return true;
        });
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// An exact match wins wherever it stands, otherwise the first near one. With "ID" before "id",
// asking for "id" gives the second and "Id" the first. The pointer leads into the document and
// lasts only while that is unchanged.
const Json* FindMember(const Json& json, std::string_view name) {
    if (!json.is_object()) return nullptr;
    const Json* nearMatch = nullptr;
    for (const auto& [key, member] : json.get_ref<const Json::object_t&>()) {
        if (key == name) return &member;
        if (!nearMatch && EqualsIgnoringCase(key, name)) nearMatch = &member;
    }
    return nearMatch;
}

namespace json_detail {

bool IsNull(const Json& json) {
    return json.is_null();
}

void Read(const Json& json, bool& value) {
    Expect(json.is_boolean(), "true or false", json);
    value = json.get<bool>();
}

void Read(const Json& json, double& value) {
    Expect(json.is_number(), "a number", json);
    value = json.get<double>();
}

void Read(const Json& json, std::string& value) {
    if (json.is_null()) return;
    Expect(json.is_string(), "a text", json);
    value = json.get<std::string>();
}

void Read(const Json& json, Json& value) {
    value = json;
}

std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::uint64_t highest) {
    Expect(json.is_number(), "a whole number", json);
    if (json.is_number_float()) {
        double number = json.get<double>();
        // Takes 3.0 and 1e3 but not 3.5. The limit also keeps the conversion below within the
        // range of 64 bits.
        Expect(number == std::trunc(number) && std::abs(number) <= kLargestExactInteger, "a whole number", json);
    }
    auto number = json.get<std::int64_t>();
    // An unsigned number past the signed range turns negative when converted: 18446744073709551615
    // becomes -1, which a signed type would otherwise accept.
    bool wrapped = json.is_number_unsigned() && number < 0;
    // A plain comparison would make -5 unsigned and find it above 127; cmp_greater compares the
    // real values.
    if (wrapped || number < lowest || std::cmp_greater(number, highest)) {
        throw JsonError(json.dump() + " is out of range");
    }
    return number;
}

void ExpectObject(const Json& json) {
    Expect(json.is_object(), "an object", json);
}

void ReadItems(const Json& json, const std::function<void(const Json&)>& read) {
    Expect(json.is_array(), "a list", json);
    for (std::size_t i = 0; i < json.size(); ++i) Within(i, [&] { read(json[i]); });
}

void ReadMembers(const Json& json, const std::function<void(const std::string&, const Json&)>& read) {
    ExpectObject(json);
    for (const auto& member : json.items()) Within(member.key(), [&] { read(member.key(), member.value()); });
}

void ReadMember(const Json& json, std::string_view name, const std::function<void(const Json&)>& read) {
    if (const Json* member = FindMember(json, name)) Within(name, [&] { read(*member); });
}

// The document lives only until the callback returns, so the callback must copy what it wants to
// keep.
void ReadText(std::string_view text, const std::function<void(const Json&)>& read) {
    read(ParseJson(text));
}

void Write(Json& json, bool value) {
    json = value;
}

void Write(Json& json, std::int64_t value) {
    json = value;
}

void Write(Json& json, float value) {
    // By way of its shortest text, or 0.1f would come out as 0.10000000149011612.
    json = ParseNumber<double>(fmt::format("{}", value)).value_or(value);
}

void Write(Json& json, double value) {
    json = value;
}

void Write(Json& json, const std::string& value) {
    json = value;
}

void Write(Json& json, const Json& value) {
    json = value;
}

// Called before any item is added, so an empty list is written as [] and not as null.
void MakeArray(Json& json) {
    json = Json::array();
}

void MakeObject(Json& json) {
    json = Json::object();
}

// The next addition may move the items, so each one must be filled before another is added.
Json& AddItem(Json& json) {
    return json.emplace_back();
}

// A new member starts as null, which is what an empty optional leaves behind. A name already
// present gives its existing member, so a second write replaces the value in place.
Json& AddMember(Json& json, std::string_view name) {
    return json[std::string(name)];
}

std::string WriteText(const std::function<void(Json&)>& write) {
    Json json;
    write(json);
    return DumpJson(json);
}

}  // namespace json_detail
}  // namespace pemmle
