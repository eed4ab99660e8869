/*
 * Turns dereferencing an empty `Ref` into a `std::logic_error` naming the handle's type.
 */
#include "engine/core/ref.h"

#include "engine/core/strings.h"

namespace pemmle {

void ThrowEmptyRef(const std::type_info& handleType) {
    throw std::logic_error("an empty " + TypeName(handleType) + " was used");
}

}  // namespace pemmle
