// The names of an enumeration's values, taken from the compiler so that no list has to be kept beside it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/strings.h"

namespace pemmle {

/// Values from 0 up to this are known by name. Specialise it for a longer enumeration.
template <class E>
inline constexpr int kEnumNameLimit = 32;

namespace detail {

template <auto Value>
constexpr std::string_view EnumeratorName() {
    std::string_view name = __PRETTY_FUNCTION__;  // "... Value = pemmle::Ease::Linear; ..." or "... = (pemmle::Ease)40"
    name.remove_prefix(name.find("Value = ") + 8);
    name = name.substr(0, name.find_first_of(";]"));
    name.remove_prefix(name.find_last_of(":)") + 1);
    return name[0] >= '0' && name[0] <= '9' ? std::string_view{} : name;
}

template <class E, int... Values>
constexpr auto EnumeratorNames(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}

template <class E>
inline constexpr auto kEnumNames = EnumeratorNames<E>(std::make_integer_sequence<int, kEnumNameLimit<E>>{});

}  // namespace detail

/// The value's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    int index = static_cast<int>(value);
    bool named = index >= 0 && index < kEnumNameLimit<E> && !detail::kEnumNames<E>[index].empty();
    return named ? std::string(detail::kEnumNames<E>[index]) : std::to_string(index);
}

/// The value of that name, ignoring case.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (int i = 0; i < kEnumNameLimit<E> && !name.empty(); ++i) {
        // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): only a value's own name is not empty
        if (EqualsIgnoringCase(detail::kEnumNames<E>[i], name)) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace pemmle
