// The values that an opener hands to a window.
#pragma once

#include <any>
#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace pemmle {

/// Any values, in order: `{DialogData{.coin = 25}, "shop", true}`. Every kind of text is kept as a `std::string`;
/// anything else is read as exactly the type it was given as.
class WindowArgs {
public:
    WindowArgs() = default;
    template <class... Values>
    requires(!std::same_as<Values, WindowArgs> && ...) WindowArgs(Values... each) { (Add(std::move(each)), ...); }

    std::size_t Count() const { return values.size(); }

    /// Null when the value is missing or of another type.
    template <class T>
    const T* Find(std::size_t index) const {
        return index < values.size() ? std::any_cast<T>(&values[index]) : nullptr;
    }

    /// Throws when the value is missing or of another type.
    template <class T>
    const T& Get(std::size_t index) const {
        const T* value = Find<T>(index);
        if (!value) ThrowBadRead(index, typeid(T));
        return *value;
    }

private:
    template <class T>
    void Add(T value) {
        if constexpr (std::convertible_to<T, std::string_view>) {
            values.emplace_back(std::string(value));
        } else {
            values.emplace_back(std::move(value));
        }
    }

    [[noreturn]] void ThrowBadRead(std::size_t index, const std::type_info& wanted) const;

    std::vector<std::any> values;
};

}  // namespace pemmle
