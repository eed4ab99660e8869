/*
 * Makes ids equal only to their own copies, by an atomic process-wide count.
 */
#include "engine/core/action.h"

#include <atomic>

namespace pemmle {

ActionId ActionId::Unique(const Tracked* owner) {
    static std::atomic<std::uintptr_t> serial = 0;
    constexpr auto kNoMethod = ~std::uintptr_t{0};
    return {owner, {++serial, kNoMethod}};
}

}  // namespace pemmle
