/*
 * Keeps the open pages in a list from bottom to top and moves between them with coroutines.
 * Opening a full page closes the others and saves those that may return on a history stack;
 * closing it takes the last full page and its covers back from there. A cover page is laid on top
 * of what is open. Pages sit under the visible root while in use and go to the hidden root after
 * their exit, where cached ones wait for their next opening. A queue opens further cover pages one
 * by one when their full page stands alone.
 */
#include "ui/pages/page_manager.h"

#include <algorithm>
#include <ranges>

#include "data/assets/res_mgr.h"
#include "data/config/sheets.h"
#include "engine/layout/layout.h"
#include "framework/events/event_key.h"

namespace pemmle {
namespace {

constexpr float kQueuePollTime = 0.2f;

const UISystemConfig_Data* GetPageConfig(std::string_view pageName) {
    const auto* row = Sheets::kPages->Find(&UISystemConfig_Data::Name, pageName);
    if (!row) Log::Error("Cannot load 'UiLayerConfig' named {}", pageName);
    return row;
}

void PlaceUnder(SceneObject& page, SceneObject& parent) {
    page.SetParent(parent);
    page.Stretch();
    page.SetRotation(0);
    page.SetScale(1);
}

}  // namespace

PEMMLE_COMPONENT(PageManager);

Ref<PageManager> PageManager::Existing() {
    Ref<PageManager> registered = TileMonoSingleton::Existing();
    return registered ? registered : Scenes::FindOfType<PageManager>();
}

PageManager& PageManager::MakeInstance() {
    return Instantiate<PageManager>(Assets::Load<Layout>("PageManager.prefab"));
}

void PageManager::Describe(Fields& fields) {
    fields("pageRoot", pageRoot);
    fields("hiddenPageRoot", hiddenPageRoot);
}

void PageManager::Init() {
    if (std::exchange(mInitialized, true)) Log::Error("PageManager.Init: Already initialized!");
}

void PageManager::Uninit() {
    if (!std::exchange(mInitialized, false)) return Log::Error("PageManager.Uninit: not initizlie!");
    CloseActivePagesAndSaveHistory(/*playAnimation=*/false);
    for (const auto& [name, page] : std::exchange(mCachedPages, {})) {
        if (page) Destroy(page->Object());
    }
    // Closing the pages above may have pushed them here again, so the history is cleared last.
    mPageHistory.clear();
}

Routine PageManager::ExecuteLockedTask(Routine task) {
    // The lock lives as long as this routine, and so through all waits of the task.
    InputLock lock;
    co_await std::move(task);
}

void PageManager::SetTransparentShadowActive(bool active) {
    if (active) {
        // Calls nest: two with true need two with false before the last shadow goes, and a surplus
        // false is ignored.
        shadows.emplace_back();
    } else if (!shadows.empty()) {
        shadows.pop_back();
    }
}

void PageManager::RegisterUiClosedEvent(PageListener listener) {
    EventDispatcher::AddEventListener(EventKey::E_PageClosed, std::move(listener));
}

void PageManager::UnRegisterUiClosedEvent(const PageListener& listener) {
    EventDispatcher::RemoveEventListener(EventKey::E_PageClosed, listener);
}

// ---- Finding and making pages

Ref<PageBase> PageManager::GetActivePage(std::string_view pageName) const {
    auto found = std::ranges::find(mActivePages, pageName, &PageBase::Name);
    return found == mActivePages.end() ? nullptr : *found;
}

Ref<PageBase> PageManager::GetCurrentFullPage() const {
    auto found = std::ranges::find_if(mActivePages, &PageBase::IsFullPage);
    return found == mActivePages.end() ? nullptr : *found;
}

std::vector<Ref<PageBase>> PageManager::GetCoverPage(const PageBase& target) const {
    auto isTarget = [&](const auto& page) { return page.Get() == &target; };
    auto found = std::find_if(mActivePages.rbegin(), mActivePages.rend(), isTarget);
    if (found == mActivePages.rend()) return {};
    // The range stops before the target: with A, B and C open, bottom to top, asking for A gives
    // C, B.
    return {mActivePages.rbegin(), found};
}

std::string PageManager::GetCurrentUIName() const {
    return Top() ? Top()->Name() : "";
}

Ref<PageBase> PageManager::GetPage(std::string_view pageName) {
    if (Ref<PageBase> open = GetActivePage(pageName)) return open;
    auto cached = mCachedPages.find(pageName);
    // A page that is closing has already left the active list. A cached one is taken up again
    // here, while an uncached one gets a fresh copy.
    return cached != mCachedPages.end() ? cached->second : CreatePage(pageName);
}

Ref<PageBase> PageManager::CreatePage(std::string_view pageName) {
    const UISystemConfig_Data* row = GetPageConfig(pageName);
    if (!row) return nullptr;
    Ref<SceneObject> object = ResMgr::Instantiate(row->UIName, hiddenPageRoot);
    Ref<PageBase> page = object ? object->Get<PageBase>() : nullptr;
    if (!page) {
        Log::Error("{} is missing or has no page component on its root", row->UIName);
        Destroy(object);
        return nullptr;
    }
    page->Init(*row);
    page->OnAwake();
    if (row->NeedCache) mCachedPages[row->Name] = page;
    return page;
}

// ---- Opening

Ref<PageBase> PageManager::OpenUI(std::string_view pageName, std::any pageParam) {
    Ref<PageBase> page = GetPage(pageName);
    if (page) StartRoutine(OpenPageTask(page, std::move(pageParam)));
    return page;
}

Routine PageManager::OpenPageTask(Ref<PageBase> page, std::any param) {
    if (page->IsOpen()) co_return DoReopenPage(*page, std::move(param));
    if (page->IsFullPage()) {
        CloseActivePagesAndSaveHistory(/*playAnimation=*/true);
    } else if (Top()) {
        Top()->OnCoveredByOtherPage();
    }
    co_await DoOpenPage(page, std::move(param), /*playAnimation=*/true, /*isBack=*/false);
}

Routine PageManager::DoOpenPage(Ref<PageBase> page, std::any param, bool playAnimation, bool isBack) {
    InputLock lock;
    // Removing it first keeps the page from standing in the list twice, and the push puts it on
    // top.
    std::erase(mActivePages, page);
    mActivePages.push_back(page);
    UpdateCovers();
    PlaceUnder(page->Object(), *pageRoot);
    co_await page->OpenPage(std::move(param), playAnimation, isBack);
    // PopTask ends when its full page has nothing queued, so tasks that wait for this page need a
    // new start.
    if (page && page->IsFullPage()) StartQueue();
}

void PageManager::DoReopenPage(PageBase& page, std::any param) {
    // A full page that is asked for again keeps its old parameter; the new one is dropped, and
    // only the pages over it close.
    if (page.IsFullPage()) return ClosePagesAbove(page);
    std::erase(mActivePages, Ref(page));
    mActivePages.push_back(page);
    UpdateCovers();
    page.Reopen(std::move(param));
}

/// A cover page lets the pages under it rest, as a dialog does the screen under it, from the start of its opening to
/// the start of its closing.
void PageManager::UpdateCovers() {
    // Goes from the top down. With a full page under covers A and B, B on top gets None, while A
    // and the full page get Window.
    bool covered = false;
    for (const Ref<PageBase>& page : mActivePages | std::views::reverse) {
        if (!page) continue;
        page->Object().SetCover(covered ? Cover::Window : Cover::None);
        covered = covered || !page->IsFullPage();
    }
}

// ---- Closing and going back

void PageManager::ClosePage(PageBase& page) {
    if (!page.IsOpen()) return Log::Error("pageToClose is not open page:{}", page.Name());
    ClosePagesAbove(page);
    if (page.IsFullPage()) {
        StartRoutine(GoBackFrom(page));
    } else {
        CloseCoverPage(page);
    }
}

void PageManager::CloseCurrentPage() {
    if (Top()) ClosePage(*Top());
}

void PageManager::BackToHomeUI() {
    OpenUI(DEFAULT_PAGE_NAME);
    // Cleared after the opening, because a full page that opens pushes the pages it closes onto
    // the history.
    mPageHistory.clear();
}

Routine PageManager::DoClosePage(Ref<PageBase> page, bool playAnimation) {
    if (!page->IsOpen()) co_return;  // another page's hook got there first
    InputLock lock;
    std::erase(mActivePages, page);
    UpdateCovers();
    // PageBase::ClosePage raises the counter by one. If it is 3 now, finding 4 after the exit
    // means that nobody opened the page again. At 5 a newer opening owns it, and hiding or
    // destroying it here would take away a page in use.
    int turn = page->switches + 1;
    try {
        co_await page->ClosePage(playAnimation);
    } catch (const std::exception& error) {
        // The page still has to go, or it would cover the screen for good.
        Log::Exception(error);
    }
    if (!page || page->switches != turn) co_return;
    PlaceUnder(page->Object(), *hiddenPageRoot);
    if (!page->pageConfig->NeedCache) Destroy(page->Object());
}

void PageManager::ClosePagesAbove(const PageBase& page) {
    for (const auto& above : GetCoverPage(page)) StartRoutine(DoClosePage(above, /*playAnimation=*/false));
}

void PageManager::CloseActivePagesAndSaveHistory(bool playAnimation) {
    // A copy, because DoClosePage removes pages from the list itself.
    const auto pages = mActivePages;
    // The topmost goes first, so that the full page ends on top of the history stack. A screen
    // with covers A and B is pushed as B, A, screen, and going back takes screen, A, B.
    for (const auto& page : pages | std::views::reverse) {
        if (page->pageConfig->CanBack) mPageHistory.push_back({page->Name(), page->IsFullPage(), page->pageParam});
        StartRoutine(DoClosePage(page, playAnimation));
    }
}

void PageManager::CloseCoverPage(PageBase& page) {
    if (mActivePages.size() <= 1) return Log::Error("关闭Cover界面后，无ActivePage");
    // Taken out before the hook, so that Top() is the page underneath. The page still counts as
    // open, and so DoClosePage goes on to close it.
    std::erase(mActivePages, Ref(page));
    UpdateCovers();
    Guarded([&] { Top()->OnCoverPageRemove(page.Name()); });
    StartRoutine(DoClosePage(page, /*playAnimation=*/true));
}

PageManager::PageHistory PageManager::TakeLastHistory() {
    // The history must not be empty here; GoBackFrom checks that before each call.
    PageHistory last = std::move(mPageHistory.back());
    mPageHistory.pop_back();
    return last;
}

Routine PageManager::GoBackFrom(Ref<PageBase> page) {
    // Not awaited, so the exit does not hold up the entrance of the screen that returns.
    StartRoutine(DoClosePage(page, /*playAnimation=*/true));
    if (mPageHistory.empty() || !mPageHistory.back().isFullPage) {
        Log::Error("History wrong! Prepage is not full page?");
        co_return BackToHomeUI();
    }

    PageHistory screen = TakeLastHistory();
    std::vector<PageHistory> covers;  // lowest first
    while (!mPageHistory.empty() && !mPageHistory.back().isFullPage) covers.push_back(TakeLastHistory());

    Ref<PageBase> fullPage = GetPage(screen.pageName);
    if (!fullPage) co_return;
    co_await DoOpenPage(fullPage, screen.pageParam, /*playAnimation=*/true, /*isBack=*/true);
    for (const PageHistory& entry : covers) {
        // The screen may be closed or destroyed while a cover is awaited, and the remaining covers
        // are then dropped.
        if (!fullPage || !fullPage->IsOpen()) break;
        Ref<PageBase> cover = GetPage(entry.pageName);
        if (!cover || cover->IsOpen()) continue;
        if (cover->IsStillNeedBackByCloseOther()) {
            co_await DoOpenPage(cover, entry.pageParam, /*playAnimation=*/false, /*isBack=*/true);
        } else if (!cover->pageConfig->NeedCache) {
            // GetPage made this page only to ask it, and nothing else would remove it; a cached
            // one stays for later.
            Destroy(cover->Object());
        }
    }
}

// ---- Hiding pages that stay open

Routine PageManager::ShowPages() {
    // A copy, because pages can open or close during the waits and change the list. Those gone by
    // their turn are skipped.
    const auto pages = mActivePages;
    for (const auto& page : pages) {
        if (page && page->IsOpen()) co_await page->Show(page->IsFullPage());
    }
}

Routine PageManager::HidePages(bool playAnimation) {
    const auto pages = mActivePages;
    for (const auto& page : pages | std::views::reverse) {
        if (page && page->IsOpen()) co_await page->Hide(playAnimation && page->IsFullPage());
    }
}

// ---- The queue

void PageManager::AddOpenTask(OpenTask task) {
    const UISystemConfig_Data* row = GetPageConfig(task.pageName);
    if (!row) return;
    // The queue takes cover pages only: a full page would close the very screen that its task
    // waits for.
    if (row->CloseOtherPage) {
        return Log::Error("AddOpenTask failed: Should Add level 2 UI , open task name = {}", row->Name);
    }
    if (task.wantRootFullPageName.empty()) {
        if (!GetCurrentFullPage()) return Log::Error("AddOpenTask failed: no full page for {}", row->Name);
        // A task that names no screen is tied to the one now open, and waits while another is
        // shown.
        task.wantRootFullPageName = GetCurrentFullPage()->Name();
    }
    if (task.priority == OpenTask::kConfiguredPriority) task.priority = row->Priority;
    if (!queue.Add(std::move(task))) return;
    Log::Info("AddOpenTask: task is {}!", row->Name);
    StartQueue();
}

void PageManager::StartQueue() {
    if (!popTask.IsRunning()) popTask = StartRoutine(PopTask());
}

bool PageManager::IsAloneAndSettled(const Ref<PageBase>& fullPage) const {
    // A count of 1 means that no cover lies over the full page, and IsOpened that its entrance has
    // ended.
    return fullPage && fullPage->IsOpened() && ActivePageCount() == 1;
}

Routine PageManager::PopTask() {
    // Looked up anew each round, because the screen can change during the waits. Tasks for another
    // screen stay queued until that one opens.
    while (Ref<PageBase> root = GetCurrentFullPage()) {
        if (!queue.HasAnyFor(root->Name())) break;
        co_await EndOfFrame();
        // Both are asked after the wait, since the rest of the frame may have opened a page or
        // changed the queue.
        if (IsAloneAndSettled(root) && queue.HasAnyFor(root->Name())) {
            OpenTask next = queue.TakeNext(root->Name());
            // The new cover raises the page count to 2, so the next task is held back, with a look
            // every 0.2 seconds, until the full page is alone again.
            OpenUI(next.pageName, std::move(next.openParams));
        } else {
            co_await Seconds(kQueuePollTime);
        }
    }
}

}  // namespace pemmle
