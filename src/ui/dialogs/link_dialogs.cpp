// Windows that lead out of the game: to the privacy policy, and to its social page.
#include "analytics/eventlog/report_data_manager.h"
#include "data/config/links.h"
#include "data/storage/pref_keys.h"
#include "data/storage/u_player_prefs.h"
#include "framework/commands/command_channel.h"
#include "game/flow/classic_entry.h"
#include "online/platform_util.h"
#include "ui/dialogs/dialog_data.h"
#include "ui/windows/ui_window_base.h"

namespace pemmle {
namespace {

/// It may be given an `OnCloseWindow`.
class PrivacyPolicyDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields.Handler("OnClickLink", this, &PrivacyPolicyDialog::OnClickLink);
        fields.Handler("OnClickContinue", this, &PrivacyPolicyDialog::OnClickContinue);
    }

private:
    // Leaves the window open, so that the player can come back from the policy and continue.
    void OnClickLink() { PlatformUtil::OpenURL(Const::PrivacyPolicyUrl()); }

    void OnClickContinue() {
        if (!ResponseClick()) return;
        // Only the first agreement enters the classic level. Once the flag is stored, a later tap
        // just runs the callback, if there is one, and closes.
        if (!UPlayerPrefs::GetBool(PrefKeys::PrivacyPolicyShown)) {
            UPlayerPrefs::SetBool(PrefKeys::PrivacyPolicyShown, true);
            ReportDataManager::PrivacyPolicyDialogAgree();
            ClassicEntry::EnterClassicLevel();
            PlaySFX("entergame.wav");
        }
        // The opener need not pass a callback, hence the test. It runs before Close, while the
        // window still exists.
        if (const auto* next = objs.Find<OnCloseWindow>(0)) next->callback();
        Close();
    }
};

class WinParentChildSuitDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields.Handler("BtnClick", this, &WinParentChildSuitDialog::BtnClick);
    }

private:
    void BtnClick() {
        // A tap that ResponseClick turns down neither opens the page nor closes the window.
        if (!ResponseClick()) return;
        PlatformUtil::OpenURL(Const::FACEBOOKMAINURL());
        Close();
    }
};

}  // namespace

PEMMLE_COMPONENT(PrivacyPolicyDialog);
// Registered under this spelling and not the class's name, so whatever looks the component up by
// name has to use it.
PEMMLE_COMPONENT_NAMED(WinParentChildSuitDialog, "WinParentVhildSuitDialog");

}  // namespace pemmle
