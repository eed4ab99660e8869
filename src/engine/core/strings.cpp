/*
 * Handles text as bytes or as UTF-8, with letter case and blanks defined here for ASCII alone.
 * `TakeCharacter` is the one decoder: `DecodeUtf8` and `FirstCharacters` both step through it, so
 * they agree on what counts as a character, broken sequences included. `BreakLines` builds on
 * `Split`, `SplitWords` and that count. The functions share no state and return new strings,
 * except `Trim`, whose result is a view into the caller's text.
 */
#include "engine/core/strings.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace pemmle {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr char32_t kReplacement = 0xFFFD;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Leads below 0xC2 are stray continuation bytes or could only start an overlong form; those
    // above 0xF4 would go past U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;
    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for one, two or three
    // following bytes.
    char32_t character = lead & (0x3F >> following);
    for (; following > 0; --following) {
        // The byte that breaks the sequence is left in the text and read as the next character: E2
        // 41 gives U+FFFD, then "A".
        if (text.empty() || !IsContinuation(text.front())) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string_view Trim(std::string_view text) {
    // For a text of blanks alone the search gives `npos`, which `min` turns into the whole length.
    // The search below then gives `npos` too, and adding one wraps it to 0, so the result is
    // empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` is found at every position without moving on, so it must end the loop at
    // once. Replaced text is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    // Trimming first makes the text start with a word, so each round takes at least one byte and
    // the loop ends.
    while (!(text = Trim(text)).empty()) {
        words.emplace_back(text.substr(0, text.find_first_of(kBlanks)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (char32_t character : text) {
        int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The lead byte carries the highest bits and the loop below adds six at a time: U+20AC has
        // two following bytes and becomes E2 82 AC.
        bytes += static_cast<char>(kLeads[following] | character >> 6 * following);
        while (following-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return bytes;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    // What `TakeCharacter` left over tells how many bytes were taken, so the original bytes are
    // copied, even broken ones.
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::string BreakLines(std::string_view text, std::size_t width) {
    std::string broken;
    for (const std::string& line : Split(text, '\n')) {
        if (!broken.empty()) broken += '\n';
        std::size_t lineLength = 0;
        for (const std::string& word : SplitWords(line)) {
            const std::size_t wordLength = DecodeUtf8(word).size();
            // The 1 is the space before the word. At width 5, "ab cd ef" fits "cd" exactly (2 + 1
            // + 2) and moves "ef" to a new line. Runs of blanks within a line shrink to one space.
            if (lineLength > 0 && lineLength + 1 + wordLength > width) {
                broken += '\n';
                lineLength = 0;
            } else if (lineLength > 0) {
                broken += ' ';
                ++lineLength;
            }
            broken += word;
            lineLength += wordLength;
        }
    }
    return broken;
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with `malloc`, hence `free`; when demangling fails it is
    // null and the raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                     std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (std::string_view scope : {"(anonymous namespace)::", "pemmle::", "std::"}) name = ReplaceAll(name, scope, "");
    return name;
}

}  // namespace pemmle
