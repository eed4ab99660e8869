// Notes each function of a program the first time that it runs, for the order in which a release lays out its code.
// Linked into every program of a build configured with PEMMLE_RECORD_CALLS, whose code calls in here at the entry of
// each function; scripts/order-functions plays such a build and turns what it noted into cmake/function-order.txt.
//
// With PEMMLE_RECORD_CALLS=FOLDER in its environment, a program writes FOLDER/NAME-PID.calls: the offsets from the
// start of the program of the functions it ran, as 64-bit numbers in the order of their first call. The file is
// mapped shared and written as the program goes, so a program that is killed leaves its record too.

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" const char __executable_start;

namespace {

constexpr std::size_t kMostFunctions = std::size_t{1} << 20;

std::atomic<std::size_t> noted{0};
std::uint64_t* calls = nullptr;

// Opens the record, once; answers whether there is one.
bool Open() {
    static const bool opened = [] {
        const char* folder = std::getenv("PEMMLE_RECORD_CALLS");
        char program[4096] = {};
        if (!folder || readlink("/proc/self/exe", program, sizeof program - 1) <= 0) {
            return false;
        }
        const char* name = std::strrchr(program, '/');
        char path[8192];
        std::snprintf(path, sizeof path, "%s/%s-%d.calls", folder, name ? name + 1 : program, int(getpid()));
        const int file = open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (file < 0 || ftruncate(file, kMostFunctions * sizeof *calls) != 0) {
            return false;
        }
        void* mapped = mmap(nullptr, kMostFunctions * sizeof *calls, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        close(file);
        if (mapped == MAP_FAILED) {
            return false;
        }
        calls = static_cast<std::uint64_t*>(mapped);
        return true;
    }();
    return opened;
}

}  // namespace

// Each function has a guard: not zero until it has been noted. Without a record, none is ever noted.
extern "C" void __sanitizer_cov_trace_pc_guard_init(std::uint32_t* start, std::uint32_t* stop) {
    const std::uint32_t armed = Open() ? 1 : 0;
    for (std::uint32_t* guard = start; guard < stop; ++guard) {
        *guard = armed;
    }
}

extern "C" void __sanitizer_cov_trace_pc_guard(std::uint32_t* guard) {
    if (!*guard) {
        return;
    }
    *guard = 0;
    // Two threads may both note a function that they enter at once: the reader keeps its first place.
    const std::size_t at = noted.fetch_add(1, std::memory_order_relaxed);
    if (at < kMostFunctions) {
        const auto inside = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
        calls[at] = inside - reinterpret_cast<std::uintptr_t>(&__executable_start);
    }
}
