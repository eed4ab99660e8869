/*
 * Shows long lists with few item objects, by working out from the content's offset which indices
 * should be on hand. The grid places each item by its index, hides those whose line has left the
 * window and takes them from a queue for the lines that enter. The column leaves placing to its
 * layout group: it moves a row to the other end and shifts the rows' parent by one row to make up
 * for it. In both, the content is as long as the whole data would need.
 */
#include "ui/scroll/recycling_lists.h"

#include "engine/widgets/layout_groups.h"

namespace pemmle {
namespace {

constexpr int kSampleGridItems = 200;
constexpr int kSampleRows = 100;
/// How many rows a `LoopList` keeps in hand beyond either edge of the view.
constexpr float kSpareRows = 1.5f;

void Label(const Ref<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void HangFromTop(SceneObject& object) {
    object.Place().anchorMin = {0, 1};
    object.Place().anchorMax = {1, 1};
    object.Place().pivot = {0.5f, 1};
}

}  // namespace

PEMMLE_COMPONENT(UIMultiScrollIndex);
PEMMLE_COMPONENT(UIMultiScroller);
PEMMLE_COMPONENT(LoopList);

void UIMultiScrollIndex::Describe(Fields& fields) {
    fields("textIndex", textIndex);
    fields("textOld", textOld);
    fields("buttonAdd", buttonAdd);
    fields("buttonDel", buttonDel);
}

void UIMultiScrollIndex::OnCreate() {
    // The index is read at the click, not captured here, because the item is renumbered as it is
    // reused and as others come and go.
    if (buttonAdd) buttonAdd->onClick.Add({this, [this] { scroller->AddItem(index + 1); }});
    if (buttonDel) buttonDel->onClick.Add({this, [this] { scroller->DelItem(index); }});
}

void UIMultiScrollIndex::OnStart() {
    Label(textOld, std::to_string(index));
}

void UIMultiScrollIndex::SetIndex(int value) {
    index = value;
    Object().SetLocalPosition(scroller->GetPosition(index));
    Object().SetName(fmt::format("Scroll{:02}", index));
    Label(textIndex, std::to_string(index));
}

// ---- The grid

void UIMultiScroller::Describe(Fields& fields) {
    fields("movement", movement);
    fields("maxPerLine", maxPerLine);
    fields("cellPadiding", cellPadding);
    fields("cellWidth", cellWidth);
    fields("cellHeight", cellHeight);
    fields("viewCount", viewCount);
    fields("itemPrefab", itemPrefab);
    fields("content", content);
    fields.Handler("OnValueChange", this, &UIMultiScroller::OnValueChange);
    // It divides in the line arithmetic below, so zero must not get through.
    if (fields.IsLoading() && maxPerLine < 1) throw std::invalid_argument("maxPerLine must be at least 1");
}

void UIMultiScroller::OnStart() {
    SetDataCount(kSampleGridItems);
    OnValueChange();
}

void UIMultiScroller::SetDataCount(int count) {
    dataCount = count;
    // Rounded up, so a part-filled line counts whole: 200 items at 5 per line make 40 lines, and
    // at a height of 100 with a padding of 5 that is 40 * 100 + 39 * 5 = 4195.
    int lines = (count + maxPerLine - 1) / maxPerLine;
    auto extent = [&](int cell) { return static_cast<float>(lines * cell + (lines - 1) * cellPadding); };
    if (movement == Arrangement::Vertical) {
        content->SetHeight(extent(cellHeight));
    } else {
        content->SetWidth(extent(cellWidth));
    }
}

Vec2 UIMultiScroller::GetPosition(int index) const {
    int column = index / maxPerLine;
    int row = index % maxPerLine;
    if (movement == Arrangement::Vertical) std::swap(column, row);
    return {column * cellWidth, -row * (cellHeight + cellPadding)};
}

int UIMultiScroller::GetPosIndex() const {
    Vec2 scrolled = content->AnchoredPosition();
    float lines = movement == Arrangement::Vertical ? scrolled.y / static_cast<float>(cellHeight + cellPadding)
                                                    : -scrolled.x / static_cast<float>(cellWidth + cellPadding);
    return static_cast<int>(std::floor(lines));
}

void UIMultiScroller::OnValueChange() {
    int line = GetPosIndex();
    if (line < 0 || line == firstLine) return;
    firstLine = line;
    int begin = line * maxPerLine;
    int end = (line + viewCount) * maxPerLine;

    // A freed item is hidden: where it lies, it would show a stale index once the list scrolls back.
    std::erase_if(itemList, [&](const Ref<UIMultiScrollIndex>& item) {
        if (item->Index() >= begin && item->Index() < end) return false;
        item->Object().SetActive(false);
        unUsedQueue.push_back(item);
        return true;
    });
    for (int index = begin; index < std::min(end, dataCount); ++index) {
        if (std::ranges::none_of(itemList, [index](const auto& item) { return item->Index() == index; })) {
            CreateItem(index);
        }
    }
}

void UIMultiScroller::CreateItem(int index) {
    if (unUsedQueue.empty()) unUsedQueue.emplace_back(Instantiate<UIMultiScrollIndex>(itemPrefab, content));
    Ref<UIMultiScrollIndex> item = unUsedQueue.front();
    unUsedQueue.pop_front();
    // Must precede `SetIndex`, which asks the scroller for the position. The item is shown only
    // after it has moved.
    item->scroller = this;
    item->SetIndex(index);
    item->Object().SetActive(true);
    itemList.push_back(item);
}

void UIMultiScroller::AddItem(int index) {
    if (index < 0 || index > dataCount) return Log::Error("添加错误:{}", index);
    for (const auto& item : itemList) {
        // Makes room for the new item. With 0 to 29 alive, adding at 3 turns 3 to 29 into 4 to 30;
        // item 30 stays until the first line next changes.
        if (item->Index() >= index) item->SetIndex(item->Index() + 1);
    }
    CreateItem(index);
    SetDataCount(dataCount + 1);
}

void UIMultiScroller::DelItem(int index) {
    if (index < 0 || index >= dataCount) return Log::Error("删除错误:{}", index);
    int lastShown = -1;
    // Walks a copy, since the loop erases from the list itself.
    for (const auto& item : std::vector(itemList)) {
        lastShown = std::max(lastShown, item->Index());
        if (item->Index() == index) {
            std::erase(itemList, item);
            Destroy(item->Object());
        } else if (item->Index() > index) {
            item->SetIndex(item->Index() - 1);
        }
    }
    // The shift down leaves the highest index that was alive without an item. With 200 items and 0
    // to 29 alive, deleting 10 turns 11 to 29 into 10 to 28, and 29 is filled again. With 199
    // alive there is no later value to fill it with.
    if (lastShown >= index && lastShown < dataCount - 1) CreateItem(lastShown);
    SetDataCount(dataCount - 1);
}

// ---- The column

void LoopList::Describe(Fields& fields) {
    fields("scrollRect", scrollRect);
    fields("elementParent", elementParent);
    fields("elementHeight", elementHeight);
}

void LoopList::OnCreate() {
    if (scrollRect) scrollRect->onValueChanged.Add({this, &LoopList::OnScrollRectContentValueChanged});
}

void LoopList::OnStart() {
    LoadData(kSampleRows);
}

void LoopList::LoadData(int count) {
    if (!scrollRect || !scrollRect->content || !elementParent) return Log::Error("Missing scroll rect info!");
    dataLength = count;
    Reset();
    for (int i = 0; i < elementParent->ChildCount(); ++i) {
        SceneObject& element = elementParent->Child(i);
        // No rows are made here: the existing children are all there is, and those beyond a short
        // list are hidden.
        element.SetActive(i < dataLength);
        if (i < dataLength) Label(element.GetInChildren<Text>(), fmt::format("Index {}", i));
    }
}

void LoopList::Reset() {
    startIndex = 0;
    HangFromTop(*scrollRect->content);
    scrollRect->content->SetHeight(static_cast<float>(dataLength) * elementHeight);
    HangFromTop(*elementParent);
    elementParent->Place().anchoredPosition.y = 0;
    for (const auto& element : elementParent->Children()) {
        // The index arithmetic takes each row to be exactly this high.
        element->GetOrAdd<LayoutElement>().preferredHeight = elementHeight;
    }
    const float rows = static_cast<float>(elementParent->ChildCount());
    Log::Info("top and bottom = {}, {}", kSpareRows * elementHeight,
              (rows - kSpareRows) * elementHeight - scrollRect->Viewport().Size().y);
}

void LoopList::LoadDataIntoScrollRectElement(int dataIndex, SceneObject& element) {
    Label(element.GetInChildren<Text>(), fmt::format("Index = {}", dataIndex));
}

void LoopList::OnScrollRectContentValueChanged(Vec2) {
    if (dataLength == 0 || elementParent->ChildCount() == 0) return;
    int rows = elementParent->ChildCount();
    // Both edges are measured in rows. With a view of 6 rows and 10 row objects, the first row
    // goes down once `top` passes 2.5, and comes back when it falls below 2.5 again. With fewer
    // objects those limits overlap, and a row could be moved both ways in one call.
    float top = scrollRect->content->AnchoredPosition().y / elementHeight;
    float bottom = top + scrollRect->Viewport().Size().y / elementHeight;
    // A fling passes several rows in a frame, so this catches up with all of them.
    while (startIndex > 0 && top < static_cast<float>(startIndex) + kSpareRows) Recycle(-1);
    while (startIndex + rows < dataLength && bottom > static_cast<float>(startIndex + rows) - kSpareRows) Recycle(1);
}

void LoopList::Recycle(int step) {
    int last = elementParent->ChildCount() - 1;
    // With 10 rows, step 1 takes child 0 to place 9 and step -1 takes child 9 to place 0. The
    // first step down from the start sets `startIndex` to 1, lowers the parent by one row so that
    // the other rows stay where they were, and loads value 10 into the moved one.
    int place = step > 0 ? last : 0;
    SceneObject& element = elementParent->Child(last - place);
    element.SetSiblingIndex(place);
    startIndex += step;
    elementParent->Place().anchoredPosition.y = -static_cast<float>(startIndex) * elementHeight;
    LoadDataIntoScrollRectElement(startIndex + place, element);
}

}  // namespace pemmle
