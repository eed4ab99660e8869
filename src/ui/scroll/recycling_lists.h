// Long lists that keep only a few item objects and move them along as the content scrolls.
// Both start with numbered sample items.
#pragma once

#include <deque>

#include "engine/draw/text.h"
#include "engine/layout/layout.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace pemmle {

class UIMultiScroller;

/// An item of a `UIMultiScroller`.
class UIMultiScrollIndex : public Component {
public:
    void Describe(Fields& fields) override;

    int Index() const { return index; }
    /// Also moves, labels and names the item.
    void SetIndex(int value);

    Ref<UIMultiScroller> scroller;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<Text> textIndex;
    Ref<Text> textOld;  ///< keeps the index that the item began with
    Ref<Button> buttonAdd, buttonDel;
    int index = 0;
};

/// A grid. Give its scroll view `onValueChanged="OnValueChange"`, and its content a top left pivot.
class UIMultiScroller : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };

    void Describe(Fields& fields) override;

    int DataCount() const { return dataCount; }
    void SetDataCount(int count);
    void AddItem(int index);
    void DelItem(int index);
    void OnValueChange();
    Vec2 GetPosition(int index) const;

protected:
    void OnStart() override;

private:
    /// The first line in view.
    int GetPosIndex() const;
    void CreateItem(int index);

    Arrangement movement = Arrangement::Horizontal;
    int maxPerLine = 5;
    int cellPadding = 5;
    int cellWidth = 500;
    int cellHeight = 100;
    int viewCount = 6;  ///< the lines that are kept alive
    Asset<Layout> itemPrefab;
    Ref<SceneObject> content;

    int firstLine = -1;
    int dataCount = 0;
    std::vector<Ref<UIMultiScrollIndex>> itemList;
    std::deque<Ref<UIMultiScrollIndex>> unUsedQueue;
};

/// A column whose rows, the children of `elementParent`, go round from one end to the other.
class LoopList : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows that many values from the first on.
    void LoadData(int count);

protected:
    void OnCreate() override;
    void OnStart() override;

    virtual void LoadDataIntoScrollRectElement(int dataIndex, SceneObject& element);

private:
    void Reset();
    void OnScrollRectContentValueChanged(Vec2 position);
    /// Moves one row from the top to the bottom (1), or back (-1).
    void Recycle(int step);

    Ref<ScrollView> scrollRect;
    Ref<SceneObject> elementParent;  ///< inside the content, with a `VerticalGroup`
    float elementHeight = 100;

    int dataLength = 0;
    int startIndex = 0;  ///< the value in the first row
};

}  // namespace pemmle
