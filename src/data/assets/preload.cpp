#include "data/assets/preload.h"

#include "data/storage/pref_keys.h"
#include "data/storage/u_player_prefs.h"
#include "framework/utils/player_utils.h"
#include "online/platform_util.h"

namespace pemmle::Preload {

void Init() {
    using namespace PrefKeys;
    for (const char* key : {AllPlayerScore, PassLevelDayAverage, "passlevel_day1", PlayerScore}) {
        if (!UPlayerPrefs::HasKey(key)) UPlayerPrefs::SetInt(key, 0);
    }
    XUtils::SetUserID(XUtils::GetUserIDForBQ());

    // An update brings no reward at present, so it counts as given at once.
    UPlayerPrefs::SetString(GiveUpdateReward_Version, PlatformUtil::GetVersionName());
    UPlayerPrefs::SetBool(GiveUpdateReward, true);
}

}  // namespace pemmle::Preload
