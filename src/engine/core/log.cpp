#include <execinfo.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log_output.h"
#include "engine/core/strings.h"

namespace pemmle {
namespace {

constexpr std::size_t kMaxFileSize = 1u << 20;
constexpr std::size_t kOlderFiles = 1;
constexpr std::size_t kMaxLineLength = 16u << 10;
/// Other threads go on logging while frames stand still in the background.
constexpr std::size_t kMaxPending = 1000;
/// Enough for every distinct trouble of one launch; a flood of them would only bury the first.
constexpr std::size_t kMaxToldPlayer = 8;
/// Enough to see past the logging functions to the code that logged, and a good way up from there.
constexpr int kMostCallers = 32;
constexpr std::array kLevelNames{"debug", "info", "warning", "error", "exception"};

const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<bool> keepCallStacks = false;
std::atomic<bool> debugLines = false;

struct Output {
    std::mutex mutex;
    std::unique_ptr<spdlog::logger> file;
    bool verbose = false;
    std::vector<LogEntry> pending;
    std::vector<Log::Told> toldPlayer;
    /// The troubles told since the last good news.
    std::vector<std::string> troubles;

    // Main thread only.
    Signal<const LogEntry&> written;
    bool notifying = false;
};

/// Never destroyed, so that destructors may log while the program ends.
Output& TheOutput() {
    static auto* output = new Output;
    return *output;
}

void Notify(const LogEntry& entry) {
    Output& output = TheOutput();
    if (std::exchange(output.notifying, true)) return;
    output.written(entry);
    output.notifying = false;
}

/// Not inlined, so that the frames it leaves out are its own and its caller's.
[[gnu::noinline]] LogEntry EntryOf(LogLevel level, std::string message) {
    LogEntry entry{level, std::move(message), {}};
    if (!keepCallStacks) return entry;
    std::array<void*, kMostCallers> frames;
    const int count = backtrace(frames.data(), kMostCallers);
    constexpr int kOwnFrames = 2;
    if (count > kOwnFrames) entry.callers.assign(frames.begin() + kOwnFrames, frames.begin() + count);
    return entry;
}

void Record(const LogEntry& entry, bool forPlayer) {
    Output& output = TheOutput();
    const bool onMainThread = std::this_thread::get_id() == mainThread;
    const std::string plain = Log::WithoutColorTags(std::string_view(entry.message).substr(0, kMaxLineLength));
    const std::string line = fmt::format("[{}] {}", kLevelNames.at(static_cast<std::size_t>(entry.level)), plain);
    {
        std::scoped_lock lock(output.mutex);
        if (output.file) output.file->info(line);
        if (forPlayer) {
            std::fprintf(stderr, "%s\n", plain.c_str());
        } else if (output.verbose || entry.level == LogLevel::Exception) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        if (!onMainThread && output.pending.size() < kMaxPending) output.pending.push_back(entry);
    }
    if (onMainThread) Notify(entry);
}

void ReplaceFile(std::unique_ptr<spdlog::logger> file) {
    std::scoped_lock lock(TheOutput().mutex);
    TheOutput().file = std::move(file);
}

}  // namespace

std::string ExceptionText(const std::exception& error) {
    return fmt::format("{}: {}", TypeName(typeid(error)), error.what());
}

bool Log::Writes(LogLevel level) {
    return level != LogLevel::Debug || debugLines;
}

void Log::WriteDebugLines(bool on) {
    debugLines = on;
}

void Log::Write(LogLevel level, std::string message) {
    if (!Writes(level)) return;
    Record(EntryOf(level, std::move(message)), false);
}

void Log::Exception(const std::exception& error) {
    Write(LogLevel::Exception, ExceptionText(error));
}

void Log::TellPlayer(std::string message, Telling how) {
    {
        std::scoped_lock lock(TheOutput().mutex);
        std::vector<std::string>& troubles = TheOutput().troubles;
        if (how == Telling::InPassing) troubles.clear();
        if (how == Telling::OncePerTrouble) {
            if (std::ranges::find(troubles, message) != troubles.end()) return;
            troubles.push_back(message);
        }
    }
    Record(EntryOf(LogLevel::Error, message), true);
    std::scoped_lock lock(TheOutput().mutex);
    std::vector<Told>& told = TheOutput().toldPlayer;
    if (told.size() == kMaxToldPlayer) told.erase(told.begin());
    told.push_back({std::move(message), how});
}

std::vector<Log::Told> Log::TakeToldPlayer() {
    std::scoped_lock lock(TheOutput().mutex);
    return std::exchange(TheOutput().toldPlayer, {});
}

bool Log::HasToldPlayer() {
    std::scoped_lock lock(TheOutput().mutex);
    return !TheOutput().toldPlayer.empty();
}

Signal<const LogEntry&>& Log::Written() {
    return TheOutput().written;
}

void Log::SetVerbose(bool verbose) {
    std::scoped_lock lock(TheOutput().mutex);
    TheOutput().verbose = verbose;
}

void Log::KeepCallStacks(bool keep) {
    // The first walk loads the unwinder, which should not happen under the output's lock in another thread.
    if (keep) EntryOf(LogLevel::Info, {});
    keepCallStacks = keep;
}

std::string Log::WithoutColorTags(std::string_view text) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    std::string plain;
    plain.reserve(text.size());
    while (true) {
        const std::size_t tag = std::min(text.find(kOpen), text.find(kClose));
        plain += text.substr(0, tag);
        if (tag == text.npos) return plain;
        text.remove_prefix(tag);
        const std::size_t end = text.find('>');
        if (end == text.npos) return plain += text;
        text.remove_prefix(end + 1);
    }
}

void Log::OpenFile(const std::filesystem::path& file) {
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kMaxFileSize, kOlderFiles);
        auto logger = std::make_unique<spdlog::logger>("pemmle", std::move(sink));
        logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %v");
        logger->flush_on(spdlog::level::info);
        // A full disk is reported once, by the preference store, rather than for every line.
        logger->set_error_handler([](const std::string&) {});
        ReplaceFile(std::move(logger));
    } catch (const spdlog::spdlog_ex& error) {
        throw std::runtime_error(error.what());
    }
}

void Log::CloseFile() {
    ReplaceFile(nullptr);
}

void Log::DeliverPending() {
    std::vector<LogEntry> entries;
    {
        std::scoped_lock lock(TheOutput().mutex);
        entries.swap(TheOutput().pending);
    }
    for (const LogEntry& entry : entries) Notify(entry);
}

}  // namespace pemmle
