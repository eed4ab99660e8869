// Starts and stops the social and cloud services.
#pragma once

#include "framework/engine/module.h"
#include "online/face_book_sdk.h"
#include "online/fire_base_sdk.h"

namespace pemmle {

class SDKManager : public IModule {
public:
    SDKManager();

    void Shut() override { facebookSdk.OnDestroy(); }
    void Pause(bool pause) override;

    FireBaseSDK firebaseSdk;
    FaceBookSDK facebookSdk{firebaseSdk};
};

}  // namespace pemmle
