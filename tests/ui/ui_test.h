// The fixture for windows and pages: the shipped layouts beside those in tests/ui/layouts, and the back key. Each test
// starts as the game does after a restart: no window manager's state and no layout kept from an earlier test.
#pragma once

#include "data/assets/res_mgr.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "framework/engine/app_engine.h"
#include "framework/input/key_event_manager.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {

class UiTest : public EngineTest {
protected:
    UiTest() {
        // Another test's asset folder, now gone, may have answered for these addresses.
        ResMgr::ReleaseAll();
        for (const char* source : {"assets/layouts", "assets/sheets", "assets/art/ui", "tests/ui/layouts"}) {
            std::filesystem::copy(source, assets.Path(), std::filesystem::copy_options::recursive);
        }
        Assets::Mount(assets.Path());
        AppEngine::SKeyEventManager = keys;
        windows.Init();
    }

    void TearDown() override {
        windows.Shut();
        EngineTest::TearDown();
    }

    /// The object, in the middle of a canvas, after its first frame.
    static SceneObject& Show(const std::string& xml) {
        SceneObject& object = Build("<object><Canvas/>" + xml + "</object>").Child(0);
        Frames(2);
        return object;
    }

    /// Through the real pointer, at the middle of the object whose path ends so.
    static void Tap(std::string_view path) {
        Vec2 point = Screen::WorldToScreen(Scenes::Find(path)->WorldRect().Center());
        Input::FeedPointerDown(point);
        Input::FeedPointerUp(point);
        Frames(3);
    }

    /// The names of the windows that can be seen, topmost last.
    static std::vector<std::string> Visible() {
        std::vector<std::string> names;
        for (const auto& window : UIManager::VisibleWindows()) names.push_back(window->uiName);
        return names;
    }

    TempFolder assets;
    KeyEventManager keys;
    UIManager windows;
};

}  // namespace pemmle
