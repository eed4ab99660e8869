/*
 * Loads assets in a posted task or on the spot, and shares them in a table keyed by lower-case
 * address and type. The first asynchronous request puts a handle there, later ones join its
 * waiting list, and the finished load answers them together. Batches count down over single
 * requests.
 */
#include "data/assets/res_mgr.h"

#include <set>

#include "engine/core/strings.h"
#include "engine/layout/layout.h"

namespace pemmle {
namespace {

struct LoadHandle {
    Asset<void> asset;
    Signal<Asset<void>> waiting;
    bool released = false;
};

using LoadKey = std::pair<std::string, std::type_index>;

struct Tables {
    std::map<LoadKey, std::shared_ptr<LoadHandle>> shared;
    // Nothing takes an asset out again, so a persisted one stays for the whole run.
    std::set<Asset<void>> resident;
};

/// Never destroyed: layouts must not be freed after the engine's own statics are.
Tables& Loads() {
    static Tables& tables = *new Tables;
    return tables;
}

}  // namespace

void ResMgr::Request(std::string_view address, const Kind& kind, bool persist, Action<Asset<void>> done) {
    LoadKey key{ToLower(address), kind.type};
    // A shared load is joined even when `persist` is set; the asset does not become resident then.
    if (auto found = Loads().shared.find(key); found != Loads().shared.end()) {
        LoadHandle& handle = *found->second;
        return handle.asset ? done(handle.asset) : handle.waiting.Add(std::move(done));
    }

    auto handle = std::make_shared<LoadHandle>();
    handle->waiting.Add(std::move(done));
    // Entered before the load runs, so that a second request in the meantime waits here instead of
    // loading again.
    if (!persist) Loads().shared[key] = handle;
    Assets::detail::Later(Unowned([address = std::string(address), key, kind, persist, handle] {
        // After `ReleaseAll` the key may belong to a newer load, so a released handle must not
        // touch the table.
        if (!handle->released) {
            handle->asset = Assets::detail::TryLoad(address, kind);
            if (persist) Loads().resident.insert(handle->asset);
            // A failed load has to leave the table. Otherwise the next request would find a handle
            // without an asset and wait for an answer that has already gone out.
            if (!persist && !handle->asset) Loads().shared.erase(key);
        }
        std::exchange(handle->waiting, {})(handle->asset);
    }));
}

void ResMgr::RequestAll(const std::vector<std::string>& addresses, const Kind& kind, bool persist,
                        Action<const Batch<void>&> done) {
    // Only the last answer calls `done`, so an empty list would otherwise get none.
    if (addresses.empty()) return done({});
    struct Progress {
        std::size_t unanswered;
        Batch<void> loaded;
    };
    // The count starts full because shared assets answer during the loop. With three addresses,
    // one of them shared, it drops to 2 at once, and `done` runs when the other two have answered.
    auto progress = std::make_shared<Progress>(addresses.size());
    for (const std::string& address : addresses) {
        Request(address, kind, persist, Unowned([progress, name = ToLower(address), done](Asset<void> asset) {
                    progress->loaded[name] = std::move(asset);
                    if (--progress->unanswered == 0) done(progress->loaded);
                }));
    }
}

Asset<void> ResMgr::LoadNow(std::string_view address, const Kind& kind, bool share) {
    // The engine hands out one copy of an asset for as long as anything holds it, so the table need not be asked.
    Asset<void> asset = Assets::detail::TryLoad(address, kind);
    // An existing handle is left alone, so an asynchronous load on its way keeps its waiting list.
    if (asset && share) Loads().shared.try_emplace({ToLower(address), kind.type}, std::make_shared<LoadHandle>(asset));
    return asset;
}

Ref<SceneObject> ResMgr::Instantiate(std::string_view address, Ref<SceneObject> parent, bool persist) {
    auto layout = LoadAssetSync<Layout>(address, persist);
    if (!layout) return nullptr;
    return pemmle::Instantiate(layout, parent);
}

Ref<SceneObject> ResMgr::CreatePrefab(std::string_view address, Ref<SceneObject> parent) {
    Ref<SceneObject> object = Instantiate(address, parent);
    if (!object) Log::Error("Load Prefab Fail! Path : {}", address);
    return object;
}

void ResMgr::ReleaseAll() {
    // A load on its way still holds its handle through the posted task, which finds `released` set
    // and skips loading.
    for (const auto& [key, handle] : std::exchange(Loads().shared, {})) handle->released = true;
}

}  // namespace pemmle
