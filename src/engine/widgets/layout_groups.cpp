/*
 * Measures what objects ask for and places or sizes them, one axis at a time. Enabled controllers
 * register in a shared list, which is sorted by depth and arranged for x and then for y;
 * `RebuildLayout` does the same for one subtree. Measuring runs up from the children, as a group
 * asks `MeasureLayout` about each child and that may reach another group. Arranging runs
 * downwards, so a parent's size is settled before its children divide it.
 */
#include "engine/widgets/layout_groups.h"

#include "engine/draw/text.h"
#include "engine/layout/fields.h"

namespace pemmle {
namespace {

std::vector<LayoutController*>& RunningControllers() {
    static auto& controllers = *new std::vector<LayoutController*>;  // outlives the scene at exit
    return controllers;
}

template <class T>
T* EnabledOn(const SceneObject& object) {
    T* component = object.First<T>();
    return component && component->Enabled() ? component : nullptr;
}

/// Parents go first, and an object is fitted before it places its children.
void ArrangeInOrder(const std::vector<LayoutController*>& controllers) {
    std::vector<std::pair<int, LayoutController*>> ranked;
    for (LayoutController* controller : controllers) {
        // Each ancestor adds 2: with three ancestors a fitter ranks 6 and a group on the same
        // object 7, both before a fitter one level down at 8.
        int rank = dynamic_cast<SizeFitter*>(controller) ? 0 : 1;
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the list holds no null; the cast made it wonder
        for (auto above = controller->Object().Parent(); above; above = above->Parent()) rank += 2;
        ranked.emplace_back(rank, controller);
    }
    std::ranges::stable_sort(ranked, {}, [](const auto& each) { return each.first; });
    // All widths are settled before any height is measured, as a height may depend on the width.
    for (int axis : {0, 1}) {
        for (auto [rank, controller] : ranked) controller->Arrange(axis);
    }
}

/// `start` is measured from the parent's left or top edge.
void PlaceItem(SceneObject& item, int axis, float start, float size) {
    Placement& place = item.Place();
    // Both anchors meet in one point on the parent's left or top edge, so `sizeDelta` is the
    // item's size itself.
    place.anchorMin[axis] = place.anchorMax[axis] = axis == 0 ? 0 : 1;
    place.sizeDelta[axis] = size;
    // The position is that of the pivot, and y points up. With start 10, size 40 and pivot 0.5, x
    // becomes 30 and y becomes -30.
    place.anchoredPosition[axis] = axis == 0 ? start + size * place.pivot.x : -start - size * (1 - place.pivot.y);
}

SizeWish MeasureContent(const SceneObject& object, int axis) {
    // A group wins over a text on the same object; the object's present size is the last resort.
    if (auto* group = EnabledOn<LayoutGroup>(object)) return group->Measure(axis);
    if (auto* text = EnabledOn<Text>(object)) {
        return {.preferred = axis == 0 ? text->PreferredWidth() : text->PreferredHeight()};
    }
    return {.preferred = object.Size()[axis]};
}

}  // namespace

PEMMLE_COMPONENT(LayoutElement);
PEMMLE_COMPONENT(SizeFitter);
PEMMLE_COMPONENT(HorizontalGroup);
PEMMLE_COMPONENT(VerticalGroup);
PEMMLE_COMPONENT(GridGroup);

SizeWish MeasureLayout(const SceneObject& object, int axis) {
    SizeWish wish = MeasureContent(object, axis);
    if (auto* element = EnabledOn<LayoutElement>(object)) {
        // A value left unset keeps what the content asked for.
        wish.min = (axis == 0 ? element->minWidth : element->minHeight).value_or(wish.min);
        wish.preferred = (axis == 0 ? element->preferredWidth : element->preferredHeight).value_or(wish.preferred);
        wish.flexible = (axis == 0 ? element->flexibleWidth : element->flexibleHeight).value_or(wish.flexible);
    }
    // Holds min <= preferred, which the interpolation in `ArrangeAlong` relies on.
    wish.preferred = std::max(wish.min, wish.preferred);
    return wish;
}

void RebuildLayout(const SceneObject& root) {
    std::vector<LayoutController*> controllers;
    // Takes in inactive objects too, so a window can be laid out before it is shown. Disabled
    // components are left out.
    for (const auto& controller : root.GetAllInChildren<LayoutController>(Include::Inactive)) {
        if (controller->Enabled()) controllers.push_back(controller.Get());
    }
    ArrangeInOrder(controllers);
}

void RebuildAllLayouts() {
    ArrangeInOrder(RunningControllers());
}

void LayoutElement::Describe(Fields& fields) {
    fields("ignoreLayout", ignoreLayout);
    fields("minWidth", minWidth);
    fields("minHeight", minHeight);
    fields("preferredWidth", preferredWidth);
    fields("preferredHeight", preferredHeight);
    fields("flexibleWidth", flexibleWidth);
    fields("flexibleHeight", flexibleHeight);
}

void LayoutController::OnEnable() {
    // The list holds raw pointers, so `OnDisable` must take each one out again.
    RunningControllers().push_back(this);
}
void LayoutController::OnDisable() {
    std::erase(RunningControllers(), this);
}

// ---- SizeFitter

void SizeFitter::Describe(Fields& fields) {
    fields("horizontal", horizontal);
    fields("vertical", vertical);
}

void SizeFitter::Arrange(int axis) {
    Fit fit = axis == 0 ? horizontal : vertical;
    if (fit == Fit::None) return;
    // Without a group, text or `LayoutElement` this is the object's own size, and fitting changes
    // nothing.
    SizeWish wish = MeasureLayout(Object(), axis);
    Vec2 size = Object().Size();
    size[axis] = fit == Fit::Min ? wish.min : wish.preferred;
    Object().SetSize(size);
}

// ---- LayoutGroup

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding);
    fields("align", align);
}

std::vector<SceneObject*> LayoutGroup::Items() const {
    std::vector<SceneObject*> items;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& child = Object().Child(i);
        // Asks for the child's own flag, so that a group under an inactive parent can still be
        // measured. A child awaiting destruction gives up its place at once.
        if (!child.ActiveSelf() || child.IsBeingDestroyed()) continue;
        auto* element = EnabledOn<LayoutElement>(child);
        if (!element || !element->ignoreLayout) items.push_back(&child);
    }
    return items;
}

float LayoutGroup::Padding(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::Alignment(int axis) const {
    int index = static_cast<int>(align);
    // Reads the enum as a 3 by 3 grid, row by row, so its order matters. Right is 5: 5 % 3 = 2
    // gives 1 across, 5 / 3 = 1 gives 0.5 down.
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) / 2;
}

float LayoutGroup::StartOf(float length, int axis) const {
    // Negative when the run is too long; a centred run then sticks out equally on both sides.
    float spare = Object().Size()[axis] - Padding(axis) - length;
    return (axis == 0 ? padding.left : padding.top) + spare * Alignment(axis);
}

// ---- LineGroup

void LineGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", spacing);
    fields("controlWidth", controlWidth);
    fields("controlHeight", controlHeight);
    fields("expandWidth", expandWidth);
    fields("expandHeight", expandHeight);
}

SizeWish LineGroup::WishOf(const SceneObject& item, int axis) const {
    SizeWish wish;
    if (Controls(axis)) {
        wish = MeasureLayout(item, axis);
    } else {
        // Fitted now, so that the group does not follow its child a frame late.
        if (auto* fitter = EnabledOn<SizeFitter>(item)) fitter->Arrange(axis);
        wish.min = wish.preferred = item.Size()[axis];
    }
    // Expanding gives a child at least one share, but keeps a larger one of its own.
    if (axis == 0 ? expandWidth : expandHeight) wish.flexible = std::max(wish.flexible, 1.0f);
    return wish;
}

SizeWish LineGroup::Measure(int axis) const {
    SizeWish total;
    float gap = 0;
    for (SceneObject* item : Items()) {
        SizeWish wish = WishOf(*item, axis);
        // Along the main axis the wishes add up with gaps between them; across it the largest
        // child decides.
        if (axis == mainAxis) {
            total = {total.min + gap + wish.min, total.preferred + gap + wish.preferred,
                     total.flexible + wish.flexible};
        } else {
            total = {std::max(total.min, wish.min), std::max(total.preferred, wish.preferred),
                     std::max(total.flexible, wish.flexible)};
        }
        // Set after the first child, so that no gap precedes it.
        gap = spacing;
    }
    return {total.min + Padding(axis), total.preferred + Padding(axis), total.flexible};
}

void LineGroup::Arrange(int axis) {
    axis == mainAxis ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

void LineGroup::ArrangeAlong(int axis) {
    SizeWish total = Measure(axis);
    // Includes the padding, as do the totals from `Measure`.
    float room = Object().Size()[axis];
    // Short of room, every child gives up the same fraction of what it could spare.
    float granted = total.preferred > total.min ? Clamp01((room - total.min) / (total.preferred - total.min)) : 1;
    // With 300 of room, 200 preferred and shares of 1 and 3, a share is worth 100 / 4 = 25, so the
    // children gain 25 and 75.
    float bonus = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;

    // Without the padding, which `StartOf` takes off itself.
    float at = StartOf(Lerp(total.min, total.preferred, granted) + bonus * total.flexible - Padding(axis), axis);
    for (SceneObject* item : Items()) {
        SizeWish wish = WishOf(*item, axis);
        // Two children of min 50 and preferred 100 in a room of 150 are granted 0.5, so each gets
        // 75. Below the minimum nothing shrinks further and the row overflows.
        float cell = Lerp(wish.min, wish.preferred, granted) + bonus * wish.flexible;
        float size = Controls(axis) ? cell : wish.preferred;
        // A child that the group does not control keeps its size and is aligned within its wider
        // cell.
        PlaceItem(*item, axis, at + (cell - size) * Alignment(axis), size);
        at += cell + spacing;
    }
}

void LineGroup::ArrangeAcross(int axis) {
    float room = Object().Size()[axis] - Padding(axis);
    for (SceneObject* item : Items()) {
        SizeWish wish = WishOf(*item, axis);
        float size = Controls(axis) && wish.flexible > 0 ? room : std::min(room, wish.preferred);
        // The minimum wins over the room. An uncontrolled child has its own size as minimum, so it
        // is never cut down here.
        size = std::max(size, wish.min);
        PlaceItem(*item, axis, StartOf(size, axis), size);
    }
}

// ---- GridGroup

void GridGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("columns", columns);
    fields("rows", rows);
}

int GridGroup::ColumnCount(int items) const {
    constexpr float kRoundingSlack = 0.01f;
    int count = columns;
    // Rounds up: 7 items in 3 rows need (7 + 2) / 3 = 3 columns. A positive `columns` takes
    // precedence over `rows`.
    if (count <= 0 && rows > 0) count = (items + rows - 1) / rows;
    if (count <= 0) {
        // The last column needs no gap after it, hence the extra spacing: 320 of room with cells
        // of 100 and gaps of 10 gives 330 / 110 = 3.
        float room = Object().Size().x - Padding(0) + spacing.x + kRoundingSlack;
        count = static_cast<int>(room / std::max(cellSize.x + spacing.x, 1.0f));
    }
    // At least 1 even for an empty grid, as callers divide by it.
    return std::max(std::min(count, items), 1);
}

float GridGroup::Extent(int items, int axis) const {
    if (items == 0) return 0;
    int across = ColumnCount(items);
    int cells = axis == 0 ? across : (items + across - 1) / across;
    // Three cells of 100 with gaps of 10 take 3 * 110 - 10 = 320.
    return static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

SizeWish GridGroup::Measure(int axis) const {
    float size = Extent(static_cast<int>(Items().size()), axis) + Padding(axis);
    // Minimum and preferred are equal, so a grid never offers to shrink.
    return {.min = size, .preferred = size};
}

void GridGroup::Arrange(int axis) {
    std::vector<SceneObject*> items = Items();
    int count = static_cast<int>(items.size());
    int across = ColumnCount(count);
    float start = StartOf(Extent(count, axis), axis);
    for (int i = 0; i < count; ++i) {
        // With 3 across, item 4 lands in column 1 of row 1, both counted from 0.
        auto cell = static_cast<float>(axis == 0 ? i % across : i / across);
        PlaceItem(*items[i], axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

}  // namespace pemmle
