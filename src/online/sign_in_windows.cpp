// What the player sees of signing in: the buttons, the windows, the gift and the profile. Also the two share cards.
#include <utility>

#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "data/text/language_manager.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "framework/engine/app_engine.h"
#include "framework/events/global_events.h"
#include "framework/runtime/timer.h"
#include "game/word/ruby_fly_command.h"
#include "game/word/score_data.h"
#include "online/data_sync_manager.h"
#include "online/download_manager.h"
#include "online/fb_setting_user_image.h"
#include "online/fire_base_data.h"
#include "online/login_gift.h"
#include "online/photo.h"
#include "online/sdk_manager.h"
#include "online/url_setting.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

/// Opens the sign-in window, and hides itself once the player has signed in.
class FBLoginButton : public Component {
public:
    void Describe(Fields& fields) override {
        fields("reward", reward);
        fields.Handler("OnClick", this, &FBLoginButton::OnClick);
    }

protected:
    void OnStart() override {
        // Covers a sign-in that happens while the button exists. The direct call below covers one
        // that happened earlier.
        EventDispatcher::AddEventListener(GlobalEvents::FaceBookLoginedSuccessful,
                                          {this, &FBLoginButton::UpdateButton});
        UpdateButton();
    }
    void OnFocus(bool focused) override {
        // Neither the settling of the gift nor the Apple sign-in is listened for here, so both are
        // read again when focus returns.
        if (focused) UpdateButton();
    }

private:
    void OnClick() { UIManager::OpenUIAsync(UIKeys::FBSignInDialog); }

    void UpdateButton() {
        // The two switches are independent: the badge follows the gift, the whole button follows
        // the sign-in. A signed-out player whose gift is settled sees the button without its
        // badge.
        if (reward) reward->SetActive(!DataManager::LoginGift().IsSettled());
        Object().SetActive(!FaceBookSDK::IsFacebookLoggedIn() && !DataManager::PlayerData().AppleLogined());
    }

    // May be unset, for a button that shows no gift.
    Ref<SceneObject> reward;
};

// Offers the ways to sign in. It only starts them: the window closes first and takes no result, so
// others learn of success through the global events.
class FBSignInDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("reward", reward);
        fields.Handler("Login", this, &FBSignInDialog::Login);
        fields.Handler("AppleLogin", this, &FBSignInDialog::AppleLogin);
    }

protected:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        // Counts every opening, whether or not the player goes on to sign in.
        DataManager::FireBaseData().FacebookPanelShowTimes += 1;
        reward->SetActive(!DataManager::LoginGift().IsSettled());
    }

private:
    void Login() {
        if (!ResponseClick()) return;
        Close();
        AppEngine::SSDKManager->facebookSdk.OnLoginClick();
    }

    /// Its button is not offered on this kind of device.
    void AppleLogin() {
        if (!ResponseClick()) return;
        Close();
        AppEngine::SSDKManager->facebookSdk.AppleLogin();
    }

    Ref<SceneObject> reward;
};

// Confirm asks the server for the gift, and OnClaimed hears the answer. A paid gift keeps the
// window open while the coins fly; an unpaid one closes it at once.
class FBLoginGiftDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("value", value);
        fields("coinsStartTrans", coinsStartTrans);
        fields.Handler("Confirm", this, &FBLoginGiftDialog::Confirm);
    }

protected:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        value->SetText(fmt::format("X {}", kRewardCoin));
        // Set back on each opening, so that a window that is opened again can ask again.
        isClaimed = false;
    }

private:
    // Used for the label alone. Nothing in this window adds it to the balance.
    static constexpr int kRewardCoin = Const::FacebookLoginCoin;
    static constexpr float kFlightTime = 1;

    /// The server pays the gift, so the coins fly once it has answered. The window asks once.
    void Confirm() {
        // The exchange gives back the old value: the first press reads false and goes on, a second
        // reads true and stops.
        if (std::exchange(isClaimed, true)) return;
        DataSyncManager::Instance().ClaimLoginGift({this, &FBLoginGiftDialog::OnClaimed});
    }

    void OnClaimed(bool paid) {
        if (!paid) return Close();
        // The window outlives the answer by the flight time, because the coins set out from
        // `coinsStartTrans`, an object it refers to.
        Timer::Schedule(this, kFlightTime, &FBLoginGiftDialog::Close);
        CommandBinder::DispatchBinding(GameEvent::RubyFly, RubyFlyData{RubyType::stack, coinsStartTrans});
    }

    Ref<Text> value;
    Ref<SceneObject> coinsStartTrans;
    bool isClaimed = false;
};

/// The player's total score, over a picture of where they are.
class ShareDialog : public UIWindowBase {
public:
    void Describe(Fields& fields) override {
        UIWindowBase::Describe(fields);
        fields("headline", headline);
        fields("score", score);
        fields("imagePhoto", imagePhoto);
    }

protected:
    void OnOpen() override {
        UIWindowBase::OnOpen();
        score->SetText(std::to_string(DataManager::ScoreData().All_PlayerScore()));
        const LevelData& levels = DataManager::LevelData();
        // World and sub-world are stored from zero but the pictures are numbered from one: world 0
        // with sub-world 2 asks for "s_1_3.png".
        const std::string path = fmt::format("/word/puzzlebg/sharebg/s_{}_{}.png", levels.UnlockedWorld() + 1,
                                             levels.UnlockedSubWorld() + 1);
        // Only success is listened for, so a failed download leaves the picture that the window
        // already has.
        AppEngine::SDownloadManager->GetBytes({.OnSuccess = {this, &ShareDialog::ShowBackground}},
                                              URLSetting::Service("downloads", path));
    }

    // Not filled here. Each derived card writes its own, after calling this class's OnOpen.
    Ref<Text> headline;

private:
    void ShowBackground(int, const std::string& bytes) {
        // Bytes that do not decode give no sprite, and the present picture stays.
        if (auto picture = Sprite::FromBytes(bytes)) imagePhoto->sprite = picture;
    }

    Ref<Text> score;
    Ref<Image> imagePhoto;
};

class ShareScoreDialog : public ShareDialog {
    void OnOpen() override {
        ShareDialog::OnOpen();
        headline->SetText(fmt::format("LEVEL {}", DataManager::LevelData().CurrentAbsUnlockLevel()));
    }
};

/// Its argument is the rank.
class ShareRankDialog : public ShareDialog {
    void OnOpen() override {
        ShareDialog::OnOpen();
        const FireBaseData& profile = DataManager::FireBaseData();
        // Whoever opens the window must pass the rank as its first argument. Rank 3 and the name
        // Ann give "#3 Ann".
        headline->SetText(fmt::format("#{} {}", Arg<int>(0), profile.FBUsername()));
        const Ref<Photo> photo = Object().GetInChildren<Photo>();
        // The address goes in before Load, which takes no argument and so has to find it there.
        photo->url = profile.FaceBookImageUrl();
        photo->Load();
    }
};

}  // namespace

PEMMLE_COMPONENT(FBLoginButton);
PEMMLE_COMPONENT(FBSignInDialog);
PEMMLE_COMPONENT(FBLoginGiftDialog);
// ShareDialog has no line of its own, as it only serves as the base of these two cards.
PEMMLE_COMPONENT(ShareScoreDialog);
PEMMLE_COMPONENT(ShareRankDialog);
PEMMLE_COMPONENT(FBSettingUserImage);

void FBSettingUserImage::Describe(Fields& fields) {
    fields("button", button);
    fields("picture", picture);
    fields("defaultHead", defaultHead);
    fields("signInIcon", signInIcon);
    fields("name", name);
}

void FBSettingUserImage::OnCreate() {
    // The name comes a moment after the sign-in, while the panel is still open.
    EventDispatcher::AddEventListener(GlobalEvents::FaceBookUserInfoLoaded,
                                      {this, &FBSettingUserImage::LoadFbUserPicture});
}

// Sets the panel for either state: signed out, the button works and invites to sign in; signed in,
// it is disabled and shows the player's name. It may run again at any time, since everything is
// read afresh.
void FBSettingUserImage::LoadFbUserPicture() {
    const bool signedIn = FaceBookSDK::IsFacebookLoggedIn();
    const FireBaseData& profile = DataManager::FireBaseData();
    button->interactable = !signedIn;
    signInIcon->SetActive(!signedIn);
    name->SetText(signedIn ? profile.FBUsername() : LanguageManager::Get("SignIn_Button"));
    if (!signedIn) return;
    // The stored picture comes first and spares a download. The address is used only without one,
    // and with neither the default head stays.
    if (UPlayerPrefs::HasFile(PrefKeys::FaceBookImageCache)) {
        ShowPicture(0, UPlayerPrefs::LoadFileByBytes(PrefKeys::FaceBookImageCache));
    } else if (!profile.FaceBookImageUrl().empty()) {
        AppEngine::SDownloadManager->GetBytes({.OnSuccess = {this, &FBSettingUserImage::ShowPicture}},
                                              profile.FaceBookImageUrl());
    }
}

// Serves both the stored file and the download; the number is ignored. Decoding comes before any
// change, so unreadable bytes leave the default head in view.
void FBSettingUserImage::ShowPicture(int, const std::string& bytes) {
    const Asset<Sprite> decoded = Sprite::FromBytes(bytes);
    if (!decoded) return;
    picture->sprite = decoded;
    picture->Object().SetActive(true);
    defaultHead->SetActive(false);
}

}  // namespace pemmle
