// Components that place and size objects: rows, columns, grids, and a fitter that sizes an object to its content.
//
// They run each frame after the late updates, widths before heights, so what they control cannot be moved by hand:
// disable the group, or give the child a `LayoutElement` with `ignoreLayout`.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pemmle {

/// The room that an object asks for along one axis (0 is x, 1 is y).
struct SizeWish {
    float min = 0;
    float preferred = 0;
    float flexible = 0;  ///< its share of the room that is left over
};

/// What the object's group or text needs (else its own size), as amended by its `LayoutElement`.
SizeWish MeasureLayout(const SceneObject& object, int axis);
/// Lays out `root` and everything below it now, for code that needs the result within the frame.
void RebuildLayout(const SceneObject& root);
/// For the frame loop.
void RebuildAllLayouts();

/// Overrides what its object asks of a group or a fitter.
class LayoutElement : public Component {
public:
    void Describe(Fields& fields) override;

    bool ignoreLayout = false;
    std::optional<float> minWidth, minHeight;
    std::optional<float> preferredWidth, preferredHeight;
    std::optional<float> flexibleWidth, flexibleHeight;
};

/// Base of the groups and the fitter.
class LayoutController : public Component {
public:
    virtual void Arrange(int axis) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Sizes its object, around the pivot, to what the object's text or group asks for.
class SizeFitter : public LayoutController {
public:
    enum class Fit { None, Min, Preferred };

    void Describe(Fields& fields) override;
    void Arrange(int axis) override;

    Fit horizontal = Fit::None;
    Fit vertical = Fit::None;
};

/// Places the active children of its object.
class LayoutGroup : public LayoutController {
public:
    enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    void Describe(Fields& fields) override;
    virtual SizeWish Measure(int axis) const = 0;

    Insets padding;
    /// Where the children sit when they do not fill the group.
    Align align = Align::Center;

protected:
    std::vector<SceneObject*> Items() const;
    float Padding(int axis) const;
    /// 0 at the left or top, 1 at the right or bottom.
    float Alignment(int axis) const;
    /// Where a run of that length starts, from the left or top edge.
    float StartOf(float length, int axis) const;
};

/// A row or a column. Children keep their own size unless the group controls it.
class LineGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    SizeWish Measure(int axis) const override;
    void Arrange(int axis) override;

    float spacing = 0;
    /// The group sizes its children by what they ask for.
    bool controlWidth = false;
    bool controlHeight = false;
    /// The children share the room that is left over.
    bool expandWidth = false;
    bool expandHeight = false;

protected:
    explicit LineGroup(int mainAxis) : mainAxis(mainAxis) {}

private:
    bool Controls(int axis) const { return axis == 0 ? controlWidth : controlHeight; }
    SizeWish WishOf(const SceneObject& item, int axis) const;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);

    int mainAxis;
};

class HorizontalGroup : public LineGroup {
public:
    HorizontalGroup() : LineGroup(0) {}
};

class VerticalGroup : public LineGroup {
public:
    VerticalGroup() : LineGroup(1) {}
};

/// Cells of one size, filled row by row.
class GridGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;
    SizeWish Measure(int axis) const override;
    void Arrange(int axis) override;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// Set one of these, or neither for as many columns as fit.
    int columns = 0;
    int rows = 0;

private:
    int ColumnCount(int items) const;
    float Extent(int items, int axis) const;
};

}  // namespace pemmle
