// Lets the back key stand for a click on the button beside it, on screens that are not windows.
#include "engine/core/screen.h"
#include "engine/input/pointer.h"
#include "engine/widgets/button.h"
#include "framework/input/key_event_manager.h"

namespace pemmle {
namespace {

class BackKeyClick : public Component {
protected:
    void OnStart() override {
        KeyEventManager::AddBackPressListener(KeyEventManager::Priority::normal, {this, &BackKeyClick::OnBack});
    }

private:
    /// Only when a tap would reach the button, so that guides, locks and pages above it hold the key back too.
    bool OnBack() {
        if (HitMap().PressTargetAt(Screen::WorldToScreen(Object().WorldPosition())).Get() != &Object()) return false;
        Object().Get<Button>()->Click();
        return true;
    }
};
PEMMLE_COMPONENT(BackKeyClick);

}  // namespace
}  // namespace pemmle
