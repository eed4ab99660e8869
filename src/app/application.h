// One launch of the game, without a window or a clock: whoever hosts it steps the frames.
#pragma once

#include <memory>

#include "app/options.h"

namespace pemmle {

class EmbeddedBackend;
class FolderLock;

class Application {
public:
    /// Opens the assets, the settings, the data folder, the log, the preferences and the backend. No game code runs
    /// yet. Throws, with one line for the player, when the game cannot start.
    explicit Application(Options options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Quits as a player would: runs the quit hooks and writes the preferences.
    ~Application();

    /// Opens the sound device. A launch that never calls this is silent.
    void EnableSound();
    /// Asks for the first scene, which the next frames bring in.
    void Start();

private:
    /// The log file in the data folder. Without one the game goes on, and says so.
    void OpenLog();
    /// The backend inside the game. When it cannot keep its data, the player is told, and the game goes on without it.
    void StartBackend();

    Options options;
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<EmbeddedBackend> backend;
};

}  // namespace pemmle
