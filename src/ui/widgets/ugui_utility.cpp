/*
 * Places objects under a parent and sets their local values, by default to position zero, rotation
 * 0 and scale 1. `AddChild` and `CreateUiItem` both copy a layout, but the second loads it by name
 * and returns empty when that fails. The last two functions are plain arithmetic on pivots and
 * screen sizes.
 */
#include "ui/widgets/ugui_utility.h"

#include "engine/core/screen.h"

namespace pemmle {

SceneObject& UGUIUtility::AddChild(Ref<SceneObject> parent, const Asset<Layout>& prefab) {
    SceneObject& child = Instantiate(prefab, parent);
    // This also overwrites the position, rotation and scale that the layout gave its root; without
    // a parent they stay.
    if (parent) SetCusParent(child, parent);
    return child;
}

void UGUIUtility::ClearChild(Ref<SceneObject> parent) {
    if (!parent) return;
    for (const auto& child : parent->Children()) DestroyNow(child);
}

void UGUIUtility::SetCusParent(Ref<SceneObject> object, Ref<SceneObject> parent, bool keepPos, bool keepRotation,
                               bool keepScale) {
    object->SetParent(parent);
    if (!keepPos) object->SetLocalPosition({});
    if (!keepRotation) object->SetRotation(0);
    if (!keepScale) object->SetScale(1);
}

void UGUIUtility::SetCusParent(Ref<SceneObject> object, Ref<SceneObject> parent, const LocalPose& pose) {
    object->SetParent(parent);
    object->SetLocalPosition(pose.position);
    object->SetRotation(pose.rotation);
    object->SetScale(pose.scale);
    // The end marks are the extremes of int, so neither may reach `SetSiblingIndex` as it is.
    if (pose.sibling == kLastSibling) return object->MoveToFront();
    object->SetSiblingIndex(pose.sibling == kFirstSibling ? 0 : pose.sibling);
}

void UGUIUtility::ResetPivot(SceneObject& object, Vec2 pivot) {
    // Worked out while the old pivot is still in place: at 100 wide, going from 0 to 0.5 adds 50
    // to x.
    Vec2 position = object.LocalPosition() + (pivot - object.Place().pivot) * object.Size();
    object.Place().pivot = pivot;
    object.SetLocalPosition(position);
}

float UGUIUtility::GetScreenFitFactor(Vec2 originalSize, bool matchWidth) {
    float byWidth = Screen::Size().x / originalSize.x;
    float byHeight = Screen::Size().y / originalSize.y;
    // A 1000 by 2000 layout on a 1000 by 2400 screen gives 1.2 with `matchWidth`, else about 0.83.
    return matchWidth ? byHeight / byWidth : byWidth / byHeight;
}

Ref<SceneObject> UITools::CreateUiItem(const std::string& name, Ref<SceneObject> parent) {
    Asset<Layout> layout = Assets::TryLoad<Layout>(name);
    if (!layout) {
        Log::Error("CreateItem error dont find :{}", name);
        return nullptr;
    }
    SceneObject& item = Instantiate(layout, parent);
    item.SetName(name);
    if (parent) item.SetScale(1);
    return item;
}

}  // namespace pemmle
