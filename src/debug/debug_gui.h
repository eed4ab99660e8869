// Dear ImGui, fed and drawn through the engine, above the whole game.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pemmle {

/// A window of the debug tools. While any is visible the game gets no input, and the back key hides them all.
class GuiWindow : public Component {
public:
    /// A control that was on screen in the last frame, for the driver.
    struct Item {
        std::string label;
        Vec2 world;
    };
    static const std::vector<Item>& Items();

    /// Its ImGui calls, between `Begin` and `End`. These must not throw: post work that might.
    virtual void Lay() = 0;

    bool visible = false;
    const char* title;

protected:
    explicit GuiWindow(const char* title) : title(title) {}
    void OnCreate() override;

    /// Lists the control that was just laid among the `Items`.
    static void Note(const char* label);
    /// A noted button, by default of the full width, that runs `action` in the next frame.
    static void ActionButton(const char* label, const Action<>& action, Vec2 size = {-1, 0});
};

}  // namespace pemmle
