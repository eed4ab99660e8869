#include "engine/core/allocator.h"

#include <malloc.h>

namespace pemmle::Allocator {
namespace {

// Each thread of glibc's allocator otherwise gets a pool of its own, and each keeps what its thread freed. The game's
// threads (sound, the network, loading, the embedded backend) are light, so one pool serves them all.
constexpr int kPools = 1;
// Fixed, so that glibc does not raise them as large blocks come and go: a bitmap freed goes back to the system at once
// instead of staying in the pool as a hole that the next, larger one cannot use.
constexpr int kLargeBlock = 128 << 10;
constexpr int kKeptAtTop = 256 << 10;

}  // namespace

void SetUp() {
    mallopt(M_ARENA_MAX, kPools);
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptAtTop);
}

void GiveBack() {
    malloc_trim(0);
}

}  // namespace pemmle::Allocator
