/*
 * Fills named pools with sheets or other assets and looks them up again by pool and address.
 * Sheets are loaded in a posted task, and one that throws stops the start through `failure` and a
 * request to quit. Layouts, pictures and texts come through `ResMgr`, where a failed load does not
 * stop the rest. Both sets of pools are statics keyed by lower-case address, so lookups lower
 * theirs too.
 */
#include "data/assets/pre_load_manager.h"

#include <map>

#include "data/config/sheets.h"
#include "engine/core/strings.h"
#include "engine/draw/sprite.h"
#include "engine/layout/layout.h"
#include "engine/loop.h"

namespace pemmle::PreLoadManager {
namespace {

/// By lower-case address.
using SheetPool = std::map<std::string, std::shared_ptr<AnySheet>>;

std::map<std::string, SheetPool, std::less<>> sheetPools;
// Set in `FillSheetPool` and not cleared again; `main` throws it as an error once the window has
// closed.
std::string failure;

/// By kind and name. Never destroyed: layouts must not be freed after the engine's own statics are.
auto& AssetPools() {
    // The type is part of the key, so layouts and sprites can each have a pool of the same name.
    static auto& pools = *new std::map<std::pair<std::type_index, std::string>, ResMgr::Batch<void>>;
    return pools;
}

template <class T>
void FillAssetPool(std::string name, const std::vector<std::string>& addresses, Action<> done) {
    std::pair key{std::type_index(typeid(T)), std::move(name)};
    // An existing pool is taken as it is, even if these addresses differ from those that filled
    // it.
    if (AssetPools().contains(key)) return done();
    auto keep = [key, done = std::move(done)](const ResMgr::Batch<T>& loaded) {
        // The pool exists only from here on. Two overlapping fills of one name both pass the test
        // above and are merged; an address already present keeps its first asset.
        AssetPools()[key].insert(loaded.begin(), loaded.end());
        done();
    };
    ResMgr::LoadAsyncs<T>(addresses, Unowned(keep), /*persist=*/true);
}

bool FillSheetPool(const std::string& name, const std::vector<std::string>& addresses) {
    try {
        SheetPool pool;
        // The pool is built in a local map, so a sheet that throws leaves no half-filled pool
        // behind.
        for (const std::string& address : addresses) pool[ToLower(address)] = Sheets::Load(address);
        // A pool that exists is kept, so pointers handed out by `FindSheet` stay valid when a
        // restart fills it again.
        sheetPools.try_emplace(name, std::move(pool));
        return true;
    } catch (const std::exception& error) {
        failure = error.what();
        Log::Exception(error);
        Loop::RequestQuit();
        return false;
    }
}

}  // namespace

void PreLoadScriptableObject(std::string pool, std::vector<std::string> addresses, Action<> done) {
    Loop::Post(Unowned([pool = std::move(pool), addresses = std::move(addresses), done = std::move(done)] {
        if (FillSheetPool(pool, addresses)) done();
    }));
}

const std::string& Failure() {
    return failure;
}

void PreLoadGameObject(std::string pool, const std::vector<std::string>& addresses, Action<> done) {
    FillAssetPool<Layout>(std::move(pool), addresses, std::move(done));
}

void PreLoadSprite(std::string pool, const std::vector<std::string>& addresses, Action<> done) {
    FillAssetPool<Sprite>(std::move(pool), addresses, std::move(done));
}

void PreLoadTextAsset(std::string pool, const std::vector<std::string>& addresses, Action<> done) {
    FillAssetPool<TextAsset>(std::move(pool), addresses, std::move(done));
}

Asset<void> detail::FindAsset(std::type_index kind, const std::string& pool, std::string_view address) {
    auto assets = AssetPools().find({kind, pool});
    if (assets == AssetPools().end()) {
        Log::Error("没有预加载:{}", pool);
        return nullptr;
    }
    if (auto asset = assets->second.find(ToLower(address)); asset != assets->second.end()) return asset->second;
    Log::Error("预加载池中没有:{}-{}", pool, ToLower(address));
    return nullptr;
}

// Assets that callers still hold live on, since an `Asset` shares ownership. An unknown pool is
// ignored.
void detail::ReleasePool(std::type_index kind, const std::string& pool) {
    AssetPools().erase({kind, pool});
}

AnySheet* detail::FindSheet(std::string_view pool, std::string_view address) {
    auto sheets = sheetPools.find(pool);
    if (sheets == sheetPools.end()) {
        Log::Error("没有预加载:{}", pool);
        return nullptr;
    }
    auto sheet = sheets->second.find(ToLower(address));
    if (sheet == sheets->second.end()) {
        Log::Error("{} 预加载池中没有: {}", pool, ToLower(address));
        return nullptr;
    }
    return sheet->second.get();
}

}  // namespace pemmle::PreLoadManager
