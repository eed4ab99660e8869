/*
 * Passes requests for posting rights and signing out to the current social network, and turns the
 * plug-in's named messages into signals. An accepted invitation also earns coins on the way.
 */
#include "online/social_extras.h"

#include <map>

#include "data/models/data_manager.h"
#include "monetization/store/currency_data.h"
#include "platform/social/social_network.h"
#include "ui/dialogs/dialog_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

constexpr char kPublishPermission[] = "publish_actions";
constexpr int kInviteCoins = 500;

}  // namespace

void FBLogin::PromptForPublish(Action<> callback) {
    // The result is dropped, so a caller that needs the answer must ask HavePublishActions
    // afterwards.
    SocialNetwork::Current().LogIn({kPublishPermission}, Unowned([callback](const SocialResult&) { callback(); }));
}

bool FBLogin::HavePublishActions() {
    return SocialNetwork::Current().HasPermission(kPublishPermission);
}

void FBLogin::FBLogout() {
    SocialNetwork::Current().LogOut();
}

void FBEvents::Receive(const std::string& message, const std::string& text) {
    // The keys match the plug-in's spelling exactly, "Faild" included.
    static const std::map<std::string, Signal<const std::string&>*> events{
        {"onFBloginFaild", &onLoginFailed},         {"onFBInvitedSucceed", &onInvitedSucceed},
        {"onFBInvitedFaild", &onInvitedFailed},     {"onGotFBFriendSucceed", &onGotFriendSucceed},
        {"onGotFBFriendFaild", &onGotFriendFailed},
    };
    // Kept out of the table because its signal carries no text.
    if (message == "onFBLoginSucceed") return onLoginSucceed();
    if (message == "onFBInvitedSucceed") {
        // The coins are banked before the window opens, which is told so by `banked`. Control then
        // falls through to the table, so listeners of onInvitedSucceed find the 500 already added.
        DataManager::CurrencyData().Bank(kInviteCoins);
        UIManager::OpenUIAsync(UIKeys::GiftDialog, {.args = {DialogData{.coin = kInviteCoins, .banked = true}}});
    }
    if (auto event = events.find(message); event != events.end()) (*event->second)(text);
}

}  // namespace pemmle
