// The social network: signing in, and the profile of whoever has. Every answer comes on a later frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/action.h"

namespace pemmle {

struct SocialResult {
    std::string error{};  ///< empty on success, and when the player cancelled
    std::string json{};
};

class SocialNetwork {
public:
    using Completion = Action<const SocialResult&>;

    /// The stand-in.
    static SocialNetwork& Current();
    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(Action<> done) = 0;
    /// Lasts across runs.
    virtual bool IsLoggedIn() const = 0;
    virtual std::string UserId() const = 0;
    virtual void LogIn(const std::vector<std::string>& permissions, Completion done) = 0;
    /// Whether the player who is signed in has granted it.
    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void LogOut() = 0;
    /// "/me?fields=..." answers the profile.
    virtual void Get(const std::string& query, Completion done) = 0;
};

}  // namespace pemmle
