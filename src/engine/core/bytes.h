// Reading and writing binary formats. Bytes travel in strings, and numbers have their least significant byte first.
#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pemmle {

/// Walks through bytes from outside. Every read past their end throws `std::out_of_range`.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    std::size_t Remaining() const { return rest.size(); }

    std::string_view Take(std::size_t count) {
        if (count > rest.size()) throw std::out_of_range("the data is cut short");
        std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <std::unsigned_integral Number>
    Number Read() {
        std::string_view bytes = Take(sizeof(Number));
        Number value = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) value |= Number{static_cast<unsigned char>(bytes[i])} << (8 * i);
        return value;
    }

private:
    std::string_view rest;
};

template <std::unsigned_integral Number>
void AppendNumber(std::string& bytes, Number value) {
    for (std::size_t i = 0; i < sizeof(Number); ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace pemmle
