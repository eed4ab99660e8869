/*
 * Builds the testers' panel from one table, in which each row pairs a category and a name with a
 * note, an action, a switch or a number. `Lay` walks the table every frame and lets the type held
 * by the row pick the `LayControl` overload. Switches and numbers are read and written through
 * function pairs, so the panel keeps no copy that could go stale. `Init` creates the overlay and
 * keeps it when scenes change.
 */
#include "debug/debug_overlay.h"

#include <imgui/imgui.h>

#include <variant>

#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "debug/debug_gui.h"
#include "engine/input/input.h"
#include "engine/layout/layout.h"
#include "engine/loop.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "events/daily/daily_challenge_data.h"
#include "events/daily/daily_records.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/framework_const.h"
#include "framework/runtime/loom.h"
#include "game/flow/scene_load_manager.h"
#include "monetization/ads/ad_util.h"
#include "online/platform_util.h"

namespace pemmle {
namespace {

constexpr Key kOptionsKey = Key::F12;
constexpr float kQuitDelay = 1;

struct Switch {
    bool (*get)();
    void (*set)(bool);
};

// The limits are applied by `LayControl`, not by `set`. A row that leaves them out accepts the
// whole range of int.
struct Number {
    int (*get)();
    void (*set)(int);
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
};

using Run = void (*)();

struct Option {
    const char* category;
    const char* name;
    /// Without a control, the name is shown as a note.
    std::variant<std::monostate, Run, Switch, Number> control{};
};

// May throw because `ActionButton` posts it: it runs outside the ImGui frame, which an exception
// would leave unfinished.
void ThrowException() {
    throw std::runtime_error("test Exception");
}
void ForceExit() {
    Ref<SceneObject>()->SetActive(false);
}

/// In real seconds, whatever the time scale has been set to.
Routine QuitAfter(float seconds) {
    co_await RealSeconds(seconds);
    Loop::RequestQuit();
}

// Returns at once. The run goes on for `kQuitDelay`, one second, before the routine asks it to
// end.
void ClearCache() {
    Prefs::DeleteAll();
    Prefs::Close();  // what the game writes while it ends stays in memory
    Loom::Current()->StartRoutine(QuitAfter(kQuitDelay));
}

void LoadScene(const char* name) {
    // Without a load manager the request is dropped.
    if (auto loader = AppFacade::GetSceneLoadManager()) loader->LoadSceneAsync(name);
}

void Daily() {
    DailyRecords::PlayerFirstPlayDaily();
    // Set before the load is requested, so that the scene finds the mode already in place.
    DataManager::LevelData().gameMode = GameMode::Daily;
    LoadScene(SceneNames::kDaily);
}

int adId = 0;
int houseId = 0;

// Rows of one category must stand together, or its heading is laid twice. The names also serve as
// ImGui's IDs, so two controls must not share one.
const Option kOptions[] = {
    {"Key Map", "F12  Options\n`  Console\nEsc  Close"},
    {"SDK Test", "抛出异常", &ThrowException},
    {"SDK Test", "广告测试", &ADUtil::ShowTestTool},
    {"SDK Test", "闪退", &ForceExit},
    {"SDK Test", "广告ID", Number{[] { return adId; }, [](int value) { adId = value; }}},
    {"SDK Test", "Test scene", +[] { LoadScene("TestScene"); }},
    {"数据", "正式服", Switch{&PlatformUtil::ForceRelease, &PlatformUtil::SetForceRelease}},
    {"数据", "清除存档", &ClearCache},
    {"数据", "移除广告",
     Switch{[] { return DataManager::PlayerData().IsRemoveAd(); },
            [](bool on) { DataManager::PlayerData().IsRemoveAd = on; }}},
    {"数据", "房间编号", Number{[] { return houseId; }, [](int value) { houseId = value; }, 0, 3}},
    {"数据", "每日挑战日期",
     Number{[] { return DailyChallengeData::OffsetDay; }, [](int days) { DailyChallengeData::OffsetDay = days; }, -999,
            999}},
    {"每日挑战", "每日挑战", &Daily},
};

class DebugOverlayOptions : public GuiWindow {
public:
    DebugOverlayOptions() : GuiWindow("Options") {}

    void Lay() override {
        std::string_view category;
        for (const Option& option : kOptions) {
            // `exchange` stores this row's category and returns the one before, so a heading goes
            // above the first row and wherever the category changes. The string_view makes this a
            // comparison of text, not of pointers.
            if (std::exchange(category, option.category) != option.category) LayHeading(option.category);
            std::visit([&](const auto& control) { LayControl(option.name, control); }, option.control);
        }
    }

private:
    void Update() override {
        // Reads past the shield that the open panel puts up, so the same key closes it again.
        if (Input::Unshielded().Has(kOptionsKey)) visible = !visible;
    }

    static void LayHeading(const char* text) {
        ImGui::Spacing();
        ImGui::TextColored({Colors::kGold.r, Colors::kGold.g, Colors::kGold.b, 1}, "%s", text);
        ImGui::Separator();
    }

    static void LayControl(const char* name, std::monostate) { ImGui::TextUnformatted(name); }

    /// The panel makes way for whatever the action shows.
    void LayControl(const char* name, Run run) {
        ActionButton(name, {this, [this, run] {
                                // Hidden first, so that the panel is gone even if the action
                                // throws.
                                visible = false;
                                run();
                            }});
    }

    static void LayControl(const char* name, const Switch& control) {
        // The checkbox edits a local copy and returns true only in the frame of the press, so
        // `set` is not called on the others.
        if (bool value = control.get(); ImGui::Checkbox(name, &value)) control.set(value);
        Note(name);
    }

    static void LayControl(const char* name, const Number& control) {
        if (int value = control.get(); ImGui::InputInt(name, &value))
            control.set(std::clamp(value, control.min, control.max));
    }
};
PEMMLE_COMPONENT(DebugOverlayOptions);

}  // namespace

void DebugOverlay::Init() {
    static Ref<SceneObject> overlay;
    // Calls made while the overlay exists do nothing, so there is never a second panel answering
    // the same key.
    if (overlay || PlatformUtil::GetAppIsRelease(/*ignoreForce=*/true)) return;
    overlay = Instantiate(Assets::Load<Layout>("DebugOverlay"));
    Scenes::KeepAcrossScenes(*overlay);
}

}  // namespace pemmle
