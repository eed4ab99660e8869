#include "ui/windows/ui_layer_manager.h"

namespace pemmle {

PEMMLE_COMPONENT(UILayerManager);

void UILayerManager::SetLayer(UIWindowBase& window) const {
    SceneObject& object = window.Object();
    object.SetParent(Parent(window.uiType));
    object.SetScale(1);
    object.Stretch();
    object.MoveToFront();
}

}  // namespace pemmle
