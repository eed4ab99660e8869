// Lists to and from texts, and a shuffle that can be repeated.
#pragma once

#include <fmt/format.h>

#include <random>
#include <stdexcept>

#include "engine/core/strings.h"

namespace pemmle {

namespace XUtils {

/// The pieces that are not blank, as numbers or as texts in upper case. Throws when a number is not one.
template <class T>
std::vector<T> BuildListFromString(std::string_view values, char split) {
    std::vector<T> items;
    for (const std::string& piece : Split(values, split)) {
        if (Trim(piece).empty()) continue;
        if constexpr (std::is_same_v<T, std::string>) {
            items.push_back(ToUpper(piece));
        } else {
            std::optional<T> number = ParseNumber<T>(piece);
            if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a number", piece));
            items.push_back(*number);
        }
    }
    return items;
}

std::string BuildStringFromCollection(const auto& values, char split) {
    return fmt::to_string(fmt::join(values, std::string_view(&split, 1)));
}

}  // namespace XUtils

namespace GameExtensions {

/// The same seed gives the same order. Unlike `Random::Shuffle`, it leaves the game's chance untouched.
template <class T>
void Shuffle(std::vector<T>& items, std::uint32_t seed) {
    std::mt19937_64 generator(seed);
    for (std::size_t left = items.size(); left > 1; --left) std::swap(items[generator() % left], items[left - 1]);
}

void Times(int count, auto&& action) {
    for (int i = 0; i < count; ++i) action();
}

}  // namespace GameExtensions

namespace MethodExtension {

inline std::string tostring(std::string_view text) {
    return fmt::format("Extension output: {}", text);
}

}  // namespace MethodExtension
}  // namespace pemmle
