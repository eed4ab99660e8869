// The id by which the servers know this install. It is taken from the device once and then kept.
#pragma once

#include <string>

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"

namespace pemmle {

class DeviceData {
public:
    void Initialize();

    /// The device's id, unless that is blank or all zeros, when it is the advertising id.
    static std::string IdOfDevice();
    /// A developer's switch, which makes a debug run behave as a release. It is stored.
    static bool ForceRelease();
    static void SetForceRelease(bool force);
    /// Whether this run is a release, or behaves as one by the switch unless `ignoreForce`.
    static bool IsReleaseRun(bool ignoreForce);

    StringPrefData DeviceId{PrefKeys::DeviceId};
};

}  // namespace pemmle
