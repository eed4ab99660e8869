/*
 * Asks for a rating and follows up on the answer. GameBeginningCheck queues a prompt at two
 * configured levels, and PromptAtLevelStart opens it when its turn comes. In RateDialog the star
 * count picks the way on: a low one goes to CommentDialog, a good one to the branch with the store
 * and the one-time gift. Stored flags keep the prompt and the gift from repeating, and
 * Rating::Config supplies the levels and the amount.
 */
#include "ui/dialogs/rating.h"

#include "analytics/eventlog/report_data_manager.h"
#include "analytics/tracking/prop_statistics_data.h"
#include "data/config/links.h"
#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "data/models/player_data.h"
#include "data/models/player_records.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "framework/logging/logger_helper.h"
#include "monetization/store/currency_data.h"
#include "online/platform_util.h"
#include "ui/dialogs/dialog_data.h"
#include "ui/dialogs/per_game_initial.h"
#include "ui/dialogs/popup_checker.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

// RateDialog writes the count under this key and CommentDialog reads it back, as an int on both
// sides.
constexpr char kStarCountKey[] = "rateStarCount";
constexpr char kGiftWindow[] = "RateGiftDialog.prefab";

/// The prompt at its plainest: one button that leads to the store.
class OldRateDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields.Handler("OnClickRate", this, &OldRateDialog::OnClickRate);
    }

protected:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        ReportDataManager::RateDialogOut();
    }

    virtual void OnClickRate() {
        if (!ResponseClick()) return;
        Rating::OpenStorePage();
        ReportDataManager::PlayerClickRate();
        Close();
        ReportDataManager::Ratepopup_close();
    }
};

/// The prompt with five stars. A good rating leads to the store, any other to a comment.
class RateDialog : public OldRateDialog {
public:
    void Describe(Fields& fields) override {
        OldRateDialog::Describe(fields);
        fields("toggles", toggles);
        fields("rewardCoins", rewardCoins);
        fields("rewardText", rewardText);
        fields("rateMessage", rateMessage);
        fields.Handler("changeToggleState", this, &RateDialog::ChangeToggleState);
    }

protected:
    void OnOpen() override {
        OldRateDialog::OnOpen();
        // Hidden until ChangeToggleState finds enough stars and a gift still to give.
        rewardCoins->SetActive(false);
        rewardText->SetText(fmt::format("+{}", Rating::Config().RewardCoin));
        if (HasGift()) rateMessage->SetText("Receive gift coins for giving us 5 stars.");
    }

    void OnClickRate() override {
        if (!ResponseClick()) return;
        // No star has been tapped yet, so the dialog stays open and asks for one.
        if (starCount == 0) return UIManager::ShowMessage("Please rate our game first");
        if (starCount < kGoodCount) return RateToEmail();

        OldRateDialog::OnClickRate();
        // Without a configured amount, or once the gift has been given, there is nothing more to
        // do.
        if (!HasGift()) return;
        // The gift is stored with its flag, so that a kill before the window is claimed neither loses nor repeats it.
        const int coins = Rating::Config().RewardCoin;
        UPlayerPrefs::SetBool(PrefKeys::rateGiveCoin, true);
        DataManager::CurrencyData().Bank(coins);
        DataManager::PropStatisticsData().AddReward(RewardLocation::rate, {.coin = coins});
        // With `banked` set, the gift window only shows the coins; without it the claim would
        // store them a second time.
        UIManager::OpenUIAsync(kGiftWindow, {.args = {DialogData{.coin = coins, .banked = true}}});
    }

private:
    // Stars 1 to 3 lead to the comment window, 4 and 5 to the store branch. The same limit decides
    // whether the gift coins are shown.
    static constexpr int kGoodCount = 4;

    // Turns false for good once rateGiveCoin is stored, so OnClickRate has to ask before it sets
    // that flag.
    static bool HasGift() { return Rating::Config().RewardCoin > 0 && !UPlayerPrefs::GetBool(PrefKeys::rateGiveCoin); }

    void ChangeToggleState(int toggleIndex) {
        // Set by a tap on any star, not just the fifth and before the rate button is pressed.
        // GameBeginningCheck queues no further prompt after that.
        UPlayerPrefs::SetBool(PrefKeys::fiveRatedKey, true);
        starCount = toggleIndex + 1;
        // Tapping index 2 makes the count 3: toggles 0 to 2 light up and the rest go dark. The
        // change is silent so that it does not call this handler again for each toggle.
        for (int i = 0; i < std::ssize(toggles); ++i) toggles[i]->SetIsOnSilently(i < starCount);
        rewardCoins->SetActive(HasGift() && starCount >= kGoodCount);
    }

    void RateToEmail() {
        DialogParams params;
        // CommentDialog has no other way to learn the count, which lives in this dialog.
        params.putExtraObject(kStarCountKey, starCount);
        UIManager::OpenUIAsync(UIKeys::CommentDialog, {.args = {params}});
        ReportDataManager::Ratepopup_close();
    }

    std::vector<Ref<Toggle>> toggles;
    Ref<SceneObject> rewardCoins;
    Ref<Text> rewardText, rateMessage;
    int starCount = 0;
};

/// Takes a line of feedback. It goes to the debug log and nowhere else.
class CommentDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("input", input);
        fields.Handler("OnClickComment", this, &CommentDialog::OnClickComment);
    }

private:
    void OnClickComment() {
        if (!ResponseClick()) return;
        // ArgOr stands in an empty DialogParams when the window was opened without an argument.
        LoggerHelper::Log(">>>> {}-- {}-- {}-- {}platform android-- {}", PlatformUtil::GetDeviceModel(),
                          PlatformUtil::GetOperatingSystem(), ArgOr<DialogParams>(0).getExtraObject<int>(kStarCountKey),
                          PlatformUtil::GetVersionName(), input->GetText());
        Close();
    }

    Ref<InputField> input;
};

/// Offers to write to support.
class EmailDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields.Handler("OnClickEmail", this, &EmailDialog::OnClickEmail);
    }

private:
    // Does not close the window, so the player finds it again after writing.
    void OnClickEmail() { PlatformUtil::EmailSupport(); }
};

}  // namespace

PEMMLE_COMPONENT(OldRateDialog);
PEMMLE_COMPONENT(RateDialog);
PEMMLE_COMPONENT(CommentDialog);
PEMMLE_COMPONENT(EmailDialog);

const RateConfig_Data& Rating::Config() {
    // Static, because the function returns a reference that has to outlive the call; the row is
    // built once, on first use.
    static const RateConfig_Data kWithoutSheet = [] {
        RateConfig_Data row;
        row.IsShown = true;
        return row;
    }();
    const auto& rows = Sheets::kRate->dataList;
    return rows.empty() ? kWithoutSheet : rows.front();
}

void Rating::Prompt() {
    if (!Config().IsFilterComment) UIManager::OpenUIAsync(UIKeys::OldRateDialog);
}

void Rating::OpenStorePage() {
    PlatformUtil::OpenURL(Const::APPSTORE_URL());
    // Noted as soon as the page is requested. Whether the player really left a rating is not known
    // here.
    DataManager::PlayerData().RateGame = true;
}

namespace {

// Level 12 gives "levelShowRate12". The keys are stored, so a change of format would forget which
// levels have asked.
std::string AskedKey(int level) {
    return fmt::format("levelShowRate{}", level);
}

/// Marks the level's prompt as asked when it opens, so that a level left before it brings it back.
bool PromptAtLevelStart() {
    Rating::Prompt();
    // The level is read again here because a Checker is a bare function pointer and cannot carry
    // the one that GameBeginningCheck saw. The flag is stored even if Prompt opened nothing
    // because prompts are switched off.
    UPlayerPrefs::SetBool(AskedKey(PlayerRecords::GetCurAbsClassicLevel()), true);
    return true;
}

}  // namespace

// The prompt takes its turn among the level's pop-ups, which wait for the level's tutorials.
void PerGameInitial::GameBeginningCheck() {
    // Config would still return its built-in row, so the missing sheet has to be caught here.
    if (Sheets::kRate->dataList.empty()) return;
    int level = PlayerRecords::GetCurAbsClassicLevel();
    // With the two levels set to 10 and 30, level 11 stops here.
    if (level != Rating::Config().FirstBeginLevel && level != Rating::Config().SecondBeginLevel) return;
    // The first flag silences this level alone, the second every level.
    if (UPlayerPrefs::GetBool(AskedKey(level)) || UPlayerPrefs::GetBool(PrefKeys::fiveRatedKey)) return;
    // Queued rather than opened, so it waits for other windows; AddChecker ignores it if it is
    // already in line.
    PopupChecker::AddChecker(&PromptAtLevelStart);
}

}  // namespace pemmle
