/*
 * Signs the player in and copies the social profile into the stored player and cloud data. `Init`
 * and `Start` lead to `GetPlayerInfo` from two sides, and it asks for the profile once both
 * services are there. A sign-in by button asks for it directly, and the system's sign-in brings
 * its own fields, so both ways end in `Store`. Events then tell the rest of the game, after the
 * data is in place.
 */
#include "online/face_book_sdk.h"

#include "analytics/eventlog/game_analytics.h"
#include "analytics/eventlog/report_data_manager.h"
#include "data/models/data_manager.h"
#include "data/models/player_data.h"
#include "data/models/process_data.h"
#include "data/text/language_manager.h"
#include "framework/engine/app_engine.h"
#include "framework/events/global_events.h"
#include "online/download_manager.h"
#include "online/fire_base_data.h"
#include "online/fire_base_sdk.h"
#include "online/login_gift.h"
#include "platform/social/social_network.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {

/// A member that is absent leaves the stored one as it is.
struct SocialProfile {
    // Follows the nesting of the reply, where the address is at picture, data, url. It stays empty
    // if the reply has no picture.
    struct Picture {
        struct Data {
            std::string url;
            void Describe(JsonFields& fields) { fields("url", url); }
        } data;
        void Describe(JsonFields& fields) { fields("data", data); }
    };

    // Optional, because `Store` treats a missing member and an empty one differently.
    std::optional<std::string> id, name, email, avatar;
    Picture picture;

    void Describe(JsonFields& fields) {
        fields("id", id);
        fields("name", name);
        fields("email", email);
        fields("avatar", avatar);
        fields("picture", picture);
    }
};

namespace {

// Counted over the whole run and not reset by a success: after five repeats, the next failure
// signs out of the cloud.
constexpr int kMostRepeats = 5;
constexpr float kToastTime = 2;
constexpr char kProfileQuery[] =
    "/me?fields=id,name,age_range,address,email,gender,work,picture.width(120).height(120),birthday,install_type,link";

void ReportLogin() {
    // Reported as a first login for as long as the login gift is not settled.
    if (!DataManager::LoginGift().IsSettled()) ReportDataManager::FirstFbLogin();
    ReportDataManager::FacebookLoginSuccess();
}

// Shared by both ways of signing in, so a failed system sign-in clears `FbLogined` as well.
void FailLogin() {
    UIManager::OpenUIAsync(UIKeys::FBLoginFailDialog);
    DataManager::PlayerData().FbLogined = false;
}

void CachePicture(int /*id*/, const std::string& bytes) {
    // An empty download does not overwrite the picture that is cached already.
    if (!bytes.empty()) UPlayerPrefs::SaveStringInFileAsync(bytes, PrefKeys::FaceBookImageCache);
}

}  // namespace

bool FaceBookSDK::IsFacebookLoggedIn() {
    // The stored flag counts too, so the answer can be yes before the network is initialized.
    return SocialNetwork::Current().IsLoggedIn() || DataManager::PlayerData().FbLogined();
}

void FaceBookSDK::Init() {
    EventDispatcher::AddEventListener(GlobalEvents::FirebaseInitSuccess, {this, &FaceBookSDK::GetPlayerInfo});
}

void FaceBookSDK::OnDestroy() {
    Expire();  // the listener goes, and with it any answer that is on its way
}

void FaceBookSDK::Start() {
    SocialNetwork& network = SocialNetwork::Current();
    // If the network is initialized already, `InitCallback` does not run, and the profile waits
    // for `FirebaseInitSuccess`.
    if (!network.IsInitialized()) network.Init({this, &FaceBookSDK::InitCallback});
}

void FaceBookSDK::InitCallback() {
    FBAppEvents::LaunchEvent();
    GetPlayerInfo();
    EventDispatcher::TriggerEvent(GlobalEvents::FaceBookInitOver);
}

// ---- The profile

void FaceBookSDK::GetPlayerInfo() {
    // Called both when the cloud is ready and when the network is. The earlier call stops here or
    // at the login test, and the later one goes through.
    if (!FireBaseGraph::data) return;
    const SocialNetwork& network = SocialNetwork::Current();
    const bool loggedIn = network.IsInitialized() && network.IsLoggedIn();
    // Replaces the stored flag with what the network says, so a session that has ended is noticed
    // here.
    DataManager::PlayerData().FbLogined = loggedIn;
    if (!loggedIn) return;
    LoggerHelper::Log("Facebook request firebase data");
    RequestProfile();
}

void FaceBookSDK::RequestProfile() {
    SocialNetwork::Current().Get(kProfileQuery, {this, &FaceBookSDK::OnProfile});
}

void FaceBookSDK::OnProfile(const SocialResult& result) {
    // A failed request and an unreadable reply both give no profile, and share the repeat below.
    const auto profile = result.error.empty() ? TryFromJson<SocialProfile>(result.json) : std::nullopt;
    if (!profile) {
        LoggerHelper::Error("{}", result.error.empty() ? "The profile cannot be read." : result.error);
        if (restartCount >= kMostRepeats) return cloud.SetIsLogIn(false);
        ++restartCount;
        return RequestProfile();
    }
    // Goes before the picture's address is set, because `Store` may write `avatar` to the same
    // field. The address from `picture` is the one that stays.
    Store(*profile, result.json);
    const std::string& pictureUrl = profile->picture.data.url;
    DataManager::FireBaseData().FaceBookImageUrl = pictureUrl;
    if (!pictureUrl.empty()) AppEngine::SDownloadManager->GetBytes({.OnSuccess = &CachePicture}, pictureUrl);
    EventDispatcher::TriggerEvent(GlobalEvents::FaceBookUserInfoLoaded);
}

void FaceBookSDK::Store(const SocialProfile& profile, std::string json) {
    DataManager::ProcessData().tempFBInfo = std::move(json);
    FireBaseData& stored = DataManager::FireBaseData();
    if (profile.name) stored.FBUsername = *profile.name;
    if (profile.email) stored.FbEmail = *profile.email;
    if (profile.avatar) stored.FaceBookImageUrl = *profile.avatar;
    if (profile.id) stored.FbUserId = *profile.id;
    // True only for an id that is present and empty. A missing id compares unequal and leaves the
    // cloud login alone.
    if (profile.id == "") cloud.SetIsLogIn(false);
}

// ---- Signing in

void FaceBookSDK::OnLoginClick() {
    SocialNetwork::Current().LogIn({"public_profile", "email"}, {this, &FaceBookSDK::OnLoginComplete});
    ReportDataManager::FacebookLogin();
}

void FaceBookSDK::OnLoginComplete(const SocialResult& result) {
    // The network's state decides, not `result.error`, which is only logged.
    if (!SocialNetwork::Current().IsLoggedIn()) {
        LoggerHelper::Warning("Not Logged In {}", result.error);
        return FailLogin();
    }
    LoggerHelper::Log("Logged in with ID: {}", SocialNetwork::Current().UserId());
    DataManager::PlayerData().FbLogined = true;
    ReportLogin();
    RequestProfile();
    EventDispatcher::TriggerEvent(GlobalEvents::FaceBookLoginedSuccessful);
}

void FaceBookSDK::AppleLogin() {
    PlatformEvents::appleLoginAction = {this, &FaceBookSDK::OnAppleLoginComplete};
}

void FaceBookSDK::OnAppleLoginComplete(const PlatformEvents::LoginResult& paras) {
    // A missing "success" counts as a failure, just like "0".
    if (!paras.contains("success") || paras.at("success") == "0") return FailLogin();
    DataManager::PlayerData().AppleLogined = true;
    UIManager::ShowMessage(LanguageManager::Get("SignIn_Success"), kToastTime);
    ReportLogin();
    const std::string json = ToJson(paras);
    // Turned into JSON so that `Store` serves both ways of signing in. If it cannot be read as a
    // profile, an empty one changes no stored field, but the text itself is still kept in
    // `tempFBInfo`.
    Store(TryFromJson<SocialProfile>(json).value_or(SocialProfile()), json);
    EventDispatcher::TriggerEvent(GlobalEvents::FaceBookLoginedSuccessful);
}

}  // namespace pemmle
