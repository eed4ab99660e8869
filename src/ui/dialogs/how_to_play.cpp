// The help: a window that offers three topics, and the pages that explain the game.
#include "ui/dialogs/how_to_play.h"
#include "engine/draw/image.h"
#include "framework/commands/command_channel.h"
#include "ui/scroll/page_view.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

class SelectHowToPlay : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields.Handler("OpenHowToPlayDialog", this, &SelectHowToPlay::OpenHowToPlayDialog);
        fields.Handler("OpenSpecialLevelDialog", this, &SelectHowToPlay::OpenSpecialLevelDialog);
        fields.Handler("OpenBonusWorldDialog", this, &SelectHowToPlay::OpenBonusWorldDialog);
    }

protected:
    /// The back key goes back to where the help was opened from; the cross only closes it.
    void CloseByBackPress() override {
        Close();
        if (ArgOr(0, HelpOpener::Other) == HelpOpener::Settings) UIManager::OpenUIAsync(UIKeys::NewSettingPanel);
    }

private:
    void OpenHowToPlayDialog() { OpenTopic(UIKeys::HowToPlayDialog); }
    void OpenSpecialLevelDialog() { OpenTopic(UIKeys::SpecialLevelDialog); }
    void OpenBonusWorldDialog() { OpenTopic(UIKeys::BonusWorldDialog); }

    void OpenTopic(std::string_view window) const {
        if (ResponseClick()) UIManager::OpenUIAsync(window);
    }
};

class HowToPlayDialog : public UIWindowBase {};

/// Keeps a row of dots and two arrows in step with a `PageView`.
class HowToPlayNavigation : public Component {
public:
    void Describe(Fields& fields) override {
        fields("pageView", pageView);
        fields("dots", dots);
        fields("previous", previous);
        fields("next", next);
        fields("aniDuration", aniDuration);
        fields("disableColor", disableColor);
        fields("enableColor", enableColor);
        fields.Handler("PreviousPage", this, &HowToPlayNavigation::PreviousPage);
        fields.Handler("NextPage", this, &HowToPlayNavigation::NextPage);
    }

protected:
    void OnCreate() override {
        pageView->OnPageChanged = {this, &HowToPlayNavigation::SetImageIndexOn};
        SetImageIndexOn(0);
    }

private:
    int LastDot() const { return static_cast<int>(dots.size()) - 1; }
    void PreviousPage() { TurnTo(std::max(pageView->CurPageIndex() - 1, 0)); }
    void NextPage() { TurnTo(std::min(pageView->CurPageIndex() + 1, LastDot())); }

    void TurnTo(int page) {
        pageView->PageToAnimation(page, aniDuration);
        PlaySFX("panel_show.wav");
    }

    /// The first page always offers "next", even when it is the only one; a page past the dots leaves the arrows be.
    void SetImageIndexOn(int page) {
        for (const Ref<Image>& dot : dots) dot->color = disableColor;
        if (page < 0 || page > LastDot()) return;
        dots[page]->color = enableColor;
        previous->SetActive(page > 0);
        next->SetActive(page == 0 || page < LastDot());
    }

    Ref<PageView> pageView;
    std::vector<Ref<Image>> dots;
    Ref<SceneObject> previous, next;
    float aniDuration = 0.3f;
    Color disableColor, enableColor;
};

}  // namespace

PEMMLE_COMPONENT(SelectHowToPlay);
PEMMLE_COMPONENT(HowToPlayDialog);
PEMMLE_COMPONENT(HowToPlayNavigation);

}  // namespace pemmle
