#include "data/assets/preload.h"

#include "data/models/device_data.h"
#include "data/models/player_records.h"
#include "data/storage/pref_keys.h"
#include "data/storage/u_player_prefs.h"
#include "engine/core/settings.h"

namespace pemmle::Preload {

void Init() {
    using namespace PrefKeys;
    for (const char* key : {AllPlayerScore, PassLevelDayAverage, "passlevel_day1", PlayerScore}) {
        if (!UPlayerPrefs::HasKey(key)) UPlayerPrefs::SetInt(key, 0);
    }
    if (PlayerRecords::GetUserID().empty()) PlayerRecords::SetUserID(DeviceData::IdOfDevice());

    // An update brings no reward at present, so it counts as given at once.
    UPlayerPrefs::SetString(GiveUpdateReward_Version, Settings::Version());
    UPlayerPrefs::SetBool(GiveUpdateReward, true);
}

}  // namespace pemmle::Preload
