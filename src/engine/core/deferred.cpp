#include "engine/core/deferred.h"

#include <fmt/format.h>

#include <set>
#include <vector>

namespace pemmle::Deferred {
namespace {

/// One stretch of deferred code that this thread is running; the innermost is last.
struct Running {
    const char* what;
    std::string (*describe)(const void*);
    const void* subject;
    std::uint64_t serial;
    int allowances = 0;
};

#ifdef NDEBUG
bool guarding = false;
#else
bool guarding = true;
#endif

/// Made on first use, as the marks of other files' variables may come first.
std::set<std::string, std::less<>>& Held() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

thread_local std::vector<Running> running;
thread_local std::uint64_t serials = 0;

}  // namespace

void Guard(bool on) {
    guarding = on;
}

bool Guarding() {
    return guarding;
}

Later::Later(const char* what, std::string (*describe)(const void*), const void* subject) {
    running.push_back({what, describe, subject, ++serials});
}

Later::~Later() {
    running.pop_back();
}

Allowance::Allowance() {
    if (running.empty()) return;
    depth = running.size();
    serial = running.back().serial;
    ++running.back().allowances;
}

Allowance::~Allowance() {
    // Gone already when a routine waited since.
    if (depth > 0 && depth <= running.size() && running[depth - 1].serial == serial) --running[depth - 1].allowances;
}

HeldKeys::HeldKeys(std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) Held().emplace(key);
}

bool IsHeld(std::string_view key) {
    return Held().contains(key);
}

std::vector<std::string> AllHeld() {
    return {Held().begin(), Held().end()};
}

bool Inside() {
    return !running.empty() && running.back().allowances == 0;
}

void CheckStore(std::string_view what) {
    if (!guarding || !Inside()) return;
    const Running& code = running.back();
    std::string where = code.describe ? code.describe(code.subject) : std::string(code.what);
    throw StoreRefused(fmt::format("{} stored {}, which only the act that earns or spends it may store", where, what));
}

}  // namespace pemmle::Deferred
