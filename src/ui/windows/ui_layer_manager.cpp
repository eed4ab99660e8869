#include "ui/windows/ui_layer_manager.h"

#include <array>
#include <string_view>

#include "engine/core/log.h"

namespace pemmle {

PEMMLE_COMPONENT(UILayerManager);

void UILayerManager::OnCreate() {
    // In the order of `UIType`. The interface has one set of layers, so its key is empty and its index 0.
    static constexpr std::array<std::string_view, 5> kMissing = {
        "UILayerManager :GameUILayerParent is null! key : ", "UILayerManager :FixedLayerParent is null! key : ",
        "UILayerManager :NormalLayerParent is null! key : ", "UILayerManager :popUpLayerParent is null! key : ",
        "UILayerManager :TopbarLayerParent is null! key : "};
    for (std::size_t i = 0; i < kMissing.size(); ++i) {
        if (i >= layers.size() || !layers[i]) Log::Error("{} index : {}", kMissing[i], 0);
    }
}

void UILayerManager::SetLayer(UIWindowBase& window) const {
    SceneObject& object = window.Object();
    object.SetParent(Parent(window.uiType));
    object.SetScale(1);
    object.Stretch();
    object.MoveToFront();
}

}  // namespace pemmle
