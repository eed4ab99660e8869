// Keeps the summary of a level that is left unfinished, and reports once per install, when the classic play scene
// first loads, whether the player allows notifications.
#pragma once

#include <optional>
#include <string>

#include "analytics/datasdk/level_summary.h"
#include "engine/scene/component.h"

namespace pemmle {

/// The first scene holds one, which lasts until a restart. Nothing here throws.
class ReportHelper : public Component {
public:
    /// Stores a "main" or "daily" summary for the level on show. Does nothing when no word level is running.
    static void SaveLevelData(const LevelSummary& summary);
    /// The stored summary that goes with the active scene, with its level; none when there is none or it is unreadable.
    static std::optional<LevelSummary> GetSavedLevelValue();

protected:
    void OnCreate() override;

private:
    void OnSceneLoaded(const std::string& sceneName);

    static inline Ref<ReportHelper> instance;
};

}  // namespace pemmle
