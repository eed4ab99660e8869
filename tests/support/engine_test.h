// The fixture for tests that run the engine inside the test's own process, on a hand-stepped clock.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log_output.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/layout/layout.h"
#include "engine/loop.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"

namespace pemmle {

/// Mounts the shipped assets. A logged exception fails the test unless it was taken with `TakeExceptions`. Each test
/// ends with the preferences it stored forgotten, so the next one starts as a new player.
class EngineTest : public testing::Test, public Tracked {
protected:
    EngineTest() {
        using namespace std::chrono;
        Assets::Mount("assets");
        Random::Seed(1);
        Screen::SetSize({540, 960});  // the window a game starts in, whatever the test before made of it
        Time::UseSteppedClock(sys_days(2024y / March / 5) + 12h);
        Time::SetScale(1);
        Log::Written().Add({this, [this](const LogEntry& entry) {
                                if (entry.level == LogLevel::Exception) exceptions.push_back(entry.message);
                            }});
    }

    void TearDown() override {
        Loop::Shutdown();
        Prefs::Close();
        EXPECT_THAT(exceptions, testing::IsEmpty());
    }

    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) Loop::Step();
    }
    static void Pass(float seconds) { Frames(RoundToInt(seconds * Time::kFramesPerSecond)); }

    /// Live objects from a layout's text.
    static SceneObject& Build(std::string_view xml, Ref<SceneObject> parent = nullptr) {
        return Instantiate(ParseLayout(xml), parent);
    }

    std::vector<std::string> TakeExceptions() { return std::exchange(exceptions, {}); }

private:
    std::vector<std::string> exceptions;
};

/// Notes each change of focus that its object hears, in order.
class FocusSpy : public Component {
public:
    std::vector<bool> heard;

private:
    void OnFocus(bool focused) override { heard.push_back(focused); }
};

}  // namespace pemmle
