// The game's link to the cloud's database and storage.
#pragma once

#include <string>

#include "platform/cloud/cloud_client.h"

namespace pemmle {

class FireBaseSDK : public Tracked {
public:
    /// Raises "FirebaseInitSuccess" on a later frame, unless the cloud is unavailable.
    void Start();
    bool IsLogIn() const;
    void SetIsLogIn(bool value) { fireBaseLogin = value; }

private:
    void OnChecked(DependencyStatus status);

    bool fireBaseLogin = false;
};

namespace FireBaseGraph {

inline DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
/// Null until the cloud is ready.
inline CloudClient* data = nullptr;

/// Answers the stored picture's address, or "error".
void UploadFileFirebaseStorage(std::string bytes, const std::string& uploadName,
                               Action<const std::string&> downloadUrl);

}  // namespace FireBaseGraph

namespace ReportScript {

/// Copies the player's place in the levels to the cloud, once, if nobody's is there yet.
void UpLoadData();

}  // namespace ReportScript
}  // namespace pemmle
