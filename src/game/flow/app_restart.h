// Rather than patch its state after a long absence or a change of progress, the game restarts itself in place.
#pragma once

#include <string>

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "framework/commands/command_binder.h"

namespace pemmle {

/// Tears the game down and loads the first scene again. While a restart is under way, another does nothing.
class AppRestartCommand : public ICommand {
public:
    void Execute() override;
};

/// Watches the player leave and come back, and scenes load.
class AppResetDataManager : public Component {
protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool focused) override;

private:
    void OnSceneLoaded(const std::string& scene);

    UtcTime playergoHomeDateTime;
};

namespace AppSDK {

/// Adds the scene switcher and, a frame later, the watcher of focus and scenes.
Routine Init();

}  // namespace AppSDK

}  // namespace pemmle
