#include "framework/logging/call_stack.h"

#include <execinfo.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>

#include "engine/core/strings.h"

namespace pemmle::LoggerHelper {

[[gnu::noinline]] std::string GetStacksInfo() {
    constexpr int kMostFrames = 128;
    constexpr int kOwnFrames = 2;
    void* frames[kMostFrames];
    int count = backtrace(frames, kMostFrames);
    std::unique_ptr<char*[], void (*)(void*)> lines(backtrace_symbols(frames, count), std::free);
    std::string text;
    for (int i = kOwnFrames; lines && i < count; ++i) text += fmt::format("{}\n", lines[i]);
    return text;
}

std::string GetStackInfo(std::source_location where) {
    // From "void pemmle::(anonymous namespace)::Pan::Load(int)" to its last two names.
    std::string signature = ReplaceAll(where.function_name(), "(anonymous namespace)::", "");
    signature = signature.substr(0, signature.find('('));
    signature.erase(0, signature.find_last_of(" *&") + 1);
    std::vector<std::string> names = Split(ReplaceAll(signature, "::", "."), '.');
    return fmt::format("{}.{}(): ", names.size() > 1 ? names[names.size() - 2] : "", names.back());
}

}  // namespace pemmle::LoggerHelper
