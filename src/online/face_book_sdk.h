// Signing in to the social network, and fetching the profile. `DataSyncManager` goes on from the events raised here.
#pragma once

#include "online/platform_util.h"

namespace pemmle {

class FireBaseSDK;
struct SocialProfile;
struct SocialResult;

class FaceBookSDK : public Tracked {
public:
    explicit FaceBookSDK(FireBaseSDK& cloud) : cloud(cloud) {}

    static bool IsFacebookLoggedIn();

    void Init();
    void Start();
    void OnDestroy();

    void OnLoginClick();
    /// Waits for the system's own sign-in, which it does not start.
    void AppleLogin();

private:
    void InitCallback();
    /// Once both the cloud and the social network are ready, whichever is last.
    void GetPlayerInfo();
    void RequestProfile();
    void OnProfile(const SocialResult& result);
    void Store(const SocialProfile& profile, std::string json);
    void OnLoginComplete(const SocialResult& result);
    void OnAppleLoginComplete(const PlatformEvents::LoginResult& paras);

    /// Profile requests that were repeated in this run.
    static inline int restartCount = 0;

    FireBaseSDK& cloud;
};

}  // namespace pemmle
