// The settings panel, and the button that opens it. Other features add their rows in the layout, NewSettingPanel.xml.
#include "analytics/eventlog/report_data_manager.h"
#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_records.h"
#include "data/models/process_data.h"
#include "data/storage/pref_keys.h"
#include "engine/core/random.h"
#include "engine/draw/text.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_groups.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/app_engine.h"
#include "framework/engine/framework_const.h"
#include "framework/engine/game_setting.h"
#include "framework/events/global_events.h"
#include "framework/utils/x_utils.h"
#include "game/word/base_game.h"
#include "monetization/ads/ad_util.h"
#include "monetization/shop/shop_dialog.h"
#include "monetization/store/purchaser_manager.h"
#include "online/fb_setting_user_image.h"
#include "online/platform_util.h"
#include "ui/dialogs/how_to_play.h"
#include "ui/dialogs/rating.h"
#include "ui/widgets/screen_fader.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

/// How reports name the kind of level in that scene; -1 for a scene without one.
int LevelKindOf(std::string_view scene) {
    if (SceneNames::IsPlayScene(scene)) return 2;
    return scene == SceneNames::kDaily ? 3 : -1;
}

class SettingButtonScript : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Handler("SettingButtonClick", this, &SettingButtonScript::SettingButtonClick);
    }

private:
    void SettingButtonClick() {
        UIManager::OpenUIAsync(UIKeys::NewSettingPanel);
        ReportDataManager::ClickSetting();
    }
};

// The handlers fall into two kinds. Those that start with Leave close the panel before they act,
// while those that ask ResponseClick alone act with the panel still open. The two toggles do
// neither and just post a command.
class SettingPanel : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("music", music);
        fields("sound", sound);
        fields("VersionText", versionText);
        fields("rateButton", rateButton);
        fields("notifications", notifications);
        fields("wayOut", wayOut);
        fields("debugTools", debugTools);
        fields("notchGaps", notchGaps);
        fields.Handler("SetMusic", this, &SettingPanel::SetMusic);
        fields.Handler("SetSound", this, &SettingPanel::SetSound);
        fields.Handler("ClickSelectHowToPlay", this, &SettingPanel::ClickSelectHowToPlay);
        fields.Handler("OnClickShop", this, &SettingPanel::OnClickShop);
        fields.Handler("OnClickEmail", this, &SettingPanel::OnClickEmail);
        fields.Handler("OnClickFaceBook", this, &SettingPanel::OnClickFaceBook);
        fields.Handler("OnClickRate", this, &SettingPanel::OnClickRate);
        fields.Handler("RestoreButtonClick", this, &SettingPanel::RestoreButtonClick);
        fields.Handler("PrivacyPolicyClick", this, &SettingPanel::PrivacyPolicyClick);
        fields.Handler("BottomButtonClick", this, &SettingPanel::BottomButtonClick);
        fields.Handler("ClickMap", this, &SettingPanel::ClickMap);
        fields.Handler("ClickCommondButton", this, &SettingPanel::ClickCommandButton);
        fields.Handler("ClickTestAdBtn", this, &SettingPanel::ClickTestAdBtn);
    }

protected:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        // Facebook can finish starting up or logging in while the panel is open, so both events
        // load the picture again after OnShow has first tried.
        for (auto event : {GlobalEvents::FaceBookLoginedSuccessful, GlobalEvents::FaceBookInitOver}) {
            EventDispatcher::AddEventListener(event, {this, &SettingPanel::UpdateFacebookBtn});
        }
        // Set silently, so that showing the stored state does not run SetMusic or SetSound. The
        // default of true matches the one in SettingSoundCommand; if the two differed, a new
        // player would see a switch that disagrees with the sound.
        music->SetIsOnSilently(UPlayerPrefs::GetBool(PrefKeys::MusicEnable, true));
        sound->SetIsOnSilently(UPlayerPrefs::GetBool(PrefKeys::SFXEnable, true));
        versionText->SetText(fmt::format("version {}", PlatformUtil::GetVersionName()));

        const std::string& scene = Scenes::ActiveName();
        bool inLevel = LevelKindOf(scene) >= 0;
        rateButton->SetActive(Rating::Config().IsShown);
        // An empty group stays hidden even outside a level.
        notifications->SetActive(!inLevel && notifications->ChildCount() > 0);
        for (const auto& button : wayOut) button->SetActive(!inLevel && scene != SceneNames::kHome);
        for (const auto& button : debugTools) button->SetActive(GameSetting::IsDebugMode);
        // The exchange returns the old flag while setting it, so the first opening alone gets
        // through. SpreadOut adds to the padding and the position, so a second run would push
        // everything further out.
        if (XUtils::IsIphoneX() && !std::exchange(spread, true)) SpreadOut();  // once, for a kept window
    }

    // These two run however the panel comes and goes, so the swipe line and the banner always come back.
    void OnShow() override {
        UpdateFacebookBtn();
        EventDispatcher::TriggerEvent(GlobalEvents::OnSettingSlideShow, true);
    }
    void OnHide() override { EventDispatcher::TriggerEvent(GlobalEvents::OnSettingSlideShow, false); }

private:
    /// A notched screen is taller, and the panel uses the room: the title rises, and so do the rows below it a little
    /// less, while the links and the version drop. The panel grows to hold them.
    void SpreadOut() {
        // The top padding grows by 130 - 40 = 90, the first gap is 40 + 30 = 70 and the second 60
        // - 30 = 30. Together they add 190, which is the title's rise of 130 plus the version's
        // drop of 60.
        constexpr float kTitleRise = 130, kRowsRise = 40, kLinksDrop = 30, kVersionDrop = 60;
        SceneObject& panel = *Object().Find("Panel");
        auto& column = *panel.Get<VerticalGroup>();
        column.padding.top += kTitleRise - kRowsRise;
        const float gaps[] = {kRowsRise + kLinksDrop, kVersionDrop - kLinksDrop};
        for (std::size_t i = 0; i < notchGaps.size() && i < std::size(gaps); ++i) {
            // The gap's own spacing counts too.
            notchGaps[i]->SetHeight(std::max(gaps[i] - column.spacing, 0.0f));
            // Switching a gap on also brings in one more spacing of the column. With a spacing of
            // 20 the first gap gets a height of 50, and 50 + 20 makes the 70 that is wanted. A
            // spacing larger than the gap leaves a height of 0.
            notchGaps[i]->SetActive(true);
        }
        // Growing by 190 about its centre moves each edge by 95; the shift of (130 - 60) / 2 = 35
        // then puts the top 130 higher and the bottom 60 lower.
        panel.Place().anchoredPosition.y += (kTitleRise - kVersionDrop) / 2;
    }

    /// False when the panel is on its way out already, which is what makes a second tap harmless.
    bool Leave() {
        // The handlers that go on after a true result use none of the panel's fields, since Close
        // has already been asked for; keep new ones to that.
        if (!ResponseClick()) return false;
        Close();
        return true;
    }

    void UpdateFacebookBtn() {
        if (auto picture = Object().GetInChildren<FBSettingUserImage>()) picture->LoadFbUserPicture();
    }

    // The panel posts the new state and does not store it here. The same commands carry the stored
    // state when the game starts.
    void SetMusic(bool on) { CommandChannel::PostCommand(CommonCommandConst::BGM_ENABLE, on); }
    void SetSound(bool on) { CommandChannel::PostCommand(CommonCommandConst::SFX_ENABLE, on); }

    void ClickSelectHowToPlay() {
        if (!Leave()) return;
        UIManager::OpenUIAsync(UIKeys::SelectHowToPlayDialog, {.args = {HelpOpener::Settings}});
        ReportDataManager::pressHowToPlay();
    }

    void OnClickShop() {
        if (ResponseClick()) ShopDialog::Open(ShopDialog::OpenSource::Setting);
    }

    void OnClickEmail() {
        if (Leave()) PlatformUtil::EmailSupport();
    }

    void OnClickFaceBook() {
        // The panel stays open, so a successful login can still reach UpdateFacebookBtn through
        // the listener from OnOpen.
        if (ResponseClick()) UIManager::OpenUIAsync(UIKeys::FBSignInDialog);
    }

    void OnClickRate() {
        if (Leave()) Rating::Prompt();
    }

    void RestoreButtonClick() {
        if (Leave()) AppEngine::SPurchaserManager->RestorePurchases();
    }

    void PrivacyPolicyClick() {
        if (Leave()) UIManager::OpenUIAsync(UIKeys::PrivacyPolicyDialog);
    }

    /// The home button.
    void BottomButtonClick() {
        if (!Leave()) return;
        if (auto game = Scenes::FindOfType<BaseGame>()) game->UpLoadNotLevelPassEvent();
        // Read once ahead of the load, so that the report names the scene the player is leaving,
        // or -1 when it was no level.
        int levelKind = LevelKindOf(Scenes::ActiveName());
        if (levelKind >= 0) {
            bool isDaily = DataManager::LevelData().gameMode == GameMode::Daily;
            // Set before the load, so that it is in place when the home scene comes up.
            if (isDaily) DataManager::ProcessData().IntoMapShowDailyPanel = true;
            ScreenFader::LoadScene(SceneNames::kHome, false);
        }
        ReportDataManager::ClickSettingBottom(levelKind);
        EventDispatcher::TriggerEvent(GlobalEvents::SettingPanelBottomButtonClick);
    }

    void ClickMap() {
        if (!Leave()) return;
        UIManager::OpenUIAsync(UIKeys::MapDialog);
        ReportDataManager::pressMapBtn();
    }

    void ClickCommandButton() {
        if (Leave()) UIManager::OpenUIAsync(UIKeys::Debug_Dialog);
    }

    void ClickTestAdBtn() {
        if (ResponseClick()) ADUtil::ShowTestTool();
    }

    Ref<Toggle> music, sound;
    Ref<Text> versionText;
    Ref<SceneObject> rateButton;
    Ref<SceneObject> notifications;
    /// The home and map buttons, for a scene that has none of its own.
    std::vector<Ref<SceneObject>> wayOut;
    std::vector<Ref<SceneObject>> debugTools;
    /// Between the rows and the links, and between the links and the version.
    std::vector<Ref<SceneObject>> notchGaps;
    // Belongs to this window object, so a newly created one starts with the layout's own measures.
    bool spread = false;
};

/// A shorter settings window, with a button that moves the player to a random advert group.
class SettingDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("groupLabel", groupLabel);
        fields.Handler("TransGroup", this, &SettingDialog::TransGroup);
        fields.Handler("OnClickEmail", this, &SettingDialog::OnClickEmail);
        fields.Handler("OnClickFaceBook", this, &SettingDialog::OnClickFaceBook);
        fields.Handler("OnClickRate", this, &SettingDialog::OnClickRate);
    }

private:
    // The draw runs from 1 to 3, kGroups + 1 being an exclusive upper end, and may land on the
    // group already held. The label is read back through PlayerRecords instead of showing the
    // drawn number.
    void TransGroup() {
        constexpr int kGroups = 3;
        UPlayerPrefs::SetInt("PlayerADGroup", Random::Range(1, kGroups + 1));
        groupLabel->SetText(fmt::format("Group{}", PlayerRecords::GetPlayerADGroup()));
    }
    // None of these three handlers closes the window, and rating goes straight to the store page
    // instead of through Rating::Prompt.
    void OnClickEmail() { PlatformUtil::EmailSupport(); }
    void OnClickFaceBook() { UIManager::OpenUIAsync(UIKeys::FBSignInDialog); }
    void OnClickRate() { Rating::OpenStorePage(); }

    Ref<Text> groupLabel;
};

}  // namespace

PEMMLE_COMPONENT(SettingButtonScript);
PEMMLE_COMPONENT(SettingPanel);
PEMMLE_COMPONENT(SettingDialog);

}  // namespace pemmle
