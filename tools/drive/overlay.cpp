// The `overlay` of `state`: the controls and console lines of the debug windows, which are not scene objects.
#include "debug/debug_gui.h"
#include "driver.h"

namespace pemmle::Drive {
namespace {

const StatePart overlay("overlay", [] {
    Json items = Json::array();
    for (const auto& item : GuiWindow::Items()) items.push_back(WithPixel({{"text", item.label}}, PixelOf(item.world)));
    return items;
});

}  // namespace
}  // namespace pemmle::Drive
