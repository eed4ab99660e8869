// Numbers as the player reads them.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace pemmle {

/// "1,240". Less than nothing shows as "0".
inline std::string AmountText(int amount) {
    return fmt::to_string(fmt::group_digits(static_cast<unsigned>(std::max(amount, 0))));
}

}  // namespace pemmle
