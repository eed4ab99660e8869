// Named pools of assets that are loaded once, kept for the whole run and then handed out without waiting.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "data/assets/res_mgr.h"
#include "data/config/base_sheet.h"

namespace pemmle::PreLoadManager {

/// Fills a pool with sheets of the catalogue (see sheets.h). It finishes on a later frame even when they are loaded
/// already, so that a restart runs in the same order as the first start.
///
/// The game cannot run on a bad sheet: `done` is then never called, `Failure` says why, and the program is asked to
/// end.
void PreLoadScriptableObject(std::string pool, std::vector<std::string> addresses, Action<> done);
/// Empty unless a sheet stopped the start.
const std::string& Failure();

/// These fill a pool with layouts, pictures or texts. `done` is called at once when the pool exists, and also when
/// some could not be loaded.
void PreLoadGameObject(std::string pool, const std::vector<std::string>& addresses, Action<> done = {});
void PreLoadSprite(std::string pool, const std::vector<std::string>& addresses, Action<> done = {});
void PreLoadTextAsset(std::string pool, const std::vector<std::string>& addresses, Action<> done = {});

namespace detail {
AnySheet* FindSheet(std::string_view pool, std::string_view address);
Asset<void> FindAsset(std::type_index kind, const std::string& pool, std::string_view address);
void ReleasePool(std::type_index kind, const std::string& pool);
}  // namespace detail

/// A pooled sheet, or null, which is logged unless only the type is wrong. `Sheets::kName->` is the short way there.
template <std::derived_from<AnySheet> Sheet>
Sheet* GetPreLoad(std::string_view pool, std::string_view address) {
    return dynamic_cast<Sheet*>(detail::FindSheet(pool, address));
}

/// The same for a pooled layout, picture or text.
template <class T>
requires(!std::derived_from<T, AnySheet>) Asset<T> GetPreLoad(const std::string& pool, std::string_view address) {
    return std::static_pointer_cast<const T>(detail::FindAsset(typeid(T), pool, address));
}

/// Forgets a pool of layouts, pictures or texts, so that its name can be filled afresh.
template <class T>
void ReleaseGameObject(const std::string& pool) {
    detail::ReleasePool(typeid(T), pool);
}

}  // namespace pemmle::PreLoadManager
