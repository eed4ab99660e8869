// The id by which the servers know this install. It is taken from the device once and then kept.
#pragma once

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"

namespace pemmle {

class DeviceData {
public:
    void Initialize();

    StringPrefData DeviceId{PrefKeys::DeviceId};
};

}  // namespace pemmle
