// What the social network offers beyond signing in: posting rights, signing out, and a phone's plug-in for friends.
#pragma once

#include <string>

#include "engine/core/action.h"

namespace pemmle {
namespace FBLogin {

/// Asks for the right to post. `callback` runs whatever the answer.
void PromptForPublish(Action<> callback);
bool HavePublishActions();
void FBLogout();

}  // namespace FBLogin

/// The plug-in's news, each with its error text or JSON. A desktop has no plug-in to send any.
namespace FBEvents {

inline Signal<> onLoginSucceed;
inline Signal<const std::string&> onLoginFailed, onInvitedSucceed, onInvitedFailed, onGotFriendSucceed,
    onGotFriendFailed;

/// Takes a message by the plug-in's name for it, and ignores an unknown one.
void Receive(const std::string& message, const std::string& text = "");

}  // namespace FBEvents
}  // namespace pemmle
