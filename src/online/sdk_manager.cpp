/*
 * Brings up Facebook and Firebase in interleaved steps, and handles pausing and resuming alike.
 */
#include "online/sdk_manager.h"

#include "analytics/datasdk/custom_bvd_sdk.h"

namespace pemmle {

SDKManager::SDKManager() {
    facebookSdk.Init();
    firebaseSdk.Start();
    facebookSdk.Start();
}

void SDKManager::Pause(bool) {
    CustomBVDSdk::Getonlinetime();
}

}  // namespace pemmle
