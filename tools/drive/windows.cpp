// The windows and pages in the answer to `state`, topmost last.
#include "driver.h"
#include "ui/pages/page_manager.h"
#include "ui/windows/ui_manager.h"

namespace pemmle::Drive {
namespace {

Json WindowNames() {
    Json names = Json::array();
    for (const auto& window : UIManager::VisibleWindows()) names.push_back(window->uiName);
    return names;
}

Json PageNames() {
    Json names = Json::array();
    if (Ref<PageManager> navigator = PageManager::Existing()) {
        for (const auto& page : navigator->ActivePages()) names.push_back(page->Name());
    }
    return names;
}

const StatePart windows("windows", &WindowNames);
const StatePart pages("pages", &PageNames);

}  // namespace
}  // namespace pemmle::Drive
