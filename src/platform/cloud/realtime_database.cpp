/*
 * Keeps one JSON tree in memory and tells watchers when the value at their path differs from what
 * they last heard. Reads and writes are posted to the loop; a write that is accepted changes the
 * tree and then runs the pass over the watchers. A new watcher gets its first value from that same
 * pass, posted when it is added. The tree and the watchers have no lock, so calls belong on the
 * loop's thread.
 */
#include "platform/cloud/realtime_database.h"

#include <list>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/loop.h"
#include "engine/net/http.h"

namespace pemmle::RealtimeDatabase {
namespace {

using nlohmann::json;

struct Watcher {
    std::string path;
    Action<const DataSnapshot&> onValue;
    ChildListeners onChild;
    // Empty until the first telling, which differs from a seen null: a watcher of an absent path
    // still hears null once.
    std::optional<json> seen;

    bool IsAlive() const { return onValue || onChild.added || onChild.changed || onChild.removed; }
};

json tree;
// A list, so that a listener may add a watcher during a pass: push_back leaves the current element
// and iterator valid.
std::list<Watcher> watchers;

// Empty parts are skipped, so "a//b" is "a/b" and "/" is the root. A path that leads through a
// text or number gives null, as a missing key does.
json ValueAt(const json& root, const std::string& path) {
    const json* node = &root;
    for (const std::string& key : Split(path, '/')) {
        if (key.empty()) continue;
        if (!node->contains(key)) return nullptr;
        node = &node->at(key);
    }
    return *node;
}

void Put(json& root, const std::string& path, json value) {
    json* node = &root;
    for (const std::string& key : Split(path, '/')) {
        if (key.empty()) continue;
        // A plain value on the way gives place to an object: writing 1 to "a/b" while "a" is 5
        // leaves {"b":1} at "a".
        if (!node->is_object()) *node = json::object();
        node = &(*node)[key];
    }
    *node = std::move(value);
}

DataSnapshot SnapshotOf(const std::string& path, const json& value) {
    return {.key = Split(path, '/').back(), .json = value.dump()};
}

void TellOfChildren(const ChildListeners& listeners, const json& before, const json& now) {
    // The union of both sets of keys, so removed children are visited too. From {"a":1,"b":2} to
    // {"b":3,"c":4}, "a" is removed with its last value 1, "b" changed to 3 and "c" added with 4.
    json both = before.is_object() ? before : json::object();
    if (now.is_object()) both.update(now);
    for (const auto& child : both.items()) {
        const json was = ValueAt(before, child.key());
        const json is = ValueAt(now, child.key());
        if (was == is) continue;
        const auto& listener = was.is_null() ? listeners.added : is.is_null() ? listeners.removed : listeners.changed;
        listener(SnapshotOf(child.key(), is.is_null() ? was : is));
    }
}

void TellWatchers() {
    std::erase_if(watchers, [](const Watcher& each) { return !each.IsAlive(); });
    for (Watcher& watcher : watchers) {
        const json now = ValueAt(tree, watcher.path);
        if (watcher.seen && *watcher.seen == now) continue;
        const json before = watcher.seen ? *watcher.seen : json();
        // Remembered before the listeners run, so one that throws isn't told the same value again.
        watcher.seen.emplace(now);
        Guarded([&] {
            watcher.onValue(SnapshotOf(watcher.path, now));
            TellOfChildren(watcher.onChild, before, now);
        });
    }
}

bool Apply(const std::map<std::string, std::string>& values) {
    // Every text is checked before the first write, so a bad one leaves the tree untouched.
    if (!std::ranges::all_of(values, [](const auto& entry) { return json::accept(entry.second); })) return false;
    // The map's order puts "a" before "a/b", so the deeper write lands inside the new parent.
    for (const auto& [path, text] : values) Put(tree, path, json::parse(text));
    TellWatchers();
    return true;
}

void Add(Watcher watcher) {
    watchers.push_back(std::move(watcher));
    Loop::PostAct(&TellWatchers);
}

}  // namespace

void Update(std::map<std::string, std::string> values, Action<bool> done) {
    // Without a network nothing is applied. Otherwise the watchers hear of the change before
    // `done` does.
    Loop::PostAct(Unowned([values = std::move(values), done] { done(Http::IsReachable() && Apply(values)); }));
}

void Read(std::string path, Action<const std::optional<DataSnapshot>&> done) {
    Loop::PostAct(Unowned([path = std::move(path), done] {
        done(Http::IsReachable() ? std::optional(SnapshotOf(path, ValueAt(tree, path))) : std::nullopt);
    }));
}

void Watch(std::string path, Action<const DataSnapshot&> listener) {
    Add({.path = std::move(path), .onValue = std::move(listener)});
}

void WatchChildren(std::string path, ChildListeners listeners) {
    Add({.path = std::move(path), .onChild = std::move(listeners)});
}

}  // namespace pemmle::RealtimeDatabase
