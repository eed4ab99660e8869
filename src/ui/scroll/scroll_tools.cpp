/*
 * Links objects to the position of a scroll view. Two components subscribe to `onValueChanged`
 * when they start: one switches an item's children by its distance from the screen, the other
 * checks the chosen row against the viewport and keeps or drops a pinned clone. The third sets the
 * position from an item's index.
 */
#include "ui/scroll/scroll_tools.h"

#include "engine/widgets/button.h"
#include "engine/widgets/layout_groups.h"
#include "framework/utils/x_utils.h"

namespace pemmle {

PEMMLE_COMPONENT(UIScrollMoveItem);
PEMMLE_COMPONENT(ScrollViewTool);
PEMMLE_COMPONENT(HoverCell);

void UIScrollMoveItem::OnStart() {
    if (auto view = Object().GetInParents<ScrollView>())
        view->onValueChanged.Add({this, &UIScrollMoveItem::OnScrolled});
}

void UIScrollMoveItem::OnScrolled(Vec2) {
    constexpr float kMarginPixels = 300;
    bool isNear = XUtils::IsOnOrNearScreen(Object().WorldPosition(), kMarginPixels);
    for (const auto& child : Object().Children()) child->SetActive(isNear);
}

void ScrollViewTool::Describe(Fields& fields) {
    fields("scrollRect", scrollRect);
    fields("padding", padding);
    fields("itemSize", itemSize);
    fields("spacing", spacing);
}

void ScrollViewTool::MoveToIndex(int index) {
    // The content's size is read below, so the layout has to be up to date first.
    RebuildLayout(*scrollRect->content);
    int axis = scrollRect->vertical ? 1 : 0;
    float range = scrollRect->content->Size()[axis] - scrollRect->Viewport().Size()[axis];
    if (range <= 0) return;
    // The index counts from 0. With padding 10, items of 100, spacing 20 and a range of 500, index
    // 3 starts at 370 and gives 0.74, which a vertical view takes as 0.26.
    float share = Clamp01((padding + (itemSize + spacing) * static_cast<float>(index)) / range);
    if (scrollRect->vertical) {
        scrollRect->SetVerticalPosition(1 - share);
    } else {
        scrollRect->SetHorizontalPosition(share);
    }
}

void HoverCell::Describe(Fields& fields) {
    fields("chosenCellIndex", chosenCellIndex);
}

void HoverCell::OnStart() {
    Object().Get<ScrollView>()->onValueChanged.Add({this, &HoverCell::OnValueChanged});
}

void HoverCell::SetChooseIndex(int index) {
    chosenCellIndex = index;
    // The old copy shows another row, and ShowCopyChosen would reuse it.
    RemoveCopy();
    OnValueChanged({});
}

void HoverCell::ShowChosen(bool show) {
    const SceneObject& row = Object().Get<ScrollView>()->content->Child(chosenCellIndex - 1);
    for (const auto& child : row.Children()) child->SetActive(show);
}

void HoverCell::OnValueChanged(Vec2) {
    const ScrollView& view = *Object().Get<ScrollView>();
    if (chosenCellIndex < 1 || chosenCellIndex > view.content->ChildCount()) return RemoveCopy();

    const SceneObject& row = view.content->Child(chosenCellIndex - 1);
    Vec2 position = view.Viewport().ToLocal(row.WorldPosition());
    // With a viewport from -300 to 300 and a row from -50 to 50, the row is wholly inside from
    // -250 to 250; at 400 its copy is pinned at 250.
    float highest = view.Viewport().LocalRect().max.y - row.LocalRect().max.y;
    float lowest = view.Viewport().LocalRect().min.y - row.LocalRect().min.y;
    if (position.y >= lowest && position.y <= highest) return RemoveCopy();
    ShowCopyChosen(row, {position.x, position.y < lowest ? lowest : highest});
}

void HoverCell::ShowCopyChosen(const SceneObject& row, Vec2 position) {
    if (!copyChosen) copyChosen = Clone(row, Object().Get<ScrollView>()->Viewport());
    copyChosen->SetSize(row.Size());
    copyChosen->SetLocalPosition(position);
    if (clickCallback) {
        auto& button = copyChosen->GetOrAdd<Button>();
        // Scrolling comes through here again with the same copy, so earlier handlers go first;
        // otherwise callbacks would pile up.
        button.clickHandler = {};
        button.onClick.Clear();
        button.onClick.Add(clickCallback);
    }
    onShow(*copyChosen);
}

void HoverCell::RemoveCopy() {
    Destroy(std::exchange(copyChosen, nullptr));
}

}  // namespace pemmle
