// The game's way to its assets. Requests for one address share one load, and what was loaded stays in memory until
// `ReleaseAll`, so that asking again answers at once. A missing or bad asset is null, and is tried afresh next time.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class SceneObject;

class ResMgr {
public:
    /// Answers at once when the asset is shared already, otherwise on the next frame. With `persist`, a new load is
    /// not shared, and its asset outlasts `ReleaseAll`.
    template <class T>
    static void LoadAsync(std::string_view address, Action<Asset<T>> done, bool persist = false) {
        Request(address, Assets::detail::KindOf<T>(), persist,
                Unowned([done](Asset<void> asset) { done(std::static_pointer_cast<const T>(asset)); }));
    }

    /// The same, with a status in front of the asset: 1 when it was loaded, else 0.
    template <class T>
    static void LoadAssetAsync(std::string_view address, bool resident, Action<int, Asset<T>> done) {
        LoadAsync<T>(address, Unowned([done](Asset<T> asset) { done(asset ? 1 : 0, asset); }), resident);
    }

    /// By lower-case address.
    template <class T>
    using Batch = std::map<std::string, Asset<T>>;

    /// Answers once, when every address has.
    template <class T>
    static void LoadAsyncs(const std::vector<std::string>& addresses, Action<const Batch<T>&> done,
                           bool persist = false) {
        RequestAll(addresses, Assets::detail::KindOf<T>(), persist, Unowned([done](const Batch<void>& loaded) {
                       Batch<T> typed;
                       for (const auto& [address, asset] : loaded)
                           typed[address] = std::static_pointer_cast<const T>(asset);
                       done(typed);
                   }));
    }

    /// Loads now. Here `persist` asks for the asset to be shared until `ReleaseAll`.
    template <class T>
    static Asset<T> LoadAssetSync(std::string_view address, bool persist = true) {
        return std::static_pointer_cast<const T>(LoadNow(address, Assets::detail::KindOf<T>(), persist));
    }

    /// A live copy of a layout; empty when the layout is missing.
    static Ref<SceneObject> Instantiate(std::string_view address, Ref<SceneObject> parent, bool persist = true);

    /// The same, and a missing layout is logged.
    static Ref<SceneObject> CreatePrefab(std::string_view address, Ref<SceneObject> parent);

    /// The `T` of such a copy. When it has none, that is logged and the copy stays.
    template <class T>
    static Ref<T> CreatePrefab(std::string_view address, Ref<SceneObject> parent) {
        Ref<SceneObject> object = CreatePrefab(address, parent);
        if (!object) return nullptr;
        Ref<T> component = object->Get<T>();
        if (!component) Log::Error("Prefab Missing Component : {} {}", object->Name(), TypeName(typeid(T)));
        return component;
    }

    /// Lets go of every shared asset. Shared loads that are still on their way answer null.
    static void ReleaseAll();

private:
    using Kind = Assets::detail::Kind;

    static void Request(std::string_view address, const Kind& kind, bool persist, Action<Asset<void>> done);
    static void RequestAll(const std::vector<std::string>& addresses, const Kind& kind, bool persist,
                           Action<const Batch<void>&> done);
    static Asset<void> LoadNow(std::string_view address, const Kind& kind, bool share);
};

}  // namespace pemmle
