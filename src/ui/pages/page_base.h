// The base of the tile game's screens. Each has a row in the UISystemConfig sheet, which says how it behaves.
#pragma once

#include <any>
#include <string>

#include "data/config/game_rows.h"
#include "engine/draw/graphic.h"
#include "engine/layout/fields.h"
#include "engine/motion/tween.h"
#include "ui/widgets/animation_ui.h"

namespace pemmle {

/// Opening runs `OnBeginOpen`, `RegisterEvents`, the entrance and `OnOpened`.
/// Closing runs `UnregisterEvents`, `OnBeginClose`, the exit and `OnClosed`.
class PageBase : public AnimationUI {
public:
    /// Offers the handler "Close".
    void Describe(Fields& fields) override;

    void Close();

    const std::string& Name() const { return pageConfig->Name; }
    /// A full page closes all others when it opens; a cover page lies over them.
    bool IsFullPage() const { return pageConfig->CloseOtherPage; }
    /// From the start of the opening, or from its end, until the closing starts.
    bool IsOpen() const { return isOpen; }
    bool IsOpened() const { return isOpened; }

    /// What the page was opened with. Throws when that is nothing or of another type.
    template <class T>
    const T& Param() const {
        return std::any_cast<const T&>(pageParam);
    }
    /// Null instead.
    template <class T>
    const T* FindParam() const {
        return std::any_cast<T>(&pageParam);
    }

    std::any pageParam;

protected:
    /// Once, when the page is made. It is not active yet, so it cannot start routines.
    virtual void OnAwake() {}
    /// `isBack`: it returns from the history.
    virtual void OnBeginOpen(bool /*isBack*/) {}
    virtual void OnOpened(bool /*isBack*/) {}
    virtual void OnBeginClose() {}
    virtual void OnClosed() {}
    /// An open cover page was asked for again, with a new parameter.
    virtual void OnReopen() {}
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents() {}
    virtual void OnCoveredByOtherPage();
    virtual void OnCoverPageRemove(const std::string& pageName);
    /// Whether a cover page still wants to return with its full page.
    virtual bool IsStillNeedBackByCloseOther() { return true; }

    void OnBeginShow(bool playAnimation) override;
    void OnBeginHide(bool playAnimation) override;

private:
    friend class PageManager;

    void Init(const UISystemConfig_Data& row);
    Routine OpenPage(std::any param, bool playAnimation, bool isBack);
    Routine ClosePage(bool playAnimation);
    void Reopen(std::any param);
    void SetMask(bool show, bool playAnimation);

    const UISystemConfig_Data* pageConfig = nullptr;
    Ref<Graphic> mPageMask;
    Tween maskFade;
    bool isOpen = false;
    bool isOpened = false;
    /// Counts openings and closings, so that one can tell that it was overtaken.
    int switches = 0;
};

}  // namespace pemmle
