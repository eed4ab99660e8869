// The player's social profile.
#pragma once

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"

namespace pemmle {

class FireBaseData {
public:
    void Initilize() {}  // TODO(online)

    /// Empty while the player is not signed in.
    StringPrefData FbUserId{PrefKeys::FaceBookID};
    StringPrefData FbEmail{PrefKeys::FaceBookUserEmail};
    PrefData<int> FacebookPanelShowTimes{PrefKeys::PlayerPopFacebookPanelTimes};
};

}  // namespace pemmle
