// The cloud's realtime database: one tree of JSON, addressed by paths such as "UserData/ann/level".
// This stand-in keeps the tree in memory. Everything takes effect, and answers, on a later frame.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/action.h"

namespace pemmle {

struct DataSnapshot {
    std::string key;  ///< the last part of its path
    std::string json = "null";

    bool Exists() const { return json != "null"; }
};

struct ChildListeners {
    Action<const DataSnapshot&> added;
    Action<const DataSnapshot&> changed;
    Action<const DataSnapshot&> removed;
    /// Children are ordered by key here, so none ever moves.
    Action<const DataSnapshot&> moved;
};

namespace RealtimeDatabase {

/// Writes JSON texts by path, all or none; "null" deletes. `done` hears false without a network or for a bad text.
void Update(std::map<std::string, std::string> values, Action<bool> done = {});
/// `done` gets nothing without a network.
void Read(std::string path, Action<const std::optional<DataSnapshot>&> done);

/// Both tell of what is there now, and then of every change for as long as a listener's owner lives.
void Watch(std::string path, Action<const DataSnapshot&> listener);
void WatchChildren(std::string path, ChildListeners listeners);

}  // namespace RealtimeDatabase
}  // namespace pemmle
