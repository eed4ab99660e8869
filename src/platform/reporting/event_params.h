// The parameters of an analytics event: named texts that keep their order.
//
//     EventParams params{{"level", 12}, {"source", "shop"}};
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pemmle {

/// Numbers become their shortest decimal text and booleans "True" or "False". A null value differs from "".
struct EventParam {
    EventParam(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}
    EventParam(std::string key, const char* value) : key(std::move(key)), value(value) {}
    EventParam(std::string key, std::optional<std::string> value) : key(std::move(key)), value(std::move(value)) {}
    EventParam(std::string key, bool value) : EventParam(std::move(key), value ? "True" : "False") {}
    EventParam(std::string key, float value);
    EventParam(std::string key, double value);
    template <std::integral Number>
    EventParam(std::string key, Number value) : EventParam(std::move(key), std::to_string(value)) {}

    bool operator==(const EventParam&) const = default;

    std::string key;
    std::optional<std::string> value;
};

using EventParams = std::vector<EventParam>;

/// The first list followed by the second.
EventParams operator+(EventParams first, const EventParams& second);

/// The text under that key; the fallback when it is missing or null.
std::string FindParam(const EventParams& params, std::string_view key, std::string_view fallback = "");

/// A JSON object of texts.
std::string ParamsToJson(const EventParams& params);
/// None unless the text is a JSON object. Members that are not texts become their JSON text.
std::optional<EventParams> ParamsFromJson(std::string_view text);

}  // namespace pemmle
