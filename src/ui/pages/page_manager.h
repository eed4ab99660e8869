// The navigator of the tile game's pages: which are open, what to go back to, and what waits for its turn.
//
//     PageManager::Instance().OpenUI("GameReward", GameRewardParam{...});
//
// Touches are locked while a page comes or goes.
#pragma once

#include <any>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "ui/dialogs/input_lock_manager.h"
#include "ui/pages/page_base.h"
#include "ui/pages/page_queue.h"
#include "ui/pages/tile_mono_singleton.h"

namespace pemmle {

/// A scene holds it as `<PageManager pageRoot="Pages" hiddenPageRoot="HiddenPages"/>`, the second one inactive.
/// It ends with the scene, and so do its pages. A second navigator in a scene destroys itself.
class PageManager : public TileMonoSingleton<PageManager> {
public:
    /// Where going back leads when there is nothing to go back to.
    static constexpr char DEFAULT_PAGE_NAME[] = "UIHomePage";

    /// For `Instance()`, in a scene without a navigator: one with a canvas of its own.
    static PageManager& MakeInstance();
    /// The scene's navigator without making one: for what runs while a scene is torn down.
    static Ref<PageManager> Existing();

    void Describe(Fields& fields) override;
    void Init();
    /// Closes every page, and forgets the cached ones and the history.
    void Uninit();

    /// Empty when no page of that name can be made. A full page that is open already keeps its old parameter.
    Ref<PageBase> OpenUI(std::string_view pageName, std::any pageParam = {});
    /// Closes the pages above it too. After a full page, the one that it replaced returns with its cover pages.
    void ClosePage(PageBase& page);
    void CloseCurrentPage();
    /// Opens the default page, with nothing to go back to.
    void BackToHomeUI();

    /// Show the open pages from the bottom up, or hide them from the top down. Only a full page is animated.
    void ShowUI() { StartLockedTask(ShowPages()); }
    void HideUI(bool playAnimation) { StartLockedTask(HidePages(playAnimation)); }
    /// Touches are locked until it ends.
    void StartLockedTask(Routine task) { StartRoutine(ExecuteLockedTask(std::move(task))); }

    /// Opens a cover page once its full page is alone on screen.
    void AddOpenTask(OpenTask task);
    void RemoveOpenTask(std::string_view uiName) { queue.Remove(uiName); }

    /// Bottom first.
    const std::vector<Ref<PageBase>>& ActivePages() const { return mActivePages; }
    int ActivePageCount() const { return static_cast<int>(mActivePages.size()); }
    Ref<PageBase> GetActivePage(std::string_view pageName) const;
    Ref<PageBase> GetCurrentFullPage() const;
    /// The pages above that one, top first.
    std::vector<Ref<PageBase>> GetCoverPage(const PageBase& target) const;
    /// Of the page on top; empty when there is none.
    std::string GetCurrentUIName() const;

    Rect GetUIRect() const { return pageRoot->LocalRect(); }
    float GetUIWidth() const { return pageRoot->Size().x; }
    float GetUIHeight() const { return pageRoot->Size().y; }

    /// True takes a count of the input lock and false gives one back. Those left over end with the scene.
    void SetTransparentShadowActive(bool active);

    /// For `EventKey::E_PageClosed`. The other three page events are on the event bus too.
    using PageListener = Action<const std::string& /*name*/, PageBase&>;
    static void RegisterUiClosedEvent(PageListener listener);
    static void UnRegisterUiClosedEvent(const PageListener& listener);

protected:
    void OnDestroy() override { shadows.clear(); }

private:
    void UpdateCovers();
    /// A page that a full page replaced.
    struct PageHistory {
        std::string pageName;
        bool isFullPage = false;
        std::any pageParam;
    };

    Ref<PageBase> Top() const { return mActivePages.empty() ? nullptr : mActivePages.back(); }
    Ref<PageBase> GetPage(std::string_view pageName);
    Ref<PageBase> CreatePage(std::string_view pageName);

    Routine OpenPageTask(Ref<PageBase> page, std::any param);
    Routine DoOpenPage(Ref<PageBase> page, std::any param, bool playAnimation, bool isBack);
    void DoReopenPage(PageBase& page, std::any param);

    Routine DoClosePage(Ref<PageBase> page, bool playAnimation);
    void ClosePagesAbove(const PageBase& page);
    void CloseActivePagesAndSaveHistory(bool playAnimation);
    void CloseCoverPage(PageBase& page);
    Routine GoBackFrom(Ref<PageBase> page);
    PageHistory TakeLastHistory();

    Routine ExecuteLockedTask(Routine task);
    Routine ShowPages();
    Routine HidePages(bool playAnimation);

    void StartQueue();
    Routine PopTask();
    bool IsAloneAndSettled(const Ref<PageBase>& fullPage) const;

    Ref<SceneObject> pageRoot, hiddenPageRoot;
    std::vector<Ref<PageBase>> mActivePages;
    std::map<std::string, Ref<PageBase>, std::less<>> mCachedPages;
    /// Oldest screen first, and each screen from its top page down.
    std::vector<PageHistory> mPageHistory;
    PageQueue queue;
    RoutineHandle popTask;
    std::list<InputLock> shadows;
    bool mInitialized = false;
};

}  // namespace pemmle
