// The player's social profile.
#pragma once

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"

namespace pemmle {

class FireBaseData {
public:
    /// Empty while the player is not signed in.
    StringPrefData FbUserId{PrefKeys::FaceBookID};
    StringPrefData FBUsername{PrefKeys::FaceBookName};
    StringPrefData FbEmail{PrefKeys::FaceBookUserEmail};
    StringPrefData FaceBookImageUrl{PrefKeys::FaceBookImageURL};
    /// Openings of the sign-in window today.
    PrefData<int> FacebookPanelShowTimes{PrefKeys::PlayerPopFacebookPanelTimes};
};

}  // namespace pemmle
