// Where the synchronisation with the cloud stands. It outlasts the restart that follows taking a cloud copy.
#pragma once

#include <optional>

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"
#include "online/protocol/sync_packets.h"

namespace pemmle {

class SyncData {
public:
    /// The record to send, brought up to date with the models.
    ReqWriteData& LocalData();
    /// The record as the last request carried it.
    const ReqWriteData& SentData() const { return localData; }
    /// Writes a cloud copy into the models, which store it.
    static void SaveToLocal(const RepSyncData& copy);

    /// Whether the cloud has ever been found to hold this player's progress.
    bool IsUserSyncDataDone() const { return isUserSyncDataDone(); }
    void SetIsUserSyncDataDone(bool done);

    /// The last wait for a reply ran out.
    bool isTimeOut = false;
    /// From offering a cloud copy until the choice has been uploaded.
    bool IsChoosing = false;
    /// Nothing is synchronised meanwhile.
    bool IgnoreResponse = false;
    /// A cloud copy that waits to be offered.
    std::optional<RepSyncData> CacheWebData;
    /// The player has put that offer off, so the next synchronisation asks the server afresh.
    bool isOfferPutOff = false;
    /// The one being offered, or that was taken.
    std::optional<RepSyncData> TempWebData;

    // A cloud copy was taken: the home screen has yet to upload it, and the play button to skip outgrown tutorials.
    bool ShouldDoSyncUpload = false;
    PrefData<bool> IsUserSyncCloudData{PrefKeys::IsUserSyncCloudData};

private:
    ReqWriteData localData;
    PrefData<bool> isUserSyncDataDone{PrefKeys::IsUserSyncDataDone};
};

}  // namespace pemmle
