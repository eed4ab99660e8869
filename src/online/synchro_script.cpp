/*
 * Turns user ids and value names into slash-separated paths and hands each call on to
 * RealtimeDatabase, keeping no state of its own. Writes go to the root or the full paths that the
 * caller gives, while reads and watches start at kUserRoot.
 */
#include "online/synchro_script.h"

#include "framework/logging/logger_helper.h"
#include "framework/utils/json.h"

namespace pemmle::SynchroScript {
namespace {

// An empty child gives the node itself: "UserData" and "" make "UserData", not "UserData/". An
// empty user id therefore addresses the whole root, in writes too.
std::string Below(const std::string& node, const std::string& child) {
    return child.empty() ? node : node + "/" + child;
}

}  // namespace

void CreateUser(const std::string& userID, std::string json, const std::string& dataroot, Action<bool> done) {
    // The text goes in as it is, so it must already be JSON.
    RealtimeDatabase::Update({{Below(dataroot, userID), std::move(json)}}, std::move(done));
}

void ChangeUserValue(const std::string& userID, const std::string& valueID, const std::string& value,
                     const std::string& dataroot, Action<bool> done) {
    ChangeUserValues({{Below(Below(dataroot, userID), valueID), value}}, std::move(done));
}

void ChangeUserValues(std::map<std::string, std::string> values, Action<bool> done) {
    // Callers pass plain text; text that is already JSON would be encoded twice.
    for (auto& [path, value] : values) value = ToJson(value);
    RealtimeDatabase::Update(std::move(values), std::move(done));
}

void DownLoadString(const std::string& userID, Action<const std::optional<DataSnapshot>&> done) {
    RealtimeDatabase::Read(Below(kUserRoot, userID), std::move(done));
}

void OnValueChanged(Action<const DataSnapshot&> handler, const std::string& userID) {
    const std::string path = Below(kUserRoot, userID);
    LoggerHelper::Log("{}", path);
    RealtimeDatabase::Watch(path, std::move(handler));
}

void OnValueChanged_child(const std::string& userID, const std::string& valueID, ChildListeners listeners) {
    RealtimeDatabase::WatchChildren(Below(Below(kUserRoot, userID), valueID), std::move(listeners));
}

}  // namespace pemmle::SynchroScript
