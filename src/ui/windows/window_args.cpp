/*
 * Reports a failed `Get`; the index is checked before the type is looked up, so a missing value is
 * named as \"missing\".
 */
#include "ui/windows/window_args.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/strings.h"

namespace pemmle {

void WindowArgs::ThrowBadRead(std::size_t index, const std::type_info& wanted) const {
    std::string found = index < values.size() ? TypeName(values[index].type()) : "missing";
    throw std::invalid_argument(
        fmt::format("window argument {} should be {} but is {}", index, TypeName(wanted), found));
}

}  // namespace pemmle
