/*
 * Keeps one guide for each type in a static map. Check opens a window when the level, the stored
 * step and the guide itself agree, then sets isChecking, which holds back further steps until
 * Finish clears it and moves the stored step on.
 */
#include "ui/guides/guide_mgr.h"

#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

bool IsStep(BaseGuide& guide, int index) {
    return index == guide.Index()() && index >= 0 && index < static_cast<int>(guide.Views().size());
}

}  // namespace

std::map<std::type_index, std::unique_ptr<BaseGuide>>& GuideMgr::dic() {
    static std::map<std::type_index, std::unique_ptr<BaseGuide>> guides;
    return guides;
}

BaseGuide* GuideMgr::Find(std::type_index type) {
    auto found = dic().find(type);
    return found == dic().end() ? nullptr : found->second.get();
}

bool GuideMgr::Check(std::type_index type, std::span<const int> indexes) {
    BaseGuide* guide = Find(type);
    if (!guide || DataManager::LevelData().CurrentAbsUnlockLevel() < guide->UnlockLevel()) return false;
    for (int index : indexes) {
        // IsStep comes before the guide's own Check and also keeps the index within Views for the
        // line that opens the window.
        if (guide->isChecking || !IsStep(*guide, index) || !guide->Check(index)) continue;
        guide->isChecking = true;
        UIManager::OpenUIAsync(guide->Views()[index], {.args = {index}});
        return true;
    }
    return false;
}

void GuideMgr::Finish(std::type_index type, int index, bool closeUI) {
    BaseGuide* guide = Find(type);
    if (!guide || !IsStep(*guide, index)) return;
    guide->isChecking = false;
    // Stored before the guide's own Finish runs, so an override already sees the next step. A
    // repeated call for the same index then fails IsStep and does nothing.
    guide->Index() = index + 1;
    guide->Finish(index);
    if (closeUI) UIManager::CloseUIWindow(guide->Views()[index]);
}

}  // namespace pemmle
