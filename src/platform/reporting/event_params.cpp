/*
 * Converts between ordered parameter lists and flat JSON objects, keeping null apart from an empty
 * text both ways.
 */
#include "platform/reporting/event_params.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace pemmle {

using nlohmann::ordered_json;

// Formatted as a float: 0.1f gives "0.1", where widening it to double first would give
// "0.10000000149011612".
EventParam::EventParam(std::string key, float value) : EventParam(std::move(key), fmt::to_string(value)) {}

EventParam::EventParam(std::string key, double value) : EventParam(std::move(key), fmt::to_string(value)) {}

EventParams operator+(EventParams first, const EventParams& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string FindParam(const EventParams& params, std::string_view key, std::string_view fallback) {
    // With duplicate keys the first one counts, even if it is null.
    auto found = std::ranges::find(params, key, &EventParam::key);
    return found != params.end() && found->value ? *found->value : std::string(fallback);
}

std::string ParamsToJson(const EventParams& params) {
    auto json = ordered_json::object();
    // A repeated key keeps its first place but takes the last value: a=1, b=2, a=3 gives
    // {"a":"3","b":"2"}.
    for (const auto& [key, value] : params) json[key] = value ? ordered_json(*value) : ordered_json();
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return json.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

std::optional<EventParams> ParamsFromJson(std::string_view text) {
    const auto json = ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    // A failed parse gives a discarded value, which isn't an object either, so one check covers
    // both.
    if (!json.is_object()) return std::nullopt;

    EventParams params;
    for (const auto& [key, value] : json.items()) {
        if (value.is_null()) {
            params.emplace_back(key, std::nullopt);
        } else {
            // 12 becomes "12" and true becomes "true", not the "True" that EventParam makes of a
            // bool.
            params.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
    return params;
}

}  // namespace pemmle
