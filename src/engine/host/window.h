// The desktop window, and the real-time loop that runs the game in it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace pemmle {

struct WindowOptions {
    std::string title;
    /// Zero picks a portrait size that suits the display.
    Vec2 size;
    /// A sprite's address. When there is no such picture the window has no icon.
    std::string icon;
};

class Window {
public:
    /// Opens the window and sets the screen's size. Throws when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Steps and draws frames until the window is closed or the game asks to quit. The caller then shuts the loop down.
    void Run();

private:
    class Host;
    std::unique_ptr<Host> host;
};

/// A desktop message box, shown without a window of its own, for what the player must know when the game has no frame
/// to show it in: why it could not start, or what went wrong as it ended. It waits for the player.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace pemmle
