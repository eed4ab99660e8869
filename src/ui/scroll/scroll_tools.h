// Companions of a scroll view.
#pragma once

#include "engine/widgets/scroll_view.h"

namespace pemmle {

/// On an item of a list: hides the item's children while it is far off the screen.
class UIScrollMoveItem : public Component {
protected:
    void OnStart() override;

private:
    void OnScrolled(Vec2 position);
};

/// Scrolls a list of equal items.
class ScrollViewTool : public Component {
public:
    void Describe(Fields& fields) override;

    /// Brings that item to the start of the view, or as near as the list's end allows.
    void MoveToIndex(int index);

private:
    Ref<ScrollView> scrollRect;
    float padding = 0;
    float itemSize = 0;
    float spacing = 0;
};

/// Beside a vertical scroll view: pins a copy of one row to the edge of the view while the row is scrolled away.
class HoverCell : public Component {
public:
    void Describe(Fields& fields) override;

    /// Counted from 1.
    void SetChooseIndex(int index);
    /// Shows or hides what the chosen row holds.
    void ShowChosen(bool show);
    void AddShowCallback(Action<SceneObject&> showCallback) { onShow = std::move(showCallback); }

    /// For a tap on the copy.
    Action<> clickCallback;

protected:
    void OnStart() override;

private:
    void OnValueChanged(Vec2 position);
    void ShowCopyChosen(const SceneObject& row, Vec2 position);
    void RemoveCopy();

    int chosenCellIndex = 1;
    Action<SceneObject&> onShow;
    Ref<SceneObject> copyChosen;
};

}  // namespace pemmle
