// Where log entries go: a bounded file that has everything, the terminal, and listeners on the main thread.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/action.h"
#include "engine/core/log.h"

namespace pemmle {

struct LogEntry {
    LogLevel level;
    std::string message;
};

namespace Log {

/// Hears every entry on the main thread: at once, or at the next frame's start when another thread wrote it.
/// What a listener logs itself is written out, but not heard.
Signal<const LogEntry&>& Written();

/// Something the player has to know, such as a full disk. It is logged as an error and always reaches the terminal.
void TellPlayer(std::string message);

/// The game logs routine chatter as errors, so unless this is on, standard error shows only exceptions and what the
/// player is told.
void SetVerbose(bool verbose);

/// Appends to `file` from now on. When it is full it replaces one older file beside it.
void OpenFile(const std::filesystem::path& file);
void CloseFile();

/// For the frame loop: hands the entries of other threads to the listeners.
void DeliverPending();

}  // namespace Log
}  // namespace pemmle
