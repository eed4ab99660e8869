// Horizontal scroll views that settle on whole pages. The content has one child for each page.
//
//     <ScrollView content="Pages" horizontal="true" vertical="false"/>
//     <PageView/>
#pragma once

#include "engine/motion/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace pemmle {

/// What the two kinds share: the page on show, and the ways to another.
class PagedScroll : public Component {
public:
    void Describe(Fields& fields) override;

    int CurPageIndex() const { return currentPageIndex; }
    int PageCount() const;

    /// At once, or over some seconds. An index that is no page is logged and changes nothing.
    void pageTo(int index);
    void PageToAnimation(int index, float duration);

    Action<int> OnPageChanged;
    /// The one on this object, unless another is named.
    Ref<ScrollView> scrollView;

protected:
    void OnCreate() override;
    void Update() override;

    /// From 0 at the left end to 1 at the right.
    virtual float PositionOf(int page) const = 0;
    /// How many pages the drag that has just ended flips: -1, 0 or 1. `distance` is how far the content moved.
    virtual int FlipOf(float distance) = 0;
    virtual void ReportBadIndex() const = 0;
    virtual void SetPageIndex(int index);

    ScrollView& View() const { return scrollView ? *scrollView : *Object().Get<ScrollView>(); }
    int LastPage() const { return std::max(PageCount() - 1, 0); }

private:
    void OnBeginDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    bool BeginTurnTo(int index);
    int NearestPage(float position) const;

    float smoothing = 4;    ///< a glide lasts a second divided by this
    float sensitivity = 0;  ///< how far a slow drag is carried on, as a share of its length

    int currentPageIndex = 0;
    float startDragHorizontal = 0;
    float startDragContentPosX = 0;
    std::optional<float> glideTime;  ///< since the release, while gliding
    Tween turn;
};

/// A fling turns the page.
class PageView : public PagedScroll {
public:
    /// Call it after adding or removing pages. With fewer than two there is no scrolling.
    void ContentChildCountChanged();

protected:
    void OnCreate() override;
    float PositionOf(int page) const override;
    int FlipOf(float distance) override;
    void ReportBadIndex() const override;
};

/// A short drag turns the page, as do its two buttons. It makes its pages as large as the view.
class PageScrollView : public PagedScroll {
public:
    void Describe(Fields& fields) override;

    void SetEnable(bool value);
    void PrevPage() { TurnBy(-1); }
    void NextPage() { TurnBy(1); }
    void AddPage(SceneObject& page);

    /// A drag tried to pass the last page (true) or the first (false).
    Action<bool> OnReachedEdge;

protected:
    void OnStart() override;
    float PositionOf(int page) const override;
    int FlipOf(float distance) override;
    void ReportBadIndex() const override;
    void SetPageIndex(int index) override;

private:
    void TurnBy(int pages);

    Ref<Button> prevPageButton, nextPageButton;
    float dragSensitivity = 0.1f;  ///< the share of the view's width that a drag must exceed
    bool enable = true;
};

}  // namespace pemmle
