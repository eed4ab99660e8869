// Each user's node in the cloud's realtime database. Results come on a later frame.
#pragma once

#include "platform/cloud/realtime_database.h"

namespace pemmle::SynchroScript {

/// The node that holds the users' nodes. Reading and watching always look there.
inline constexpr char kUserRoot[] = "UserData";

/// Replaces the user's node.
void CreateUser(const std::string& userID, std::string json, const std::string& dataroot, Action<bool> done = {});
void ChangeUserValue(const std::string& userID, const std::string& valueID, const std::string& value,
                     const std::string& dataroot, Action<bool> done = {});
/// Texts by their full paths, in one write.
void ChangeUserValues(std::map<std::string, std::string> values, Action<bool> done = {});

/// Reads the user's node once. There is no snapshot when that fails.
void DownLoadString(const std::string& userID, Action<const std::optional<DataSnapshot>&> done);
/// Watches the user's node, or without an id all of them.
void OnValueChanged(Action<const DataSnapshot&> handler, const std::string& userID = "");
void OnValueChanged_child(const std::string& userID, const std::string& valueID, ChildListeners listeners);

}  // namespace pemmle::SynchroScript
