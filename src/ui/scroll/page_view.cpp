/*
 * Turns the end of a drag, or a call, into a page index and a scroll position between 0 and 1. A
 * new drag stops the motion under way; its release asks `FlipOf` for a flip, falls back on the
 * nearest page, and starts a glide that `Update` carries out. Calls jump to the page or run a
 * tween instead. The subclasses supply where a page lies and what counts as a flip.
 */
#include "ui/scroll/page_view.h"

#include "engine/core/time.h"
#include "engine/widgets/layout_groups.h"
#include "framework/logging/logger_helper.h"

namespace pemmle {
namespace {

constexpr float kFlingSpeed = 300;
constexpr float kButtonTurnTime = 0.5f;
constexpr char kNoSuchPage[] = "页码不存在";

}  // namespace

PEMMLE_COMPONENT(PageView);
PEMMLE_COMPONENT(PageScrollView);

void PagedScroll::Describe(Fields& fields) {
    fields("scrollView", scrollView);
    fields("smooting", smoothing);
    fields("sensitivity", sensitivity);
}

void PagedScroll::OnCreate() {
    View().wheelStep = 0;  // the wheel would leave it between two pages
    View().onBeginDrag.Add({this, &PagedScroll::OnBeginDrag});
    View().onEndDrag.Add({this, &PagedScroll::OnEndDrag});
}

int PagedScroll::PageCount() const {
    auto stays = [](const Ref<SceneObject>& page) { return !page->IsBeingDestroyed(); };
    return static_cast<int>(std::ranges::count_if(View().content->Children(), stays));
}

void PagedScroll::SetPageIndex(int index) {
    // The index is stored before the listeners run, so they find the new page in `CurPageIndex`.
    // Settling on the same page again tells them nothing.
    if (std::exchange(currentPageIndex, index) != index) OnPageChanged(index);
}

bool PagedScroll::BeginTurnTo(int index) {
    if (index < 0 || index > LastPage()) {
        ReportBadIndex();
        return false;
    }
    // Tween and glide both write the scroll position, so neither may run on into a new turn. The
    // layout is rebuilt before `PositionOf` is asked, since that may depend on the content's
    // width.
    turn.Kill();
    glideTime.reset();
    RebuildLayout(*View().content);
    return true;
}

void PagedScroll::pageTo(int index) {
    if (!BeginTurnTo(index)) return;
    View().SetHorizontalPosition(PositionOf(index));
    SetPageIndex(index);
}

void PagedScroll::PageToAnimation(int index, float duration) {
    if (!BeginTurnTo(index)) return;
    turn = Tween::Value(View().HorizontalPosition(), PositionOf(index), duration,
                        {&View(), &ScrollView::SetHorizontalPosition});
    // The index changes as the tween starts, so a second press of a button counts from the page
    // being approached.
    SetPageIndex(index);
}

void PagedScroll::OnBeginDrag(const PointerEvent&) {
    turn.Kill();
    glideTime.reset();
    startDragHorizontal = View().HorizontalPosition();
    startDragContentPosX = View().content->LocalPosition().x;
}

void PagedScroll::OnEndDrag(const PointerEvent&) {
    float position = View().HorizontalPosition();
    int flip = FlipOf(View().content->LocalPosition().x - startDragContentPosX);
    int page = flip != 0 ? std::clamp(currentPageIndex + flip, 0, LastPage())
                         : NearestPage(Clamp01(position + (position - startDragHorizontal) * sensitivity));
    // Set before the listeners are told, so that one which calls `pageTo` can still cancel the
    // glide.
    glideTime = 0;
    LoggerHelper::Log(">>>> index{}", page);
    SetPageIndex(page);
}

int PagedScroll::NearestPage(float position) const {
    int nearest = 0;
    for (int page = 1; page <= LastPage(); ++page) {
        // Halfway between two pages, the lower one wins.
        if (std::abs(PositionOf(page) - position) < std::abs(PositionOf(nearest) - position)) nearest = page;
    }
    return nearest;
}

void PagedScroll::Update() {
    if (!glideTime) return;
    *glideTime += Time::Delta();
    // Each frame starts from the position reached so far, with a growing share of the way left.
    // With a smoothing of 4 the share is 1 after 0.25 seconds, which lands exactly on the page.
    float share = Clamp01(*glideTime * smoothing);
    View().SetHorizontalPosition(Lerp(View().HorizontalPosition(), PositionOf(currentPageIndex), share));
    if (share >= 1) glideTime.reset();
}

// ---- PageView

void PageView::OnCreate() {
    PagedScroll::OnCreate();
    ContentChildCountChanged();
}

void PageView::ContentChildCountChanged() {
    bool scrolls = PageCount() > 1;
    SetEnabled(scrolls);
    View().SetEnabled(scrolls);
}

float PageView::PositionOf(int page) const {
    if (page == 0) return 0;
    float width = Object().Size().x;
    float hidden = View().content->Size().x - width;
    // The last page may be narrower than the view, so it is pinned to the right end. With a view
    // of 100 and a content of 350, 250 is hidden, and pages 1, 2 and 3 lie at 0.4, 0.8 and 1.
    return page < LastPage() && hidden > 0 ? width * static_cast<float>(page) / hidden : 1;
}

int PageView::FlipOf(float) {
    const Vec2 velocity = View().velocity;
    LoggerHelper::Log("velocity ({:.1f}, {:.1f})", velocity.x, velocity.y);
    float speed = velocity.x;
    if (std::abs(speed) <= kFlingSpeed) return 0;
    return speed < 0 ? 1 : -1;
}

void PageView::ReportBadIndex() const {
    Log::Warning(kNoSuchPage);
}

// ---- PageScrollView

void PageScrollView::Describe(Fields& fields) {
    PagedScroll::Describe(fields);
    fields("prevPageButton", prevPageButton);
    fields("nextPageButton", nextPageButton);
    fields("dragSensitivity", dragSensitivity);
}

void PageScrollView::OnStart() {
    for (const auto& page : View().content->Children()) page->SetSize(View().Object().Size());
    if (prevPageButton) prevPageButton->onClick.Add({this, &PageScrollView::PrevPage});
    if (nextPageButton) nextPageButton->onClick.Add({this, &PageScrollView::NextPage});
}

void PageScrollView::SetEnable(bool value) {
    enable = value;
    View().SetEnabled(value);
}

void PageScrollView::AddPage(SceneObject& page) {
    page.SetParent(View().content);
    page.SetSize(View().Object().Size());
}

void PageScrollView::TurnBy(int pages) {
    int page = CurPageIndex() + pages;
    // Checked here so that a press at either end is ignored instead of reported as a bad index.
    if (enable && page >= 0 && page <= LastPage()) PageToAnimation(page, kButtonTurnTime);
}

float PageScrollView::PositionOf(int page) const {
    return page == 0 ? 0 : static_cast<float>(page) / static_cast<float>(std::max(LastPage(), 1));
}

int PageScrollView::FlipOf(float distance) {
    if (std::abs(distance) <= View().Object().Size().x * dragSensitivity) return 0;
    bool forwards = distance < 0;
    // Only tells the listeners. The flip past the end is still returned, and `OnEndDrag` clamps
    // it.
    if (CurPageIndex() == (forwards ? LastPage() : 0)) OnReachedEdge(forwards);
    return forwards ? 1 : -1;
}

void PageScrollView::ReportBadIndex() const {
    LoggerHelper::Error(kNoSuchPage);
}

void PageScrollView::SetPageIndex(int index) {
    if (prevPageButton) prevPageButton->interactable = index > 0;
    if (nextPageButton) nextPageButton->interactable = index < LastPage();
    PagedScroll::SetPageIndex(index);
}

}  // namespace pemmle
