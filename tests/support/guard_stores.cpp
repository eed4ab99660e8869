// Linked into every test program: the tests run with the guard on what deferred code stores, as the driver does.
#include "engine/core/deferred.h"

namespace {

[[maybe_unused]] const bool guarding = [] {
    pemmle::Deferred::Guard(true);
    return true;
}();

}  // namespace
