// What the player sees of cloud progress: the notice of a copy, the comparison, the confirmation and the sync button.
#include "analytics/eventlog/report_data_manager.h"
#include "data/models/data_manager.h"
#include "data/models/player_data.h"
#include "data/text/language_manager.h"
#include "engine/draw/text.h"
#include "events/tournament/weekend_rank_data.h"
#include "framework/events/global_events.h"
#include "framework/runtime/timer.h"
#include "framework/utils/number_text.h"
#include "framework/utils/x_utils.h"
#include "online/data_sync_manager.h"
#include "online/sync_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

/// One copy of the progress at a glance.
class ProgressCard : public Component {
public:
    void Describe(Fields& fields) override {
        fields("name", nameText);
        fields("date", dateText);
        fields("level", levelText);
        fields("score", scoreText);
        fields("coins", coinText);
    }

    void ShowCloud(const RepSyncData& copy) {
        Show(LanguageManager::Get("Sync_Cloud"), copy, XUtils::TimeStampToDateTime(copy.SyncDateTime));
    }
    void ShowLocal() {
        Show(LanguageManager::Get("Sync_Local"), DataManager::SyncData().LocalData(), Time::LocalNow());
    }

private:
    void Show(std::string name, const ProgressRecord& record, LocalTime date) {
        nameText->SetText(std::move(name));
        dateText->SetText(FormatTime(date, "MMM d, yyyy"));
        levelText->SetText(std::to_string(record.Level()));
        scoreText->SetText(AmountText(record.UserScore));
        coinText->SetText(AmountText(record.Coin));
    }

    Ref<Text> nameText;
    Ref<Text> dateText;
    Ref<Text> levelText;
    Ref<Text> scoreText;
    Ref<Text> coinText;
};

/// One step of the choice. When it closes without having led on, the choice is given up for now.
class SyncChoiceWindow : public UIWindowBase {
protected:
    /// True for the first answer that the open window gets.
    bool TakeAnswer() { return ResponseClick() && !std::exchange(answered, true); }

    /// Without a cloud copy there is nothing to show, and the window closes by itself.
    const std::optional<RepSyncData>& CloudCopyOrClose() {
        const auto& copy = DataManager::SyncData().TempWebData;
        if (!copy) Timer::Schedule(this, 1, &UIWindowBase::Close);
        return copy;
    }

    void OnClose() override {
        if (!answered) DataSyncManager::AbandonChoice();
        UIWindowBase::OnClose();
    }

private:
    bool answered = false;
};

class TipSyncDataChooseDialog : public SyncChoiceWindow {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields.Handler("ShowChooseDialog", this, &TipSyncDataChooseDialog::ShowChooseDialog);
    }

private:
    void ShowChooseDialog() {
        if (!DataManager::SyncData().CacheWebData) return Close();
        if (TakeAnswer()) DataSyncManager::ShowCacheWebDataChoose();
    }
};

class ChooseSyncDataDialog : public SyncChoiceWindow {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("cloud", cloud);
        fields("local", local);
        fields.Handler("OnChooseOnlineData", this, &ChooseSyncDataDialog::OnChooseOnlineData);
        fields.Handler("OnChooseLocalData", this, &ChooseSyncDataDialog::OnChooseLocalData);
    }

private:
    void OnShow() override {
        const auto& copy = CloudCopyOrClose();
        if (!copy) return;
        cloud->ShowCloud(*copy);
        local->ShowLocal();
    }

    /// The key is swallowed, or the screen behind would act on it.
    bool onBackPressed() override { return true; }

    void OnChooseOnlineData() { Choose(true); }
    void OnChooseLocalData() { Choose(false); }

    void Choose(bool useOnlineData) {
        if (!TakeAnswer()) return;
        UIManager::OpenUIAsync(UIKeys::ChooseSyncDataTipDialog, {.type = OpenType::Replace, .args = {useOnlineData}});
    }

    Ref<ProgressCard> cloud;
    Ref<ProgressCard> local;
};

/// Its argument is true for the cloud copy, and false for the progress on this device.
class ChooseSyncDataTipDialog : public SyncChoiceWindow {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("titleText", titleText);
        fields("card", card);
        fields.Handler("OnConfirm", this, &ChooseSyncDataTipDialog::OnConfirm);
        fields.Handler("CloseButton", this, &ChooseSyncDataTipDialog::CloseButton);
    }

private:
    void OnShow() override {
        useOnlineData = Arg<bool>(0);
        titleText->SetText(useOnlineData ? LanguageManager::Get("Use_Cloud_Title")
                                         : LanguageManager::Get("Use_Local_Title"));
        if (!useOnlineData) return card->ShowLocal();
        if (const auto& copy = CloudCopyOrClose()) card->ShowCloud(*copy);
    }

    void CloseButton() { BackToComparison("ChooseSyncDataDialog 3"); }
    void CloseByBackPress() override { BackToComparison("ChooseSyncDataDialog 4"); }

    void BackToComparison(std::string_view logLine) {
        if (!TakeAnswer()) return;
        Log::Info("{}", logLine);
        UIManager::OpenUIAsync(UIKeys::ChooseSyncDataDialog, {.type = OpenType::Replace});
    }

    void OnConfirm() {
        if (useOnlineData && !DataManager::SyncData().TempWebData) return Close();
        if (!TakeAnswer()) return;
        useOnlineData ? TakeCloudCopy() : KeepLocal();
    }

    void KeepLocal() {
        DataSyncManager::UploadLocal();
        ReportDataManager::UseLocalSyncData();
        Close();
        DataSyncManager::OfferPostponedLoginGift("local");
    }

    /// The restart comes last: it drops the models and closes this window.
    static void TakeCloudCopy() {
        UPlayerPrefs::DeleteKey(PrefKeys::Level_Progress);
        DataManager::WeekendRankData().LevelProgressStar = 0;
        ReportDataManager::UseCloudSyncData();
        SyncData& sync = DataManager::SyncData();
        sync.IsUserSyncCloudData = true;
        DataSyncManager::ApplyOnlineSyncData(*sync.TempWebData);
    }

    Ref<Text> titleText;
    Ref<ProgressCard> card;
    bool useOnlineData = false;
};

/// Shown to a player who is signed in, until their progress has reached the cloud.
class SyncButton : public Component {
public:
    void Describe(Fields& fields) override {
        fields("syncBtn", syncBtn);
        fields.Handler("OnClick", this, &SyncButton::OnClick);
    }

private:
    void OnStart() override {
        EventDispatcher::AddEventListener(GlobalEvents::UserSyncDataDoneChanged, {this, &SyncButton::updateSyncBtn});
        updateSyncBtn();
    }

    void updateSyncBtn() {
        syncBtn->SetActive(!DataManager::SyncData().IsUserSyncDataDone() && DataManager::PlayerData().FbLogined());
    }

    void OnClick() {
        DataSyncManager::Instance().OnSyncBtnClick({this, &SyncButton::updateSyncBtn});
        ReportDataManager::SyncButtonClick();
    }

    Ref<SceneObject> syncBtn;
};

PEMMLE_COMPONENT(ProgressCard);
PEMMLE_COMPONENT(TipSyncDataChooseDialog);
PEMMLE_COMPONENT(ChooseSyncDataDialog);
PEMMLE_COMPONENT(ChooseSyncDataTipDialog);
PEMMLE_COMPONENT(SyncButton);

}  // namespace
}  // namespace pemmle
