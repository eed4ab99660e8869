// Where the synchronisation with the cloud stands.
#pragma once

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"

namespace pemmle {

// TODO(online)
class SyncData {
public:
    bool ShouldDoSyncUpload = false;
    PrefData<bool> IsUserSyncCloudData{PrefKeys::IsUserSyncCloudData};
};

}  // namespace pemmle
