/*
 * Settles the install's id at start and decides whether the run counts as a release.
 */
#include "data/models/device_data.h"

#include "engine/core/settings.h"
#include "platform/device/device.h"

namespace pemmle {
namespace {

constexpr char kForceReleaseKey[] = "forceRelease";

}  // namespace

void DeviceData::Initialize() {
    // A stored id is never replaced, even if the device later answers with another.
    if (DeviceId().empty()) DeviceId = IdOfDevice();
}

std::string DeviceData::IdOfDevice() {
    std::string id = Device::Id();
    return id.empty() || id == "00000000" ? Device::AdvertisingId() : id;
}

bool DeviceData::ForceRelease() {
    return UPlayerPrefs::GetBool(kForceReleaseKey, false);
}

void DeviceData::SetForceRelease(bool force) {
    UPlayerPrefs::SetBool(kForceReleaseKey, force);
}

// A launch without debug is true whatever the switch says; `ignoreForce` matters only in a debug
// run.
bool DeviceData::IsReleaseRun(bool ignoreForce) {
    return !Settings::Launch().debug || (!ignoreForce && ForceRelease());
}

}  // namespace pemmle
