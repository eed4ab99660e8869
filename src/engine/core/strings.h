// Plain text handling that does not depend on the device's locale.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace pemmle {

/// ASCII letters only; other bytes stay.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces: "a,,b" gives three and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
/// The runs of text between blanks.
std::vector<std::string> SplitWords(std::string_view text);

/// The number that `text` is, blanks around it aside; none when it is anything else or out of range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Broken sequences become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// The first `count` characters; never splits one.
std::string FirstCharacters(std::string_view text, std::size_t count);
/// The text with its lines broken at blanks so that none is longer than `width` characters, for a place that does
/// not wrap text itself. Its own line breaks stay, and a word longer than a line is left whole on a line of its own.
std::string BreakLines(std::string_view text, std::size_t width);

/// A type's name as written in code, without namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace pemmle
