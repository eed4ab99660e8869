// Aids for developers. Nothing in the game's own scenes uses the components.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace pemmle {

/// Put it into a scene to start that scene with given coins and progress.
class DevelopmentOnly : public Component {
public:
    /// Tutorial cells show their letters from the start.
    static inline bool lettershown = false;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    bool TotalSwitch = false;
    std::optional<int> ruby, worldValue, subWorldValue, levelValue;
    bool lettershow = false;
};

/// Holds a scene's release and test switches.
class ConsoleManager : public Component {
public:
    /// Empty in a scene without one.
    static Ref<ConsoleManager> Instance();
    /// Sets the switches from the kind of build.
    void Init();

    bool AppIsRelease = true;
    bool UseTestURL = false;
};

/// A stopwatch that writes to the log.
namespace NETSubTimeUtils {
void StopWatchStart();
void StopWatchRecord(std::string_view recordStr);
void StopWatchStop();
}  // namespace NETSubTimeUtils

}  // namespace pemmle
