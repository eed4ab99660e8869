/*
 * Connects to the cloud, then uses that connection for picture uploads and a first copy of the
 * player's progress. Start asks for a dependency check whose answer comes to OnChecked; if the
 * cloud is available, that stores the client in FireBaseGraph::data, sets the login flag and
 * raises FirebaseInitSuccess. Uploads depend on that shared pointer and answer "error" until it is
 * set.
 */
#include "online/fire_base_sdk.h"

#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "framework/events/global_events.h"
#include "online/platform_util.h"
#include "online/synchro_script.h"

namespace pemmle {
namespace {

void CopyProgressOnce(const DataSnapshot& users) {
    static bool addSelf = false;
    // The flag is set only when no users exist, because the left side is tested first; a second
    // empty snapshot in the same run then creates nothing.
    if (users.Exists() || std::exchange(addSelf, true)) return;
    const LevelData& levels = DataManager::LevelData();
    const std::string json = ToJson(std::map<std::string, int>{{"CurrentWorld", levels.CurrentWorld()},
                                                               {"CurrentSubWorld", levels.CurrentSubWorld()},
                                                               {"CurrentLevel", levels.CurrentLevel()},
                                                               {"UnlockedWorld", levels.UnlockedWorld()},
                                                               {"UnlockedSubWorld", levels.UnlockedSubWorld()},
                                                               {"UnlockedLevel", levels.UnlockedLevel()}});
    LoggerHelper::Log("{}", json);
    SynchroScript::CreateUser(levels.UserId, json, SynchroScript::kUserRoot);
}

}  // namespace

void FireBaseSDK::Start() {
    CloudClient::Current().CheckAndFixDependencies({this, &FireBaseSDK::OnChecked});
}

bool FireBaseSDK::IsLogIn() const {
    return fireBaseLogin && PlatformUtil::GetNetReachAble();
}

void FireBaseSDK::OnChecked(DependencyStatus status) {
    FireBaseGraph::dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        return Log::Error("Could not resolve all Firebase dependencies: UnavailableOther");
    }
    // Pointer and flag are set before the event, so the listeners it reaches can already upload
    // and see the login.
    FireBaseGraph::data = &CloudClient::Current();
    fireBaseLogin = true;
    EventDispatcher::TriggerEvent(GlobalEvents::FirebaseInitSuccess);
}

void FireBaseGraph::UploadFileFirebaseStorage(std::string bytes, const std::string& uploadName,
                                              Action<const std::string&> downloadUrl) {
    if (!data) return downloadUrl("error");
    data->Upload("image/" + uploadName, std::move(bytes),
                 Unowned([downloadUrl](const std::optional<std::string>& url) { downloadUrl(url.value_or("error")); }));
}

void ReportScript::UpLoadData() {
    SynchroScript::OnValueChanged(&CopyProgressOnce, "");
}

}  // namespace pemmle
