/*
 * Cuts a text of keys at its semicolons and reads each piece from the outside in: the time before
 * the first colon, then an ease at the end, and what is left as the value, still as text.
 */
#include "engine/motion/keyframes.h"

#include <fmt/format.h>

#include <stdexcept>

namespace pemmle {
namespace {

KeyText ReadKey(std::string_view text, bool alone) {
    KeyText key;
    std::size_t colon = text.find(':');
    auto time = colon == text.npos ? std::nullopt : ParseNumber<float>(text.substr(0, colon));
    // Only a lone piece may lack a readable time. It then keeps time 0, and a colon in it stays
    // part of the value.
    if (time ? *time < 0 : !alone) throw std::invalid_argument(fmt::format("\"{}\" is not \"time: value\"", text));
    if (time) {
        key.time = *time;
        text = Trim(text.substr(colon + 1));
    }
    // The last word is cut off only if it names an ease, so a value may itself contain blanks.
    if (std::size_t blank = text.rfind(' '); blank != text.npos) {
        key.ease = ParseEnum<Ease>(text.substr(blank + 1));
        if (key.ease) text = Trim(text.substr(0, blank));
    }
    key.value = text;
    return key;
}

}  // namespace

std::vector<KeyText> SplitKeys(std::string_view text) {
    std::vector<std::string> pieces = Split(text, ';');
    std::vector<KeyText> keys;
    keys.reserve(pieces.size());
    for (const std::string& piece : pieces) keys.push_back(ReadKey(Trim(piece), pieces.size() == 1));
    // Equal times pass, which lets a value jump at that moment.
    if (!std::ranges::is_sorted(keys, {}, &KeyText::time)) {
        throw std::invalid_argument(fmt::format("the times in \"{}\" go backwards", text));
    }
    return keys;
}

}  // namespace pemmle
