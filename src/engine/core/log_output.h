// Where log entries go: a bounded file that has everything, the terminal, and listeners on the main thread.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/log.h"

namespace pemmle {

struct LogEntry {
    LogLevel level;
    std::string message;
    /// The return addresses of the calls that led to it, innermost first, while `KeepCallStacks` is on.
    std::vector<void*> callers;
};

namespace Log {

/// Hears every entry on the main thread: at once, or at the next frame's start when another thread wrote it.
/// What a listener logs itself is written out, but not heard.
Signal<const LogEntry&>& Written();

/// How the window passes on what the player is told.
enum class Telling {
    Notice,     ///< a window that stays until the player has read it
    InPassing,  ///< good news, which a toast is enough for
    /// A notice of a trouble that fails several parts of the game, such as a disk that takes no writes, each of which
    /// tells it in the same words: told once, until the next good news.
    OncePerTrouble,
};

/// Something the player has to know, such as a full disk. It is logged as an error and always reaches the terminal,
/// and waits for the game's window to show it (see `TakeToldPlayer`).
void TellPlayer(std::string message, Telling how = Telling::Notice);

struct Told {
    std::string message;
    Telling how;
};
/// What the player was told and the window has not yet shown, oldest first. Only the latest few are kept.
std::vector<Told> TakeToldPlayer();
/// Whether something waits to be told to the player.
bool HasToldPlayer();

/// Whether standard error shows every entry that is written, as the file does. Off, it shows only exceptions and what
/// the player is told, so that a player's terminal is not filled with routine play.
void SetVerbose(bool verbose);

/// Whether entries carry their `callers`, which costs a walk up the stack for each. Off at the start.
void KeepCallStacks(bool keep);

/// The text without its <color=...> and </color> tags, as the file and the terminal show it.
std::string WithoutColorTags(std::string_view text);

/// Appends to `file` from now on. When it is full it replaces one older file beside it. Throws when the file cannot be
/// opened, and the log then goes on without one.
void OpenFile(const std::filesystem::path& file);
void CloseFile();

/// For the frame loop: hands the entries of other threads to the listeners.
void DeliverPending();

}  // namespace Log
}  // namespace pemmle
